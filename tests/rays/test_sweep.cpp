// Every setting the two scroll bars and the check box can make, through the
// ray diagram, the incidence handler and a few animation steps.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "diagrams.h"
#include "harness.h"
#include "panel.h"
#include "rays/diagram.h"
#include "waves/wavestep.h"

namespace {

using platform::Op;

// The panel and a surface that keeps what it is handed.
struct Controls {
    // Builds the panel at the given angle and ratio over the caller's state. Every op the panel
    // draws is appended to ops, so callers clear ops before each construction to see only what
    // that handler drew.
    Controls(int angle, int ratio, optics::State& state, std::vector<Op>& ops)
        : surface([&ops](const Op& op) { ops.push_back(op); }),
          panel(angle, ratio, state, surface) {}

    // Declared before panel, so it is initialised first; the panel is handed a reference to it in
    // the initialiser list.
    platform::RecordingSurface surface;
    testing_support::Panel panel;
};

// A single NaN or infinity in either endpoint fails the sweep at that setting.
bool finite(const Op& op) {
    return std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
           std::isfinite(op.y2);
}

class Sweep : public ::testing::Test {
protected:
    // Runs the harness once per test to capture the state just after start and the wavefronts its
    // program built. Each setting starts from its own copy of startup.
    void SetUp() override {
        testing_support::Harness harness;
        harness.start();
        startup = harness.state();
        fronts = harness.program.wavefronts();
    }

    // What must hold after any handler, whatever the settings.
    void check(const Controls& c, const std::vector<Op>& ops, const std::string& at) const {
        for (const auto& op : ops) {
            ASSERT_TRUE(finite(op)) << at;
        }
        ASSERT_LE(c.panel.anglebar.deepestnesting(), 1) << at;
        // Whatever handler ran, the slider must stay within 1 to 90.
        ASSERT_GE(c.panel.anglebar.value(), 1) << at;
        ASSERT_LE(c.panel.anglebar.value(), 90) << at;
        // diagrams splits the recorded ops into separate diagrams using the world height. Each
        // diagram may hold at most ten refracted and reflected rays together.
        for (const auto& d : testing_support::diagrams(ops, startup.worldheight)) {
            ASSERT_LE(d.refracted.size() + d.reflected.size(), 10U) << at;
        }
        // Static, so each pattern is compiled once for the 45,180 calls to check. The incidence
        // box must be in English only. The other captions may be in English or Greek. Reflected
        // and refracted values need exactly two decimals and may be negative.
        static const std::regex incidence(R"(Incidence Angle ?= \d+)");
        static const std::regex reflected(R"((Reflected|ΑΝΑΚΛΩΜΕΝΟ) ?= -?\d+\.\d\d)");
        static const std::regex refracted(R"((Refracted|ΔΙΑΘΛΩΜΕΝΟ) ?= -?\d+\.\d\d)");
        static const std::regex critical(R"((Critical Angle|ΚΡΙΣΙΜΗ ΓΩΝΙΑ)= ?\d+\.\d\d)");
        ASSERT_TRUE(std::regex_match(c.panel.incidencebox.text(), incidence))
            << at << c.panel.incidencebox.text();
        ASSERT_TRUE(std::regex_match(c.panel.reflectedlabel.caption(), reflected))
            << at << c.panel.reflectedlabel.caption();
        ASSERT_TRUE(std::regex_match(c.panel.refractedlabel.caption(), refracted))
            << at << c.panel.refractedlabel.caption();
        // A hidden critical label is not checked, so its caption is only constrained while it
        // shows.
        if (c.panel.criticallabel.visible()) {
            ASSERT_TRUE(std::regex_match(c.panel.criticallabel.caption(), critical)) << at;
        }
    }

    optics::State startup;
    waves::Fronts fronts;
};

// 251 ratios times 90 angles gives 22,590 settings. Each setting goes through three paths: drawing
// the diagram, a slider change, and wave steps with the reflected box off and then on.
TEST_F(Sweep, EverySetting) {
    std::vector<Op> ops;
    for (int ratio = 50; ratio <= 300; ++ratio) {
        for (int angle = 1; angle <= 90; ++angle) {
            const std::string at =
                "ratio " + std::to_string(ratio) + " angle " + std::to_string(angle) + ": ";
            // The three blocks below share this one copy, so each later block sees whatever the
            // earlier handlers left in state.
            optics::State state = startup;
            {
                ops.clear();
                Controls c(angle, ratio, state, ops);
                rays::drawdiagram(c.panel.context);
                check(c, ops, at + "diagram ");
            }
            {
                ops.clear();
                // The user moves the slider to the angle from elsewhere.
                Controls c(angle == 1 ? 2 : 1, ratio, state, ops);
                // The panel starts at 2 for angle 1 and at 1 otherwise, so setvalue is always a
                // change to a new value.
                c.panel.anglebar.setvalue(angle);
                check(c, ops, at + "incidence change ");
            }
            // The box is a stand-alone recording check box rather than one of the panel's. Only
            // finiteness is checked here, because stepping the waves does not touch the panel's
            // read-outs.
            for (const bool reflected : {false, true}) {
                ops.clear();
                Controls c(angle, ratio, state, ops);
                platform::RecordingCheckBox box;
                box.setchecked(reflected);
                for (const double tick : {0.0, 300.0, 1200.0}) {
                    // Ticks 0, 300 and 1200 step the waves at three times in order, from the same
                    // state.
                    state.tick = tick;
                    waves::wavestep(state, fronts, c.surface, c.panel.anglebar, box);
                }
                for (const auto& op : ops) {
                    ASSERT_TRUE(finite(op)) << at << "step";
                }
            }
        }
    }
}

}  // namespace
