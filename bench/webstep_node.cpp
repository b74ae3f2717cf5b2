// One animation step into the page's picture, in wasm under node: the
// median of five runs of 3000 steps, in microseconds of the process's CPU
// time a step, as Google Benchmark's CPU column counts them.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "bench/webstep.h"

// clang-format off
EM_JS(double, cpumicroseconds, (), {
    const used = process.cpuUsage();
    return used.user + used.system;
});
// clang-format on

int main() {
    for (const webbench::Case& c : webbench::cases) {
        std::array<double, 5> runs{};
        for (double& run : runs) {
            webbench::Stepper stepper(c);
            constexpr int steps = 3000;
            const double start = cpumicroseconds();
            for (int i = 0; i < steps; ++i) stepper.step();
            run = (cpumicroseconds() - start) / steps;
        }
        std::sort(runs.begin(), runs.end());
        std::printf("webstep/%s %.1f us\n", c.name, runs[2]);
    }
    return 0;
}
