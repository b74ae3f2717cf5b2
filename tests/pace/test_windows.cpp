// The pace of the animation on the real windows (offscreen, or Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "lessonwindows.h"
#include "pace/levels.h"

namespace {

using Pace = testing_support::LessonWindows;

// At its default the pace changes nothing.
TEST_F(Pace, StartsAtTheTimersOwnPace) {
    EXPECT_EQ(run->get<QScrollBar>("taxytita").value(), pace::fastestlevel);
    EXPECT_EQ(run->rixo->timer("Timer1")->interval(), 16);
}

// The picture after a number of steps, at a pace.
QImage stepsat(int level, int steps, int* interval) {
    testing_support::Lesson run;
    run.watch.stopafter = steps;
    run.get<QScrollBar>("taxytita").setValue(level);
    *interval = run.rixo->timer("Timer1")->interval();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !run.rixo->timer("Timer1")->enabled(); }, 20000));
    EXPECT_EQ(run.watch.steps, steps);
    // Stopped stays stopped at a new pace, as after ΣΤΑΜΑΤΑ.
    run.get<QScrollBar>("taxytita").setValue(level + 1);
    EXPECT_FALSE(run.rixo->timer("Timer1")->enabled());
    return run.canvas->picture().copy();
}

TEST_F(Pace, ASlowerPaceDrawsTheSameSteps) {
    run.reset();
    int fast = 0;
    int slow = 0;
    const QImage atfull = stepsat(pace::fastestlevel, 12, &fast);
    const QImage slowed = stepsat(7, 12, &slow);
    EXPECT_EQ(fast, 16);
    EXPECT_EQ(slow, pace::paceinterval(7, 16));
    EXPECT_GT(slow, 4 * fast);
    ASSERT_EQ(atfull.size(), slowed.size());
    EXPECT_TRUE(atfull == slowed) << "the slowed steps drew something else";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
