// What the FRESNEL window costs on the offscreen platform: opening it (made,
// filled and painted once), and following a scroll-bar step once it is open,
// a step of the angle (table and cursor) and of the ratio (curves too).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "fresnel/window.h"

namespace {

const platform::TwipScale twips(15);
const platform::Twips quarter{0, 5760, 7680, 5760};  // of a 1024x768 screen

void BM_fresnelopen(benchmark::State& state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        fresnel::Window window(".", twips, quarter, [] {});
        window.setreading({30, 150});
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}

// Alternates between two readings, each repainted as the screen would.
void follow(benchmark::State& state, fresnel::Reading a, fresnel::Reading b) {
    fresnel::Window window(".", twips, quarter, [] {});
    window.show();
    bool first = true;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        window.setreading(first ? a : b);
        first = !first;
        benchmark::DoNotOptimize(window.grab());
    }
}

void BM_fresnelangle(benchmark::State& state) {
    follow(state, {30, 150}, {31, 150});
}

void BM_fresnelratio(benchmark::State& state) {
    follow(state, {30, 150}, {30, 151});
}

BENCHMARK(BM_fresnelopen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fresnelangle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fresnelratio)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
