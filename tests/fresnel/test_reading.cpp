// What the table is computed for, followed through the real program over the
// recording toolkit; and the curves the graph draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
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
        EXPECT_EQ(last().ratio, optics::exactratio(c.ratio)) << c.what;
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
    EXPECT_EQ(last().ratio, 0.67);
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

// The amplitude curves against the complex Fresnel formulas, cos(theta2)
// imaginary past the critical angle: sizes on both sides of it when there is
// one, signed values otherwise. t stays above 0 in total reflection, where
// only T is 0.
TEST(Curves, AmplitudesEitherSideOfTheCriticalAngle) {
    struct Case {
        int ratio;
        bool sizes;
    };
    // 100, one medium, is on the scroll bar: no critical angle, signed values.
    const Case cases[] = {{50, true},   {67, true},   {99, true},
                          {100, false}, {150, false}, {300, false}};
    for (const auto& c : cases) {
        const double n = optics::exactratio(c.ratio);
        const auto curves = fresnel::curvesof(Mode::amplitude, n);
        EXPECT_EQ(fresnel::magnitudes(n), c.sizes) << c.ratio;
        // The axis goes below 0 for signed values only.
        EXPECT_EQ(fresnel::rangeof(Mode::amplitude, n).low < 0, !c.sizes) << c.ratio;
        for (std::size_t i = 0; i < 4; ++i) {
            for (const auto& point : curves.lines.at(i)) {
                const double theta1 = point.x * M_PI / 180;
                const double c1 = std::cos(theta1);
                const std::complex<double> c2 =
                    std::sqrt(std::complex<double>(1 - std::pow(std::sin(theta1) / n, 2)));
                // One medium reflects nothing, grazing included, where the
                // formulas come to 0/0.
                const std::array<std::complex<double>, 4> exact =
                    n == 1
                        ? std::array<std::complex<double>, 4>{0, 0, 1, 1}
                        : std::array{(c1 - n * c2) / (c1 + n * c2), (n * c1 - c2) / (n * c1 + c2),
                                     2 * c1 / (c1 + n * c2), 2 * c1 / (n * c1 + c2)};
                const double expected = c.sizes ? std::abs(exact.at(i)) : exact.at(i).real();
                ASSERT_NEAR(point.y, expected, 1e-9) << c.ratio << " " << i << " at " << point.x;
            }
        }
    }

    // At 0.67 the examples a teacher would check: the peaks at the critical
    // angle, and |t_s| = 2 cos(60) / sqrt(1 - 0.67^2) = 1.35 well inside total
    // reflection.
    const double n = 0.67;
    const double critical = *optics::criticaldegrees(n);
    const auto curves = fresnel::curvesof(Mode::amplitude, n);
    const auto at = [&](std::size_t line, double x) {
        const auto& points = curves.lines.at(line);
        const auto found =
            std::find_if(points.begin(), points.end(), [&](auto p) { return p.x == x; });
        EXPECT_NE(found, points.end()) << x;
        return found == points.end() ? NAN : found->y;
    };
    EXPECT_NEAR(at(2, critical), 2, 1e-12);
    EXPECT_NEAR(at(3, critical), 2 / n, 1e-12);
    EXPECT_NEAR(at(2, 60), 1.3471, 5e-5);
    EXPECT_NEAR(at(0, 60), 1, 1e-12);
    EXPECT_NEAR(at(2, 90), 0, 1e-12);
    // The peak of t_p, 2/n, fits under the top of the axis.
    EXPECT_GT(fresnel::rangeof(Mode::amplitude, n).high, 2 / n);
}

}  // namespace
