// What the FRESNEL panel costs on the offscreen platform: opening it (made,
// filled and painted once), and following a scroll-bar step once it is open,
// a step of the angle (table and cursor) and of the ratio (curves too).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "app/features.h"
#include "app/program.h"
#include "fresnel/feature.h"
#include "platform/qt/qttoolkit.h"

namespace {

// The program with only the FRESNEL feature, on a 1024x768 screen.
struct Run {
    Run() : toolkit(QSize(1024, 768)), program(toolkit), features(program, toolkit) {
        features.add<fresnel::Feature>();
        program.Main();
        program.stop();
    }
    QCheckBox& box() const {
        return *toolkit.formwindow("rixotext")
                    ->findChild<QCheckBox*>(QStringLiteral("showfresnel"));
    }
    QWidget& panel() const {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("fresnel")) return *top;
        }
        std::abort();
    }
    platform::QtToolkit toolkit;
    app::Program program;
    app::Features features;
};

void BM_fresnelopen(benchmark::State& state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const auto run = std::make_unique<Run>();
        run->box().setChecked(true);
        benchmark::DoNotOptimize(run->panel().grab());
    }
}

// Alternates a control between two values, the panel repainted as the screen would.
template <typename Set>
void follow(benchmark::State& state, Set set) {
    Run run;
    run.box().setChecked(true);
    bool first = true;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        set(run.program, first);
        first = !first;
        benchmark::DoNotOptimize(run.panel().grab());
    }
}

void BM_fresnelangle(benchmark::State& state) {
    follow(state, [](app::Program& program, bool first) { program.setangle(first ? 30 : 31); });
}

void BM_fresnelratio(benchmark::State& state) {
    follow(state, [](app::Program& program, bool first) { program.setratio(first ? 150 : 151); });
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
