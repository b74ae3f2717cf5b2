/*
 * Tests the recording doubles: RecordingScrollBar clamps its value and runs its change handler
 * inside setvalue, only when the value actually changes, while counting how deeply handlers
 * re-enter it. RecordingTimer fires on tick only while enabled. RecordingSurface passes each
 * drawing call on as an Op.
 */
#include <gtest/gtest.h>

#include "platform/recording.h"

namespace {

using platform::RecordingScrollBar;

TEST(RecordingScrollBar, RaisesChangeOnlyWhenTheValueDiffers) {
    int runs = 0;
    int seen = 0;
    // The handler cannot name scrollbar inside its own initialiser, so it goes through bar, which
    // is set before the first setvalue.
    RecordingScrollBar* bar = nullptr;
    RecordingScrollBar scrollbar({.min = 1, .max = 90, .value = 30}, [&] {
        ++runs;
        seen = bar->value();
    });
    bar = &scrollbar;

    scrollbar.setvalue(30);
    EXPECT_EQ(runs, 0);
    scrollbar.setvalue(42);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, 42);  // the handler ran inside the set, with the new value
    // 500 is above max 90 and is clamped to 90. The value still changes from 42, so the handler
    // runs a second time.
    scrollbar.setvalue(500);
    EXPECT_EQ(scrollbar.value(), 90);
    EXPECT_EQ(scrollbar.deepestnesting(), 0);
}

TEST(RecordingScrollBar, CountsNestedChanges) {
    RecordingScrollBar* bar = nullptr;
    RecordingScrollBar scrollbar({.min = 1, .max = 90, .value = 30}, [&] {
        // Snap back once, as the critical-angle snap does.
        bar->setvalue(42);
    });
    bar = &scrollbar;
    // 60 differs from 30, so the handler runs and sets 42 from inside it, one level deep. That
    // nested set differs from 60, so the handler runs again, but this time 42 is unchanged and
    // nothing more happens.
    scrollbar.setvalue(60);
    EXPECT_EQ(scrollbar.value(), 42);
    EXPECT_EQ(scrollbar.deepestnesting(), 1);
}

TEST(RecordingTimer, TicksOnlyWhileEnabled) {
    int ticks = 0;
    platform::RecordingTimer timer([&] { ++ticks; });
    timer.tick();
    timer.setenabled(false);
    timer.tick();
    EXPECT_EQ(ticks, 1);
}

TEST(RecordingSurface, PassesEveryOperationOn) {
    std::vector<platform::Op> ops;
    platform::RecordingSurface surface([&](const platform::Op& op) { ops.push_back(op); });
    surface.Cls();
    surface.Line(1, 2, 3, 4);
    surface.Line(5, 6, 7, 8, platform::rgb(200, 10, 55));
    surface.DrawWidth(1);
    ASSERT_EQ(ops.size(), 4U);
    EXPECT_EQ(ops[0].kind, platform::Op::Kind::cls);
    // A Line call without a colour records no colour at all.
    EXPECT_FALSE(ops[1].colour);
    EXPECT_EQ(ops[2].x2, 7);
    // rgb puts red in the low byte: 200 + 256·10 + 65536·55.
    EXPECT_EQ(*ops[2].colour, 200U + 256U * 10U + 65536U * 55U);
    EXPECT_EQ(ops[3].width, 1);
}

}  // namespace
