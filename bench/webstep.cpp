// One animation step into the page's picture, native: the figure the wasm
// build (webstep_node.cpp, run by bench/web.sh) is held against.

#include "bench/webstep.h"

#include <benchmark/benchmark.h>

namespace {

void BM_webstep(benchmark::State& state, const webbench::Case& c) {
    webbench::Stepper stepper(c);
    for (auto _ : state) {
        stepper.step();
        benchmark::DoNotOptimize(stepper.drawn().pixels());
    }
}

BENCHMARK_CAPTURE(BM_webstep, startup, webbench::cases[0]);
BENCHMARK_CAPTURE(BM_webstep, reflected, webbench::cases[1]);
BENCHMARK_CAPTURE(BM_webstep, grazing, webbench::cases[2]);

}  // namespace

BENCHMARK_MAIN();
