#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "huygens/construction.h"
#include "optics/formulas.h"

namespace {

using huygens::Point;

// The drawing window of a 4:3 screen.
const huygens::Frame frame = huygens::framefor(857.1428833, 642.8571167);
constexpr double tolerance = 1e-9;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Point minus(Point p, Point q) {
    return {p.x - q.x, p.y - q.y};
}

double dot(Point p, Point q) {
    return p.x * q.x + p.y * q.y;
}

double length(Point p) {
    return std::hypot(p.x, p.y);
}

// The angle at the vertex between the two arms.
double angleat(Point vertex, Point one, Point other) {
    const Point u = minus(one, vertex);
    const Point v = minus(other, vertex);
    return std::acos(std::clamp(dot(u, v) / (length(u) * length(v)), -1.0, 1.0));
}

// Distance of p from the line through q and r.
double fromline(Point p, Point q, Point r) {
    const Point d = minus(r, q);
    const Point e = minus(p, q);
    return std::fabs(d.x * e.y - d.y * e.x) / length(d);
}

struct Case {
    int ratio;      // n2/n1 in hundredths, as the scroll bar gives it
    double theta1;  // radians
    std::string name;
};

// Every ratio at whole angles from near-normal to grazing, and at its critical angle.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const int ratio : {50, 67, 100, 150, 300}) {
        for (const int degrees : {1, 30, 40, 60, 89, 90}) {
            out.push_back({ratio, radians(degrees),
                           std::to_string(ratio) + "/" + std::to_string(degrees) + "°"});
        }
        const double v2 = optics::speedfromratio(ratio, 1);
        if (v2 > 1) out.push_back({ratio, std::asin(1 / v2), std::to_string(ratio) + "/critical"});
    }
    return out;
}

TEST(Construction, IncidentFrontReachesTheBoundaryAtBPrime) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const double v2 = optics::speedfromratio(c.ratio, 1);
        const auto h = huygens::construct(c.theta1, 1, v2, frame);
        EXPECT_EQ(h.a.y, frame.boundary);
        EXPECT_EQ(h.b1.y, frame.boundary);
        EXPECT_NEAR(h.b1.x - h.a.x, frame.span, tolerance);
        EXPECT_GE(h.b.y, frame.boundary);
        const Point ab = minus(h.b, h.a);
        const Point travel = minus(h.b1, h.b);
        EXPECT_NEAR(dot(ab, travel), 0, tolerance * frame.span * frame.span);
        // B travels the incident direction, at the angle to the normal.
        EXPECT_NEAR(std::atan2(travel.x, -travel.y), c.theta1, tolerance);
        EXPECT_NEAR(length(travel), h.v1 * h.duration, tolerance);
        EXPECT_NEAR(h.r, v2 * length(travel) / h.v1, tolerance);
        // The front meets the boundary at the incidence angle.
        if (length(ab) > tolerance) {
            EXPECT_NEAR(angleat(h.a, h.b, h.b1), c.theta1, 1e-7);
        }
    }
}

TEST(Construction, RefractedFrontIsTheTangentFromBPrime) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const double v2 = optics::speedfromratio(c.ratio, 1);
        const auto h = huygens::construct(c.theta1, 1, v2, frame);
        const double sine2 = std::sin(c.theta1) * v2;
        if (sine2 > 1 + 1e-9) {
            EXPECT_FALSE(h.theta2.has_value());
            EXPECT_FALSE(h.a1.has_value());
            // The wavelet reaches past B′: no tangent from it.
            EXPECT_GT(h.r, frame.span);
            continue;
        }
        ASSERT_TRUE(h.theta2.has_value());
        ASSERT_TRUE(h.a1.has_value());
        const Point a1 = *h.a1;
        EXPECT_NEAR(length(minus(a1, h.a)), h.r, tolerance);
        EXPECT_LE(a1.y, frame.boundary);
        EXPECT_NEAR(std::sin(c.theta1) / std::sin(*h.theta2), h.v1 / h.v2, 1e-7);
        if (length(minus(h.b1, a1)) > 1e-6) {
            EXPECT_NEAR(dot(minus(a1, h.a), minus(h.b1, a1)), 0,
                        tolerance * frame.span * frame.span);
            EXPECT_NEAR(angleat(h.b1, h.a, a1), *h.theta2, 1e-7);
        }
    }
}

TEST(Construction, ReflectedFrontIsBuiltInTheUpperMedium) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto h = huygens::construct(c.theta1, 1, optics::speedfromratio(c.ratio, 1), frame);
        const Point r = h.reflected;
        EXPECT_GE(r.y, frame.boundary);
        EXPECT_NEAR(length(minus(r, h.a)), h.v1 * h.duration, tolerance);
        EXPECT_NEAR(dot(minus(r, h.a), minus(h.b1, r)), 0, tolerance * frame.span * frame.span);
        if (length(minus(h.b1, r)) > 1e-6) {
            EXPECT_NEAR(angleat(h.b1, h.a, r), c.theta1, 1e-7);
        }
    }
}

TEST(Construction, LimitsAtTheCriticalAngleAndAtGrazingIncidence) {
    // At the critical angle the wavelet passes through B′ and the refracted
    // wave runs along the boundary.
    for (const int ratio : {50, 67, 75}) {
        SCOPED_TRACE(ratio);
        const double v2 = optics::speedfromratio(ratio, 1);
        const auto h = huygens::construct(std::asin(1 / v2), 1, v2, frame);
        ASSERT_TRUE(h.a1.has_value());
        EXPECT_NEAR(h.a1->x, h.b1.x, 1e-6);
        EXPECT_NEAR(h.a1->y, h.b1.y, 1e-6);
        EXPECT_NEAR(*h.theta2, std::numbers::pi / 2, 1e-7);
    }
    // At 90° the front shrinks to A = B and runs along the boundary to B′.
    const auto grazing = huygens::construct(radians(90), 1, optics::speedfromratio(150, 1), frame);
    EXPECT_NEAR(grazing.b.x, grazing.a.x, tolerance);
    EXPECT_NEAR(grazing.b.y, grazing.a.y, tolerance);
    EXPECT_NEAR(grazing.duration, frame.span, tolerance);
    EXPECT_NEAR(grazing.reflected.x, grazing.b1.x, tolerance);
    EXPECT_NEAR(grazing.reflected.y, grazing.b1.y, tolerance);
}

TEST(Construction, FitsTheDrawingWindowAtEveryAngleOnEveryScreen) {
    struct Screen {
        double width, height;  // pixels
    };
    for (const Screen screen :
         {Screen{1024, 768}, Screen{1920, 1080}, Screen{768, 1024}, Screen{2560, 1080}}) {
        const double worldwidth = screen.width * 1500 / (screen.width + screen.height);
        const double worldheight = screen.height * 1500 / (screen.width + screen.height);
        const huygens::Frame f = huygens::framefor(worldwidth, worldheight);
        for (const Case& c : cases()) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " +
                         c.name);
            const auto h = huygens::construct(c.theta1, 1, optics::speedfromratio(c.ratio, 1), f);
            // The widest wavelets: A's, in either medium, when it has a tangent.
            const double reach = h.a1 ? h.r : h.v1 * h.duration;
            EXPECT_GE(h.a.x - reach, 0);
            EXPECT_LE(h.b1.x, worldwidth);
            EXPECT_LE(h.b.y, worldheight);
            EXPECT_GE(f.boundary - reach, 0);
            EXPECT_LE(f.boundary + h.v1 * h.duration, worldheight);
        }
    }
}

TEST(Construction, StagesGrowTowardsTheFigure) {
    struct Staged {
        int ratio;
        int degrees;
    };
    for (const Staged c : {Staged{150, 40}, Staged{67, 30}, Staged{300, 75}, Staged{100, 90}}) {
        const double v2 = optics::speedfromratio(c.ratio, 1);
        const auto h = huygens::construct(radians(c.degrees), 1, v2, frame);
        for (const double fraction : {0.0, 0.25, 0.5, 1.0}) {
            SCOPED_TRACE(std::to_string(c.ratio) + "/" + std::to_string(c.degrees) + " at " +
                         std::to_string(fraction));
            const double t = fraction * h.duration;
            const auto s = huygens::stageat(h, t, 4);
            EXPECT_EQ(s.reach.y, frame.boundary);
            EXPECT_NEAR(s.reach.x - h.a.x, fraction * frame.span, tolerance);
            // The incident front moves at v1 and stays parallel to AB.
            EXPECT_NEAR(length(minus(s.top, h.b)), h.v1 * t, tolerance);
            if (c.degrees < 90) {
                EXPECT_NEAR(fromline(s.top, h.a, h.b) - fromline(s.reach, h.a, h.b), 0, 1e-6);
            }
            EXPECT_NEAR(s.lowerradius, v2 * t, tolerance);
            EXPECT_NEAR(s.upperradius, h.v1 * t, tolerance);
            ASSERT_TRUE(s.refracted.has_value());
            // The refracted front so far: the tangent from the reach to A's wavelet.
            EXPECT_NEAR(length(minus(*s.refracted, h.a)), s.lowerradius, tolerance);
            EXPECT_NEAR(dot(minus(*s.refracted, h.a), minus(s.reach, *s.refracted)), 0, 1e-6);
            ASSERT_EQ(s.wavelets.size(), 4U);
            for (const auto& w : s.wavelets) {
                const double since = t - (w.centre.x - h.a.x) / frame.span * h.duration;
                EXPECT_NEAR(w.lower, since > 0 ? v2 * since : 0, 1e-7);
                EXPECT_NEAR(w.upper, since > 0 ? h.v1 * since : 0, 1e-7);
                // Every wavelet touches the refracted front it helps to make.
                if (since > 0 && c.degrees < 90) {
                    EXPECT_NEAR(fromline(w.centre, s.reach, *s.refracted), w.lower, 1e-6);
                }
            }
        }
        const auto end = huygens::stageat(h, h.duration, 4);
        EXPECT_NEAR(end.refracted->x, h.a1->x, tolerance);
        EXPECT_NEAR(end.refracted->y, h.a1->y, tolerance);
        EXPECT_NEAR(end.top.x, h.b1.x, tolerance);
    }
}

TEST(Construction, StageTimeStaysWithinTheConstruction) {
    const auto h = huygens::construct(radians(40), 1, optics::speedfromratio(150, 1), frame);
    struct Clamp {
        double t;
        double expected;
    };
    for (const Clamp c : {Clamp{-5, 0}, Clamp{h.duration * 3, h.duration}}) {
        const auto s = huygens::stageat(h, c.t, 2);
        EXPECT_NEAR(s.t, c.expected, tolerance) << c.t;
        EXPECT_NEAR(s.lowerradius, h.v2 * c.expected, tolerance) << c.t;
    }
    // Total reflection: the reflected front grows alone.
    const auto total = huygens::construct(radians(60), 1, optics::speedfromratio(67, 1), frame);
    const auto s = huygens::stageat(total, total.duration / 2, 2);
    EXPECT_FALSE(s.refracted.has_value());
    EXPECT_NEAR(length(minus(s.reflected, total.a)), s.upperradius, tolerance);
}

// The figure grows as a front's boundary point goes from A to B′, stands
// whole until a later front reaches A, a rest of 4 steps at least after it
// was whole, and grows again with that front; the fronts between pass by.
TEST(HuygensGrowth, FollowsAFrontFromAToBPrime) {
    const auto c = huygens::construct(radians(40), 1, optics::speedfromratio(150, 1), frame);
    const double span = c.b1.x - c.a.x;
    const double spacing = 0.3 * span;
    const double along = 0.04 * span;
    // (span + 4 steps) / spacing = 4 fronts on: the first, the fifth, the ninth.
    struct Case {
        const char* what;
        double first;  // where front 1 meets the boundary, from A, in spans
        int count;     // fronts in the train
        double grown;  // share of the duration
    };
    const Case cases[] = {
        {"the first front not yet at A", -0.01, 100, 0},
        {"the first front at A", 0, 100, 0},
        {"a quarter of the way", 0.25, 100, 0.25},
        {"at B′", 1, 100, 1},
        {"past B′", 1.1, 100, 1},
        // The fifth front is 1.2 spans behind the first.
        {"the next fronts pass by", 1.19, 100, 1},
        {"the fifth just past A", 1.21, 100, 0.01},
        {"the fifth half way", 1.7, 100, 0.5},
        {"the fifth whole", 2.3, 100, 1},
        {"the ninth a tenth of the way", 2.5, 100, 0.1},
        {"no ninth in a train of eight", 2.5, 8, 1},
    };
    for (const Case& each : cases) {
        const double first = c.a.x + each.first * span;
        const huygens::Hits hit = [&](int k) -> std::optional<huygens::Hit> {
            if (k < 1 || k > each.count) return std::nullopt;
            return huygens::Hit{first - (k - 1) * spacing};
        };
        EXPECT_NEAR(huygens::grownwith(c, hit, along), each.grown * c.duration, 1e-9) << each.what;
    }
    // A front for every step's rest: every front after the first whole one.
    const huygens::Hits far = [&](int k) -> std::optional<huygens::Hit> {
        return huygens::Hit{c.a.x + 1.2 * span - (k - 1) * 3 * span};
    };
    EXPECT_NEAR(huygens::grownwith(c, far, along), c.duration, 1e-9);
    // A front the picture no longer draws leaves the figure whole.
    const huygens::Hits gone = [&](int k) -> std::optional<huygens::Hit> {
        return huygens::Hit{c.a.x + 0.5 * span - (k - 1) * 3 * span, false};
    };
    EXPECT_NEAR(huygens::grownwith(c, gone, along), c.duration, 1e-9);
}

}  // namespace
