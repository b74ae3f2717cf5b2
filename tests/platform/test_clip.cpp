/*
 * Checks clipsegment against fixed boxes. A parameterised table gives each named segment and
 * either the piece expected in view or none. A second test feeds ends near 1e17 from both sides.
 * The piece keeps the direction of the input, so a segment running right to left comes back
 * running right to left. Any NaN or infinite coordinate gives nothing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "platform/clip.h"

namespace platform {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// An out with no value means no part of the segment is in the box. A segment lying on an edge, or
// a single point inside, still counts as in view.
struct Case {
    const char* name;
    Segment in;
    std::optional<Segment> out;
};

// gtest prints a parameter with this when a case fails, so only the case's name appears.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.name;
}

class ClipSegment : public testing::TestWithParam<Case> {};

TEST_P(ClipSegment, GivesTheVisiblePieceInTheSameDirection) {
    const Bounds box{0, 0, 100, 50};
    const Case& c = GetParam();
    const auto piece = clipsegment(c.in, box);
    // Presence must agree first, so a missing piece here means the case expected none too and
    // returning skips nothing. Ends are compared within 1e-9 because cut points are computed.
    ASSERT_EQ(piece.has_value(), c.out.has_value());
    if (!piece) return;
    EXPECT_NEAR(piece->x1, c.out->x1, 1e-9);
    EXPECT_NEAR(piece->y1, c.out->y1, 1e-9);
    EXPECT_NEAR(piece->x2, c.out->x2, 1e-9);
    EXPECT_NEAR(piece->y2, c.out->y2, 1e-9);
}

// For intoTheLeftEdge the line rises 1 in y for each 1 in x, so at x = 0 it is at y = 20. The
// piece therefore runs from 0, 20 to the inside end 10, 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipSegment,
    testing::Values(Case{"inside", {10, 10, 90, 40}, Segment{10, 10, 90, 40}},
                    Case{"alongAnEdge", {0, 10, 0, 40}, Segment{0, 10, 0, 40}},
                    Case{"leftOfTheBox", {-20, 10, -5, 40}, std::nullopt},
                    Case{"rightOfTheBox", {105, 10, 120, 40}, std::nullopt},
                    Case{"aboveTheBox", {10, -20, 90, -1}, std::nullopt},
                    Case{"belowTheBox", {10, 51, 90, 80}, std::nullopt},
                    Case{"pastACorner", {-10, 5, 5, -10}, std::nullopt},
                    Case{"intoTheLeftEdge", {-10, 10, 10, 30}, Segment{0, 20, 10, 30}},
                    Case{"outOfTheBottomEdge", {50, 40, 70, 60}, Segment{50, 40, 60, 50}},
                    Case{"throughLeftAndRight", {-10, 25, 110, 25}, Segment{0, 25, 100, 25}},
                    Case{"throughRightAndLeft", {110, 25, -10, 25}, Segment{100, 25, 0, 25}},
                    Case{"throughTopAndBottom", {30, 80, 30, -80}, Segment{30, 50, 30, 0}},
                    Case{"cornerToCorner", {-10, -10, 60, 60}, Segment{0, 0, 50, 50}},
                    Case{"pointInside", {20, 20, 20, 20}, Segment{20, 20, 20, 20}},
                    Case{"pointOutside", {-20, 20, -20, 20}, std::nullopt},
                    Case{"notANumber", {nan, 10, 90, 40}, std::nullopt},
                    Case{"infiniteEnd", {10, 10, 90, inf}, std::nullopt},
                    Case{"infiniteStart", {-inf, 10, 90, 40}, std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// An animation hands over ends near 1e17; the piece in view must be cut from
// the end that is in view, or the cut lands pixels away from the true line.
TEST(ClipSegmentFarAway, CutsExactlyWhicheverEndIsInView) {
    const Bounds box{0, 0, 1024, 768};
    // The slope is about 1e17 / -1.6e17 = -0.625, so going from x = 100 to x = 0 adds 62.5 to y.
    // The inside end must come back exactly, hence EXPECT_EQ on it.
    const Segment outward{100, 180, -1.6e17, 180 + 1e17};
    const Segment inward{outward.x2, outward.y2, outward.x1, outward.y1};

    const auto out = clipsegment(outward, box);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->x1, 100);
    EXPECT_EQ(out->y1, 180);
    EXPECT_EQ(out->x2, 0);
    EXPECT_NEAR(out->y2, 180 + 62.5, 1e-9);

    const auto in = clipsegment(inward, box);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->x1, 0);
    EXPECT_NEAR(in->y1, 180 + 62.5, 1e-9);
    EXPECT_EQ(in->x2, 100);
    EXPECT_EQ(in->y2, 180);
}

}  // namespace
}  // namespace platform
