/*
 * Checks the menu entries against the animation. The timer steps with no command given. Endof
 * stops it and keeps both the picture and the tick count. TIMERSTART clears the picture and
 * restarts from tick 0 whether the animation was running or stopped. aktina stops it and draws the
 * diagram over the last frame, and telos ends the program. Each test starts from a started
 * harness.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using platform::Op;
using testing_support::Harness;

class Menu : public ::testing::Test {
protected:
    void SetUp() override { h.start(); }
    Harness h;
};

TEST_F(Menu, AnimationRunsWithoutACommand) {
    h.tick(5);
    // Five ticks give a tick count of 50, so each step adds ten.
    EXPECT_EQ(h.state().tick, 50);
    EXPECT_GT(h.count(Op::Kind::line), 0);
}

TEST_F(Menu, StopKeepsPictureAndTime) {
    h.tick(5);
    h.ops.clear();
    h.menu("Endof");
    EXPECT_FALSE(h.animating());
    h.tick(5);
    EXPECT_TRUE(h.ops.empty());
    EXPECT_EQ(h.state().tick, 50);
    h.menu("Endof");
    EXPECT_FALSE(h.animating());
}

TEST_F(Menu, WavesRestartsFromTheBeginningInEitherState) {
    for (const bool stopfirst : {false, true}) {
        h.tick(7);
        if (stopfirst) {
            h.menu("Endof");
        }
        h.ops.clear();
        h.menu("TIMERSTART");
        EXPECT_TRUE(h.animating());
        EXPECT_EQ(h.state().tick, 0);
        ASSERT_EQ(h.ops.size(), 1U);
        EXPECT_EQ(h.ops[0].kind, Op::Kind::cls);
        h.tick();
        // The first front is back at the top-left corner.
        EXPECT_EQ(h.lines()[0].x2, 0);
        EXPECT_EQ(h.lines()[0].y2, h.state().worldheight);
    }
}

TEST_F(Menu, RayStopsTheAnimationAndDrawsOverTheLastFrame) {
    h.tick(30);
    h.ops.clear();
    h.menu("aktina");
    EXPECT_FALSE(h.animating());
    EXPECT_EQ(h.count(Op::Kind::cls), 0);
    // The diagram draws 20 lines without clearing, and the tick that follows draws nothing more
    // because the animation has stopped.
    EXPECT_EQ(h.count(Op::Kind::line), 20);
    h.tick();
    EXPECT_EQ(h.count(Op::Kind::line), 20);
}

TEST_F(Menu, EndEndsFromEitherState) {
    for (const bool stopfirst : {false, true}) {
        // A local harness for each pass, so the second pass does not start from an ended program.
        Harness local;
        local.start();
        if (stopfirst) {
            local.menu("Endof");
        }
        local.menu("telos");
        EXPECT_TRUE(local.toolkit.ended());
        EXPECT_FALSE(local.animating());
    }
}

}  // namespace
