/*
 * Checks what observers are told: one loaded call and a start-up event, one step event per tick, a
 * diagram event, the order of reports in a snap, and that watching leaves the drawing unchanged.
 * The Recorder keeps each event with the incidence in degrees, the two bar positions and the
 * reflected flag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/observer.h"
#include "harness.h"
#include "optics/formulas.h"

namespace {

using app::Event;
using testing_support::Harness;

struct Seen {
    Event event;
    double thetaideg;
    int anglebar;
    int ratiobar;
    bool reflected;
};

struct Recorder final : app::Observer {
    void loaded() override { ++loads; }
    void changed(Event event, const app::Snapshot& s) override {
        seen.push_back(
            {event, s.state.thetai * 180 / optics::pivalue(), s.anglebar, s.ratiobar, s.reflected});
    }
    int loads = 0;
    std::vector<Seen> seen;
};

class Observed : public ::testing::Test {
protected:
    void SetUp() override {
        // Added before start so that the loaded call and the start-up event are recorded.
        h.program.addobserver(recorder);
        h.start();
    }
    Harness h;
    Recorder recorder;
};

TEST_F(Observed, StartUpStepAndDiagram) {
    EXPECT_EQ(recorder.loads, 1);
    ASSERT_EQ(recorder.seen.size(), 1U);
    EXPECT_EQ(recorder.seen[0].event, Event::startup);
    EXPECT_NEAR(recorder.seen[0].thetaideg, 30, 1e-12);
    EXPECT_EQ(recorder.seen[0].ratiobar, 150);

    h.showreflected(true);
    h.tick(2);
    h.menu("aktina");
    // Start-up, two steps and the diagram make four, so ticking the reflected box reports nothing
    // by itself.
    ASSERT_EQ(recorder.seen.size(), 4U);
    EXPECT_EQ(recorder.seen[1].event, Event::step);
    EXPECT_TRUE(recorder.seen[1].reflected);
    EXPECT_EQ(recorder.seen[3].event, Event::diagram);
}

// The nested run reports first; the outer run's critical angle comes last.
TEST_F(Observed, SnapReportsTheNestedRunThenTheCriticalAngle) {
    h.ratio(60);
    recorder.seen.clear();
    h.angle(40);
    ASSERT_EQ(recorder.seen.size(), 2U);
    // At ratio 60 the critical angle is asin 0.6 = 36.87°. The nested run reports first, at the
    // whole 36, and the outer run then reports 36.87 with the bar at 36.
    EXPECT_NEAR(recorder.seen[0].thetaideg, 36, 1e-12);
    EXPECT_NEAR(recorder.seen[1].thetaideg, 36.87, 0.005);
    EXPECT_EQ(recorder.seen[1].anglebar, 36);
    EXPECT_EQ(recorder.seen[1].ratiobar, 60);
}

// Watching changes nothing the program draws.
TEST_F(Observed, TheTraceIsTheSameWithAnObserver) {
    Harness plain;
    plain.start();
    // Both harnesses get the same script; only h has the Recorder attached.
    for (Harness* run : {&h, &plain}) {
        run->ops.clear();
        run->ratio(60);
        run->angle(40);
        run->tick(30);
        run->menu("aktina");
    }
    ASSERT_EQ(h.ops.size(), plain.ops.size());
    for (std::size_t i = 0; i < h.ops.size(); ++i) {
        EXPECT_EQ(h.ops[i].x1, plain.ops[i].x1) << i;
        EXPECT_EQ(h.ops[i].y2, plain.ops[i].y2) << i;
    }
}

}  // namespace
