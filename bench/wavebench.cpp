// Cost of one animation step and of one ray diagram, rasterised into the real
// off-screen picture of a 1024x768 screen's drawing window, each beside the
// same segments drawn with bare QPainter calls.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <memory>
#include <vector>

#include "app/program.h"
#include "optics/formulas.h"
#include "panel.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qttoolkit.h"
#include "platform/recording.h"
#include "rays/diagram.h"
#include "waves/wavestep.h"

namespace {

// The control values of one benchmark case: angle and ratio set the panel's two bars, reflected
// its checkbox, and tick the simulation's tick; the ratio also sets the lower medium's speed
// through stateat.
struct Settings {
    int angle;
    int ratio;
    bool reflected;
    double tick;
};

// The real program on the offscreen platform, and its start-up state.
struct World {
    // Starts the real program on the Qt toolkit and keeps the last child named "canvas" found
    // under any top-level widget. It then runs a second program on a recording toolkit of the same
    // 1024x768 screen, whose drawing is thrown away, only to copy its simulation state and
    // wavefronts as they stand right after Main.
    World() {
        program.Main();
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (auto* found = widget->findChild<platform::Canvas*>("canvas")) {
                canvas = found;
            }
        }
        platform::RecordingToolkit recording(1024, 768, ".", [](const platform::Op&) {});
        app::Program twin(recording);
        twin.Main();
        startup = twin.simulation();
        fronts = twin.wavefronts();
    }

    // Declared in this order so that the toolkit is built before the program that takes it, and
    // both exist before the constructor body calls program.Main().
    platform::QtToolkit toolkit{QSize(1024, 768)};
    app::Program program{toolkit};
    // Stays null when no top-level widget holds a child named "canvas".
    platform::Canvas* canvas = nullptr;
    optics::State startup;
    waves::Fronts fronts;
};

// Lives in main, inside the application's lifetime.
World* current = nullptr;

// Valid only once main has pointed current at its World, before any benchmark is registered or
// run.
World& world() {
    return *current;
}

// The controls a step or a diagram reads, set without raising their handlers.
struct Controls : testing_support::Panel {
    // A fresh panel at the case's angle and ratio, bound to the given state and surface, with the
    // reflected box set afterwards.
    Controls(const Settings& s, optics::State& state, platform::Surface& surface)
        : Panel(s.angle, s.ratio, state, surface) {
        reflected.setchecked(s.reflected);
    }
};

// Every benchmark starts from a copy of the same start-up state, changed only in the lower
// medium's speed (from the ratio, with 1 as the second argument) and in the tick.
optics::State stateat(const Settings& s) {
    optics::State state = world().startup;
    state.speed2 = optics::speedfromratio(s.ratio, 1);
    state.tick = s.tick;
    return state;
}

// The controls are rebuilt on each call, and the tick is reset to the case's tick before every
// step, so repeated calls start from the same tick while the fronts carry over from call to call.
void step(const Settings& s, optics::State& state, waves::Fronts& fronts,
          platform::Surface& surface) {
    Controls controls(s, state, surface);
    state.tick = s.tick;
    waves::wavestep(state, fronts, surface, controls.anglebar, controls.reflected);
}

// Draws one ray diagram through the panel's context onto the given surface.
void diagram(const Settings& s, optics::State& state, platform::Surface& surface) {
    Controls controls(s, state, surface);
    rays::drawdiagram(controls.context);
}

// A recorded segment list in the canvas's pixels, drawn the plain Qt way.
struct Bare {
    // One recorded operation: a clear when clear is true, with line and colour unused, otherwise a
    // coloured line.
    struct Item {
        bool clear;
        QLineF line;
        QColor colour;
    };

    // Converts world coordinates to the canvas's pixels with its own mapping; operations other
    // than clears and lines are dropped, and a line with no colour is drawn black.
    explicit Bare(const std::vector<platform::Op>& ops) {
        const platform::Canvas& canvas = *world().canvas;
        for (const auto& op : ops) {
            if (op.kind == platform::Op::Kind::cls) {
                items.push_back({true, {}, {}});
            } else if (op.kind == platform::Op::Kind::line) {
                const QColor colour =
                    op.colour ? QColor(platform::red(*op.colour), platform::green(*op.colour),
                                       platform::blue(*op.colour))
                              : QColor(Qt::black);
                items.push_back({false,
                                 QLineF(canvas.worldtopixelx(op.x1), canvas.worldtopixely(op.y1),
                                        canvas.worldtopixelx(op.x2), canvas.worldtopixely(op.y2)),
                                 colour});
            }
        }
    }

    // A clear uses Source composition so every pixel, alpha included, becomes transparent, then
    // goes back to SourceOver so the following lines blend; every line is drawn with a 1-pixel
    // pen.
    void draw(QImage& image) const {
        QPainter painter(&image);
        for (const auto& item : items) {
            if (item.clear) {
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.fillRect(image.rect(), Qt::transparent);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            } else {
                painter.setPen(QPen(item.colour, 1));
                painter.drawLine(item.line);
            }
        }
    }

    std::vector<Item> items;
};

// Runs the drawing once on a recording surface and returns its operations in the order they were
// made.
template <typename Run>
std::vector<platform::Op> record(Run run) {
    std::vector<platform::Op> ops;
    platform::RecordingSurface surface([&](const platform::Op& op) { ops.push_back(op); });
    run(surface);
    return ops;
}

// The canvas is cleared once, then state and fronts carry over from each iteration to the next, so
// the loop times a run of successive steps on the real canvas.
void BM_wavestep(benchmark::State& bench, Settings s) {
    optics::State state = stateat(s);
    waves::Fronts fronts = world().fronts;
    platform::Canvas& canvas = *world().canvas;
    canvas.Cls();
    for (auto _ : bench) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        step(s, state, fronts, canvas);
    }
}

// The step is recorded once, then the same segments are redrawn every iteration into a copy of the
// canvas's picture, which leaves the canvas itself untouched.
void BM_baresegments_step(benchmark::State& bench, Settings s) {
    optics::State state = stateat(s);
    waves::Fronts fronts = world().fronts;
    const Bare bare(record([&](platform::Surface& surface) { step(s, state, fronts, surface); }));
    QImage image = world().canvas->picture().copy();
    for (auto _ : bench) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        bare.draw(image);
    }
}

// Unlike the step benchmark, the canvas is not cleared first, and every iteration draws the same
// diagram from the same state.
void BM_drawdiagram(benchmark::State& bench, Settings s) {
    optics::State state = stateat(s);
    platform::Canvas& canvas = *world().canvas;
    for (auto _ : bench) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        diagram(s, state, canvas);
    }
}

void BM_baresegments_diagram(benchmark::State& bench, Settings s) {
    optics::State state = stateat(s);
    const Bare bare(record([&](platform::Surface& surface) { diagram(s, state, surface); }));
    QImage image = world().canvas->picture().copy();
    for (auto _ : bench) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        bare.draw(image);
    }
}

// Each case is registered twice, once through the program's drawing and once as bare segments,
// under matching names so the two timings sit side by side.
void registerall() {
    struct Case {
        const char* name;
        Settings settings;
    };
    const Case steps[] = {
        {"startup/tick:0", {30, 150, false, 0}},
        {"startup/tick:500", {30, 150, false, 500}},
        {"startup/tick:1000", {30, 150, false, 1000}},
        {"grazing/angle:90/ratio:150/reflected/tick:500", {90, 150, true, 500}},
        {"reflected/tick:1000", {30, 150, true, 1000}},
    };
    for (const auto& c : steps) {
        benchmark::RegisterBenchmark((std::string("BM_wavestep/") + c.name).c_str(), BM_wavestep,
                                     c.settings);
        benchmark::RegisterBenchmark((std::string("BM_baresegments/") + c.name).c_str(),
                                     BM_baresegments_step, c.settings);
    }
    const Case diagrams[] = {
        {"startup", {30, 150, false, 0}},
        {"nested/angle:40/ratio:60", {40, 60, false, 0}},
    };
    for (const auto& c : diagrams) {
        benchmark::RegisterBenchmark((std::string("BM_drawdiagram/") + c.name).c_str(),
                                     BM_drawdiagram, c.settings);
        benchmark::RegisterBenchmark((std::string("BM_baresegments/diagram/") + c.name).c_str(),
                                     BM_baresegments_diagram, c.settings);
    }
}

}  // namespace

// The offscreen platform is set only when QT_QPA_PLATFORM is empty or unset. The World is built
// after the application and destroyed before it, and current points at it for the whole run.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    World instance;
    current = &instance;
    registerall();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
