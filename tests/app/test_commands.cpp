// The program's commands against the user's actions on the same controls, and
// the read-outs the observers are given as numbers against the captions shown.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/observer.h"
#include "harness.h"
#include "platform/format.h"

namespace {

using testing_support::Harness;

// One scripted step, applied to both harnesses alike. Its value is the angle or ratio to set, or
// the number of ticks, and stop, waves and rays ignore it.
struct Action {
    enum class Kind { angle, ratio, stop, waves, rays, tick } kind;
    int value = 0;
};
using Kind = Action::Kind;

// Drives the program as a user does: the scroll bars for angle and ratio, and the menu entries, by
// their control names, for stop, waves and rays.
void bycontrol(Harness& h, const Action& a) {
    switch (a.kind) {
        case Kind::angle:
            h.angle(a.value);
            break;
        case Kind::ratio:
            h.ratio(a.value);
            break;
        case Kind::stop:
            h.menu("Endof");
            break;
        case Kind::waves:
            h.menu("TIMERSTART");
            break;
        case Kind::rays:
            h.menu("aktina");
            break;
        case Kind::tick:
            h.tick(a.value);
            break;
    }
}

// Drives the same step through the program's own commands. Ticks go through the harness in both
// drivers, so both runs advance by the same timer steps.
void bycommand(Harness& h, const Action& a) {
    switch (a.kind) {
        case Kind::angle:
            h.program.setangle(a.value);
            break;
        case Kind::ratio:
            h.program.setratio(a.value);
            break;
        case Kind::stop:
            h.program.stop();
            break;
        case Kind::waves:
            h.program.waves();
            break;
        case Kind::rays:
            h.program.rays();
            break;
        case Kind::tick:
            h.tick(a.value);
            break;
    }
}

// Every event with the read-outs it came with.
struct Events final : app::Observer {
    void changed(app::Event event, const app::Snapshot& s) override {
        // Copies the bar positions and read-outs by value, so no reference to the snapshot is kept
        // after the call.
        seen.push_back({event, s.anglebar, s.ratiobar, s.readouts});
    }
    struct Seen {
        app::Event event;
        int anglebar;
        int ratiobar;
        rays::Readouts readouts;
    };
    std::vector<Seen> seen;
};

void expectsameops(const std::vector<platform::Op>& a, const std::vector<platform::Op>& b) {
    // The sizes are asserted first so that indexing b with a's indices stays in range. Each
    // mismatch is reported with its index.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind) << i;
        EXPECT_EQ(a[i].x1, b[i].x1) << i;
        EXPECT_EQ(a[i].y1, b[i].y1) << i;
        EXPECT_EQ(a[i].x2, b[i].x2) << i;
        EXPECT_EQ(a[i].y2, b[i].y2) << i;
        EXPECT_EQ(a[i].colour, b[i].colour) << i;
        EXPECT_EQ(a[i].width, b[i].width) << i;
    }
}

TEST(Commands, DoWhatTheControlsDo) {
    const struct {
        const char* name;
        std::vector<Action> actions;
    } scripts[] = {
        {"animation stopped and restarted",
         {{Kind::tick, 40}, {Kind::stop}, {Kind::tick, 5}, {Kind::waves}, {Kind::tick, 40}}},
        {"angle and ratio", {{Kind::angle, 60}, {Kind::ratio, 200}, {Kind::angle, 1}}},
        {"snap to the critical angle, nested", {{Kind::ratio, 60}, {Kind::angle, 40}}},
        {"diagram, then waves again",
         {{Kind::rays}, {Kind::tick, 20}, {Kind::waves}, {Kind::tick, 20}}},
        {"the same value again runs no handler", {{Kind::angle, 30}, {Kind::ratio, 150}}},
        {"out of range: to the ends", {{Kind::angle, 0}, {Kind::ratio, 1000}, {Kind::angle, 91}}},
        {"back-off near grazing",
         {{Kind::ratio, 150}, {Kind::angle, 89}, {Kind::waves}, {Kind::tick, 300}}},
    };
    // Each script runs on two fresh harnesses, one through the controls and one through the
    // commands. Afterwards everything observable must match: the drawing operations, the events
    // with their read-outs, the bar positions, the animation state, the labels' captions and
    // visibility, and the incidence text.
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.name);
        Harness controls;
        Harness commands;
        Events controlevents;
        Events commandevents;
        // The observers are added before start, so both lists begin with the start-up event.
        controls.program.addobserver(controlevents);
        commands.program.addobserver(commandevents);
        controls.start();
        commands.start();
        // The steps are interleaved, but each harness keeps its own ops list and program.
        for (const Action& a : script.actions) {
            bycontrol(controls, a);
            bycommand(commands, a);
        }
        expectsameops(controls.ops, commands.ops);
        ASSERT_EQ(controlevents.seen.size(), commandevents.seen.size());
        for (std::size_t i = 0; i < controlevents.seen.size(); ++i) {
            const auto& a = controlevents.seen[i];
            const auto& b = commandevents.seen[i];
            EXPECT_EQ(a.event, b.event) << i;
            EXPECT_EQ(a.anglebar, b.anglebar) << i;
            EXPECT_EQ(a.ratiobar, b.ratiobar) << i;
            // The read-outs are compared as a whole with ==, not field by field.
            EXPECT_TRUE(a.readouts == b.readouts) << i;
        }
        // The angle is read through the harness's slider and the ratio through the scroll bar
        // named n1overn2.
        EXPECT_EQ(controls.slider(), commands.program.angle());
        EXPECT_EQ(controls.toolkit.scrollbar("n1overn2").value(), commands.program.ratio());
        EXPECT_EQ(controls.animating(), commands.animating());
        for (const char* label : {"Label1", "Label2", "Label4", "Label5"}) {
            EXPECT_EQ(controls.caption(label), commands.caption(label)) << label;
            EXPECT_EQ(controls.visible(label), commands.visible(label)) << label;
        }
        EXPECT_EQ(controls.text1(), commands.text1());
    }
}

TEST(Commands, KeepTheControlsInRange) {
    Harness h;
    h.start();
    // Below-range values, -5 degrees and a ratio of 0, must settle on the declared minimums rather
    // than be rejected.
    h.program.setangle(-5);
    h.program.setratio(0);
    EXPECT_EQ(h.program.angle(), app::Program::anglerange.min);
    EXPECT_EQ(h.program.ratio(), app::Program::ratiorange.min);
    // A denser lower medium first: no snap back from grazing incidence.
    h.program.setratio(500);
    h.program.setangle(500);
    // Both values of 500 must settle on the declared maximums.
    EXPECT_EQ(h.program.angle(), app::Program::anglerange.max);
    EXPECT_EQ(h.program.ratio(), app::Program::ratiorange.max);
}

// A control or command the program does not have is its own fault, said as such.
TEST(Commands, NameOnlyWhatTheProgramHas) {
    Harness h;
    h.start();
    // identity returns a record that carries the control's name back, and menucaption gives the
    // caption a menu entry shows.
    EXPECT_EQ(h.program.identity("Label5").name, "Label5");
    EXPECT_EQ(h.program.menucaption("aktina"), "ΑΚΤΙΝΑ");
    for (const char* name : {"Label9", "", "aktinа"}) {  // the last with a Cyrillic а
        // Every one of these names must make both lookups throw std::logic_error.
        EXPECT_THROW((void)h.program.identity(name), std::logic_error) << name;
        EXPECT_THROW((void)h.program.menucaption(name), std::logic_error) << name;
    }
    try {
        (void)h.program.identity("Label9");
    } catch (const std::logic_error& error) {
        // The message must name the missing control.
        EXPECT_STREQ(error.what(), "no control named Label9");
    }
}

TEST(Commands, PaceSetsTheAnimationTimerAndDrawsNothing) {
    Harness h;
    h.start();
    // Before any change, the program's pace equals the interval of Timer1.
    EXPECT_EQ(h.program.pace(), h.toolkit.timer("Timer1").interval());
    // The ops are cleared so that only what setpace draws remains to be checked.
    h.ops.clear();
    h.program.setpace(250);
    EXPECT_TRUE(h.ops.empty());
    EXPECT_EQ(h.toolkit.timer("Timer1").interval(), 250);
    EXPECT_EQ(h.program.pace(), 250);
    // Changing the pace leaves the animation running.
    EXPECT_TRUE(h.animating());
}

// The numbers are the ones the captions show, at every event: read-outs
// written, hidden and written again, a snap's nested run, steps that back off.
TEST(Readouts, AreTheNumbersTheCaptionsShow) {
    const std::string mark = ",";
    // The harness is built with a comma as its decimal mark, and every expected number below is
    // formatted with the same mark.
    Harness h(1024, 768, mark);
    struct Check final : app::Observer {
        explicit Check(Harness& h, std::string mark) : h(h), mark(std::move(mark)) {}
        static bool endswith(const std::string& text, const std::string& end) {
            // The size test keeps text.size() - end.size() from wrapping around below zero.
            return text.size() >= end.size() &&
                   text.compare(text.size() - end.size(), end.size(), end) == 0;
        }
        // Runs at every event and reads the captions as they stand at that moment, so each caption
        // must already agree with the snapshot it comes with.
        void changed(app::Event /*event*/, const app::Snapshot& s) override {
            ++events;
            const rays::Readouts& r = s.readouts;
            // Formats the snapshot value with the caption's pattern and mark, and accepts it only
            // at the end of the text, after a space or an equals sign. For example, a critical
            // angle of 41.81 must end the caption as "=41,81" or " 41,81".
            const auto shows = [&](const std::string& text, double value, const char* pattern) {
                const std::string number = platform::Format(value, pattern, mark);
                EXPECT_TRUE(endswith(text, " " + number) || endswith(text, "=" + number))
                    << '"' << text << "\" against " << number;
            };
            // The incidence text shows whole degrees; the other read-outs show two decimals.
            shows(h.text1(), r.incidence, "0");
            shows(h.caption("Label1"), r.reflected, "0.00");
            shows(h.caption("Label2"), r.refracted, "0.00");
            shows(h.caption("Label4"), r.ratio, "0.00");
            // Label5 must be visible exactly when the read-outs hold a critical angle, and only
            // then is its number checked.
            EXPECT_EQ(h.visible("Label5"), r.critical.has_value());
            if (r.critical) shows(h.caption("Label5"), *r.critical, "0.00");
        }
        Harness& h;
        std::string mark;
        int events = 0;
    } check(h, mark);
    h.program.addobserver(check);
    h.start();
    h.tick(10);
    // Ratio 60 followed by angle 40 forces a snap to the critical angle, about 36.87 degrees, so
    // the check also runs inside the nested run.
    h.ratio(60);
    h.angle(40);
    h.menu("TIMERSTART");
    h.tick(50);
    h.ratio(200);
    h.angle(75);
    h.ratio(100);
    h.menu("aktina");
    // The 60 ticks account for 60 step events, so the bound also requires at least one other
    // report, such as start-up or a control change.
    EXPECT_GT(check.events, 60);
}

}  // namespace
