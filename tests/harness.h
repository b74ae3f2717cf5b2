/*
 * Runs the real app::Program over a platform::RecordingToolkit whose callback appends every
 * drawing Op to ops. Tests call start() first, then work controls by their names (two scrollbars,
 * a checkbox, menu clicks, Timer1 ticks) and read back captions, Text1, the slider, the timer and
 * the simulation state.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/recording.h"

namespace testing_support {

// The real program over the recording toolkit, with every drawing operation kept.
struct Harness {
    explicit Harness(int width = 1024, int height = 768, std::string decimalmark = ".")
        : toolkit(width, height, std::move(decimalmark),
                  [this](const platform::Op& op) { ops.push_back(op); }),
          program(toolkit) {}

    void start() { program.Main(); }
    // A count of zero or less fires no tick.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            toolkit.timer("Timer1").tick();
        }
    }
    void angle(int value) { toolkit.scrollbar("prosptosi").setvalue(value); }
    void ratio(int value) { toolkit.scrollbar("n1overn2").setvalue(value); }
    void showreflected(bool on) { toolkit.checkbox("reflected").setchecked(on); }
    void menu(const std::string& name) { toolkit.click(name); }

    const optics::State& state() const { return program.simulation(); }
    std::string caption(const std::string& label) { return toolkit.label(label).caption(); }
    bool visible(const std::string& label) { return toolkit.label(label).visible(); }
    std::string text1() { return toolkit.textbox("Text1").text(); }
    int slider() { return toolkit.scrollbar("prosptosi").value(); }
    bool animating() { return toolkit.timer("Timer1").enabled(); }

    // The segments drawn since the last clear of ops.
    std::vector<platform::Op> lines() const {
        std::vector<platform::Op> out;
        for (const auto& op : ops) {
            if (op.kind == platform::Op::Kind::line) {
                out.push_back(op);
            }
        }
        return out;
    }
    // Zero when ops is empty or holds no op of that kind.
    int count(platform::Op::Kind kind) const {
        int n = 0;
        for (const auto& op : ops) {
            n += op.kind == kind ? 1 : 0;
        }
        return n;
    }

    // Declaration order is construction order: ops must exist before the toolkit's callback can
    // push to it, and the toolkit before the program that takes it.
    std::vector<platform::Op> ops;
    platform::RecordingToolkit toolkit;
    app::Program program;
};

}  // namespace testing_support
