/*
 * Runs the same settings through two harnesses, one ticking its timer and one stopped and stepped
 * by onestep(), and checks that the ops they draw match exactly. text() turns the ops into one
 * line each, so a mismatch reads as a diff of lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using platform::Op;
using testing_support::Harness;

std::string text(const std::vector<Op>& ops) {
    std::string out;
    for (const Op& op : ops) {
        // An op without a colour prints as fg, so it never matches a numbered colour.
        out += std::to_string(static_cast<int>(op.kind)) + " " + std::to_string(op.x1) + " " +
               std::to_string(op.y1) + " " + std::to_string(op.x2) + " " + std::to_string(op.y2) +
               " " + (op.colour ? std::to_string(*op.colour) : "fg") + " " +
               std::to_string(op.width) + "\n";
    }
    return out;
}

struct Setting {
    const char* name;
    int angle;
    int ratio;
    bool reflected;
    int steps;
};

// After the same settings, the stopped animation stepped one at a time
// draws exactly what the running timer draws.
TEST(OneStep, StepsOneAtATimeTraceAsTheTimerTicks) {
    const Setting settings[] = {
        {"start-up", 30, 150, false, 1},
        {"start-up, many", 30, 150, false, 60},
        {"reflected", 55, 133, true, 45},
        // The step backs the angle off from the critical one the diagram snapped to.
        {"after the snap", 60, 67, true, 30},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        Harness timer;
        Harness stepped;
        for (Harness* h : {&timer, &stepped}) {
            h->start();
            h->tick(3);
            h->showreflected(s.reflected);
            h->ratio(s.ratio);
            h->angle(s.angle);
            // Cleared so that only the ticks or steps that follow are compared, not the start-up
            // or the setting changes.
            h->ops.clear();
        }
        timer.tick(s.steps);
        // Endof stops the timer; each onestep() call then draws one tick.
        stepped.menu("Endof");
        for (int i = 0; i < s.steps; ++i) stepped.program.onestep();
        EXPECT_GT(timer.count(Op::Kind::line), 0);
        EXPECT_EQ(text(stepped.ops), text(timer.ops));
        EXPECT_EQ(stepped.state().tick, timer.state().tick);
        EXPECT_EQ(stepped.slider(), timer.slider());
        EXPECT_FALSE(stepped.animating());
    }
}

TEST(OneStep, DoesNothingWhileTheAnimationRuns) {
    Harness h;
    h.start();
    h.tick(4);
    h.ops.clear();
    h.program.onestep();
    EXPECT_TRUE(h.ops.empty());
    // Four ticks of timestep 10 reach 40; the step neither drew nor advanced it.
    EXPECT_EQ(h.state().tick, 40);
    EXPECT_TRUE(h.animating());
}

}  // namespace
