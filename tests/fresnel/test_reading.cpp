// What the table is computed for, followed through the real program over the
// recording toolkit; and the curves the graph draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fresnel/curves.h"
#include "fresnel/reading.h"
#include "harness.h"
#include "optics/fresnel.h"
#include "platform/format.h"

namespace {

using fresnel::Mode;
using fresnel::Reading;
using testing_support::Harness;

struct Follower final : app::Observer {
    void changed(app::Event event, const app::Snapshot& snapshot) override {
        if (const auto reading = fresnel::readingof(event, snapshot)) {
            readings.push_back(*reading);
        }
    }
    std::vector<Reading> readings;
};

class Following : public ::testing::Test {
protected:
    void SetUp() override {
        h.program.addobserver(follower);
        h.start();
    }
    const Reading& last() const { return follower.readings.back(); }
    Harness h;
    Follower follower;
};

TEST_F(Following, StartUpScrollBarsAndRay) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> act;
        double theta1;
        int ratio;
    };
    const Case cases[] = {
        {"start-up", [](Harness&) {}, 30, 150},
        {"angle bar", [](Harness& h) { h.angle(40); }, 40, 150},
        {"ratio bar", [](Harness& h) { h.ratio(67); }, 40, 67},
        {"ray", [](Harness& h) { h.angle(20), h.menu("aktina"); }, 20, 67},
    };
    for (const auto& c : cases) {
        c.act(h);
        ASSERT_FALSE(follower.readings.empty()) << c.what;
        EXPECT_EQ(last().theta1, c.theta1) << c.what;
        EXPECT_EQ(last().n1overn2, c.ratio) << c.what;
    }
}

// The animation lowers the angle it draws at; the read-outs, and the table, stay.
TEST_F(Following, AnimationStepsLeaveItAlone) {
    h.ratio(67);
    h.angle(60);
    const auto before = follower.readings.size();
    h.tick(20);
    EXPECT_EQ(follower.readings.size(), before);
}

// Snapped back, the read-outs show total reflection at the critical angle;
// the table must too, at every ratio, though the snapped angle comes from the
// single-precision ratio and the table's from the exact one.
TEST_F(Following, SnapShowsTotalReflectionAtEveryRatio) {
    for (int ratio = 50; ratio <= 99; ++ratio) {
        h.ratio(ratio);
        h.angle(90);
        ASSERT_EQ(h.caption("Label1"), "ΑΝΑΚΛΩΜΕΝΟ = 100.00") << ratio;
        const double n = optics::exactratio(ratio);
        EXPECT_NEAR(last().theta1, *optics::criticaldegrees(n), 1e-9) << ratio;
        const auto v = optics::fresnelat(last().theta1, n);
        EXPECT_EQ(platform::Format(100 * v.s.R, "0.00"), "100.00") << ratio;
        EXPECT_EQ(platform::Format(100 * v.s.T, "0.00"), "0.00") << ratio;
        h.angle(1);
    }
}

TEST_F(Following, SnapAtTheRatioOfTheExample) {
    h.ratio(67);
    h.angle(60);
    EXPECT_EQ(h.slider(), 42);
    EXPECT_NEAR(last().theta1, 42.0670648, 1e-7);
    EXPECT_EQ(last().n1overn2, 67);
}

TEST(Curves, InRangeAndInOrder) {
    for (const Mode mode : {Mode::amplitude, Mode::energy, Mode::phase}) {
        for (const int ratio : {50, 67, 99, 100, 101, 150, 300}) {
            const double n = optics::exactratio(ratio);
            const auto curves = fresnel::curvesof(mode, n);
            const auto range = fresnel::rangeof(mode, n);
            const std::size_t drawn = mode == Mode::phase ? 2 : 4;
            for (std::size_t i = 0; i < curves.lines.size(); ++i) {
                const auto& line = curves.lines.at(i);
                ASSERT_EQ(line.empty(), i >= drawn);
                if (line.empty()) continue;
                EXPECT_EQ(line.front().x, 0);
                EXPECT_EQ(line.back().x, 90);
                EXPECT_TRUE(std::is_sorted(line.begin(), line.end(),
                                           [](auto a, auto b) { return a.x < b.x; }));
                for (const auto& point : line) {
                    EXPECT_TRUE(point.y >= range.low && point.y <= range.high)
                        << static_cast<int>(mode) << " " << ratio << " " << i << " at " << point.x
                        << ": " << point.y;
                }
            }
        }
    }
}

// Up to the critical angle t_s rises to 2, past it the graph draws t at 0
// and r at 1, and the drop between is upright.
TEST(Curves, TotalReflectionDrawnAtMagnitudes) {
    const double n = 0.67;
    const double critical = *optics::criticaldegrees(n);
    const auto curves = fresnel::curvesof(Mode::amplitude, n);
    const auto& rs = curves.lines[0];
    const auto& ts = curves.lines[2];
    const auto at = std::find_if(ts.begin(), ts.end(), [&](auto p) { return p.x == critical; });
    ASSERT_NE(at, ts.end());
    EXPECT_EQ(at->y, 2);
    EXPECT_EQ(std::next(at)->y, 0);
    EXPECT_NEAR(std::next(at)->x, critical, 1e-12);
    EXPECT_EQ(rs.back().y, 1);
    EXPECT_EQ(ts.back().y, 0);
    // The peak of t_p, 2/n, fits under the top of the axis.
    EXPECT_GT(fresnel::rangeof(Mode::amplitude, n).high, 2 / n);
}

}  // namespace
