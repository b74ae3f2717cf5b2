/*
 * Tests the ray diagram drawn by the program's handlers on a Harness that records drawing
 * operations. The menu command "aktina" draws a diagram, and the angle and ratio handlers clear
 * and redraw. diagrams() splits the recorded lines into incident, refracted and reflected rays for
 * each diagram. settle() sets both controls and then empties the record, so only the next step is
 * measured. The tests check ray counts, label captions, the slider's position, and how deeply the
 * incidence handler ran inside itself when the angle snaps to the critical angle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "diagrams.h"
#include "harness.h"
#include "optics/formulas.h"

namespace {

using testing_support::diagrams;
using testing_support::Harness;

// The start of Label4's caption; tests append the ratio to two decimals.
const std::string ratiotext =
    "n2 TOY KAT\u03A9  \u03A0\u03A1\u039F\u03A3 n1 \u03A4\u039F\u03A5 "
    "\u03A0\u0391\u039D\u03A9: n2/n1 = ";

class Diagrams : public ::testing::Test {
protected:
    // Each test starts from a fresh harness at an incidence angle of 30 degrees.
    void SetUp() override { h.start(); }

    // Sets the controls through their handlers, then forgets what that drew.
    void settle(int ratio, int angle) {
        h.ratio(ratio);
        h.angle(angle);
        // From here on, clears() and drawn() see only what the test's next step draws.
        h.ops.clear();
    }
    std::vector<testing_support::Diagram> drawn() const {
        // The world height is the top edge that classify uses to tell reflected rays from incident
        // ones.
        return diagrams(h.ops, h.state().worldheight);
    }
    int clears() const { return h.count(platform::Op::Kind::cls); }
    // 0 when the incidence handler ran once; 1 when a snap made it run again inside itself.
    int nesting() { return h.toolkit.scrollbar("prosptosi").deepestnesting(); }

    Harness h;
};

// The menu draws one diagram without clearing: at 1.50 and 30 degrees, 10 incident, 8 refracted
// and 2 reflected rays.
TEST_F(Diagrams, StartUpSettingsFromTheMenu) {
    h.menu("aktina");
    const auto d = drawn();
    ASSERT_EQ(d.size(), 1U);
    EXPECT_EQ(d[0].incident.size(), 10U);
    EXPECT_EQ(d[0].refracted.size(), 8U);
    ASSERT_EQ(d[0].reflected.size(), 2U);
    // Reflected rays leave from boundary points 9 and 10.
    const float W = h.state().worldwidth;
    EXPECT_FLOAT_EQ(d[0].reflected[0].x1, W / 2 + 8 * (W / 50));
    EXPECT_FLOAT_EQ(d[0].reflected[1].x1, W / 2 + 9 * (W / 50));
    EXPECT_EQ(clears(), 0);
    EXPECT_FALSE(h.visible("Label5"));
    EXPECT_EQ(h.text1(), "Incidence Angle = 30");
    EXPECT_EQ(h.caption("Label1"), "Reflected= -24.04");
    EXPECT_EQ(h.caption("Label2"), "Refracted= 75.96");
    // sin t = sin 30° / 1.5 = 1/3 gives 19.47 degrees.
    EXPECT_NEAR(h.state().thetat * 180 / optics::pivalue(), 19.47, 0.005);
    EXPECT_FALSE(h.animating());
    EXPECT_EQ(h.ops.back().kind, platform::Op::Kind::drawwidth);
}

// A second menu draw lays a second, uncleared diagram with the same refracted end points over the
// first.
TEST_F(Diagrams, TwiceFromTheMenuDrawsTheSameLinesAgain) {
    h.menu("aktina");
    h.menu("aktina");
    const auto d = drawn();
    ASSERT_EQ(d.size(), 2U);
    ASSERT_EQ(d[0].refracted.size(), d[1].refracted.size());
    for (std::size_t i = 0; i < d[0].refracted.size(); ++i) {
        EXPECT_EQ(d[0].refracted[i].x2, d[1].refracted[i].x2);
    }
    EXPECT_EQ(clears(), 0);
}

TEST_F(Diagrams, RayCountsAndReadOutsFromTheMenu) {
    struct Case {
        int ratio, angle;
        std::size_t incident, refracted, reflected;
        const char* label1;
        const char* label2;
        const char* label5;  // nullptr: hidden
    };
    // A null label1 or label2 is not checked; a null label5 also means Label5 must be hidden. At
    // 0.67 and 40 degrees the angle is under the 42.07-degree critical angle, so the slider keeps
    // 40.
    const Case cases[] = {
        {67, 40, 10, 4, 6, "Reflected= 60.42", "Refracted= 39.58", "Critical Angle=42.07"},
        {150, 90, 0, 0, 0, "Reflected= -100.00", "Refracted= 0.00", nullptr},
        {150, 89, 10, 0, 10, nullptr, nullptr, nullptr},
        {100, 45, 10, 10, 0, "Reflected= 0.00", "Refracted= 100.00", nullptr},
        // Equal media at a steep angle: no critical angle, so no snap.
        {100, 85, 10, 10, 0, "Reflected= 0.00", "Refracted= 100.00", nullptr},
        // Both media nearly equal at grazing incidence: the reflected rays lie beyond reach.
        {101, 90, 0, 0, 0, "Reflected= -100.00", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Harness local;
        local.start();
        local.ratio(c.ratio);
        local.angle(c.angle);
        local.ops.clear();
        local.menu("aktina");
        const auto d = diagrams(local.ops, local.state().worldheight);
        const std::string at = std::to_string(c.ratio) + " at " + std::to_string(c.angle);
        // No rays expected means no diagram, since diagrams() opens one only when a line arrives.
        ASSERT_EQ(d.size(), c.incident + c.refracted + c.reflected > 0 ? 1U : 0U) << at;
        if (!d.empty()) {
            EXPECT_EQ(d[0].incident.size(), c.incident) << at;
            EXPECT_EQ(d[0].refracted.size(), c.refracted) << at;
            EXPECT_EQ(d[0].reflected.size(), c.reflected) << at;
        }
        EXPECT_EQ(local.slider(), c.angle) << at;
        if (c.label1) {
            EXPECT_EQ(local.caption("Label1"), c.label1) << at;
        }
        if (c.label2) {
            EXPECT_EQ(local.caption("Label2"), c.label2) << at;
        }
        EXPECT_EQ(local.visible("Label5"), c.label5 != nullptr) << at;
        if (c.label5) {
            EXPECT_EQ(local.caption("Label5"), c.label5) << at;
        }
    }
}

// Each threshold and rounding rule of the diagram, with a case close to it on
// either side.
TEST_F(Diagrams, EitherSideOfEachThreshold) {
    struct Case {
        const char* what;
        int ratio, angle;
        int slider;  // after the diagram
        std::size_t refracted, reflected;
    };
    const Case cases[] = {
        // The snap comes at a refraction sine of 0.99: 0.98979 stays, 0.99001 snaps
        // (up, to the critical angle's whole degrees).
        {"sine 0.98979", 93, 67, 67, 5, 5},
        {"sine 0.99001", 90, 63, 64, 0, 10},
        // Tenths round to the nearest: 10 |ts| = 8.50004 and 10 |rs| = 1.49996.
        {"8.50004 and 1.49996 tenths", 132, 19, 19, 9, 1},
        {"6.50008 and 3.49992 tenths", 66, 31, 31, 7, 3},
    };
    for (const auto& c : cases) {
        Harness local;
        local.start();
        local.ratio(c.ratio);
        local.ratio(150);  // moves the slider without a snap
        // Set while the ratio is 1.50, so the angle handler has no critical angle to snap to.
        local.angle(c.angle);
        // The case's ratio comes back, and its handler may snap the slider before the menu draws.
        local.ratio(c.ratio);
        local.ops.clear();
        local.menu("aktina");
        const auto d = diagrams(local.ops, local.state().worldheight);
        ASSERT_FALSE(d.empty()) << c.what;
        // A snap shows as the slider moved to the critical angle's whole degrees: at 0.90, asin
        // 0.9 = 64.16 gives 64.
        EXPECT_EQ(local.slider(), c.slider) << c.what;
        EXPECT_EQ(d.back().refracted.size(), c.refracted) << c.what;
        EXPECT_EQ(d.back().reflected.size(), c.reflected) << c.what;
    }
}

// A refraction sine of exactly 1 (equal media at 90 degrees) takes the grazing
// form, which keeps the vertical speed and spacing; just below it they follow.
TEST_F(Diagrams, GrazingFormFromASineOfExactlyOne) {
    // With equal media at 89 degrees, the vertical speed is 1 / cos 89°.
    settle(100, 89);
    h.menu("aktina");
    const double vspeed1 = h.state().vspeed1;
    EXPECT_DOUBLE_EQ(vspeed1, 1 / std::cos(89 * optics::pivalue() / 180));
    // cos 90° is zero, so the grazing form keeps the 89-degree speed and sets the refraction angle
    // to exactly pi/2.
    settle(100, 90);
    h.menu("aktina");
    EXPECT_EQ(h.state().vspeed1, vspeed1);
    EXPECT_EQ(h.state().thetat, optics::pivalue() / 2);
}

TEST_F(Diagrams, EqualMediaRefractStraightOn) {
    // Up to 81 degrees, each refracted ray continues the incident direction: across over down
    // equals tan of the angle.
    for (int angle = 1; angle <= 81; ++angle) {
        settle(100, angle);
        h.menu("aktina");
        const auto d = drawn();
        ASSERT_EQ(d.size(), 1U) << angle;
        EXPECT_TRUE(d[0].reflected.empty()) << angle;
        ASSERT_EQ(d[0].refracted.size(), 10U) << angle;
        const auto& ray = d[0].refracted[0];
        // y1 - y2, because refracted rays end at y = 0, below where they start.
        const double slope = (ray.x2 - ray.x1) / (ray.y1 - ray.y2);
        EXPECT_NEAR(slope, std::tan(angle * optics::pivalue() / 180), 1e-5) << angle;
        EXPECT_FALSE(h.visible("Label5"));
    }
}

TEST_F(Diagrams, SnapWithoutANestedRun) {
    // At 0.67 the critical angle is asin 0.67 = 42.07 degrees; the sine at 42 is sin 42° / 0.67,
    // about 0.9987, over 0.99, so one run snaps to total reflection with a single clear.
    settle(67, 30);
    h.angle(42);
    const auto d = drawn();
    ASSERT_EQ(d.size(), 1U);
    EXPECT_EQ(d[0].refracted.size(), 0U);
    EXPECT_EQ(d[0].reflected.size(), 10U);
    EXPECT_EQ(clears(), 1);
    EXPECT_EQ(nesting(), 0);
    EXPECT_EQ(h.slider(), 42);
    EXPECT_EQ(h.caption("Label5"), "ΚΡΙΣΙΜΗ ΓΩΝΙΑ= 42.07");
    EXPECT_EQ(h.text1(), "Incidence Angle= 42");
    EXPECT_EQ(h.caption("Label1"), "ΑΝΑΚΛΩΜΕΝΟ = 100.00");
    EXPECT_EQ(h.caption("Label2"), "ΔΙΑΘΛΩΜΕΝΟ = 0.00");
    EXPECT_NEAR(h.state().thetai * 180 / optics::pivalue(), 42.07, 0.005);
    EXPECT_NEAR(h.state().incidencedeg, 41.999, 1e-12);
}

TEST_F(Diagrams, SnapBackToTheCriticalAngleDrawsTwoTotalReflections) {
    // 60 degrees is past the critical angle: the slider snaps back to 42, which runs the incidence
    // handler again inside itself, and each run clears and draws the same total reflection.
    settle(67, 30);
    h.angle(60);
    const auto d = drawn();
    ASSERT_EQ(d.size(), 2U);
    for (const auto& diagram : d) {
        EXPECT_EQ(diagram.incident.size(), 10U);
        EXPECT_EQ(diagram.refracted.size(), 0U);
        EXPECT_EQ(diagram.reflected.size(), 10U);
    }
    EXPECT_EQ(d[0].reflected[3].x2, d[1].reflected[3].x2);
    EXPECT_EQ(clears(), 2);
    EXPECT_EQ(nesting(), 1);
    EXPECT_EQ(h.slider(), 42);
    EXPECT_EQ(h.text1(), "Incidence Angle= 42");
    EXPECT_EQ(h.caption("Label1"), "ΑΝΑΚΛΩΜΕΝΟ = 100.00");
}

TEST_F(Diagrams, NestedOrdinaryDiagramUnderTheTotalReflection) {
    // At 0.60 the critical angle is asin 0.6 = 36.87 degrees; 40 snaps to 36, whose nested run
    // draws an ordinary diagram, 3 refracted and 7 reflected.
    settle(60, 30);
    h.angle(40);
    const auto d = drawn();
    ASSERT_EQ(d.size(), 2U);
    // First the nested run at 36 degrees, then the critical angle over it, uncleared.
    EXPECT_EQ(d[0].refracted.size(), 3U);
    EXPECT_EQ(d[0].reflected.size(), 7U);
    EXPECT_EQ(d[1].incident.size(), 10U);
    EXPECT_EQ(d[1].refracted.size(), 0U);
    EXPECT_EQ(d[1].reflected.size(), 10U);
    EXPECT_EQ(h.ops.front().kind, platform::Op::Kind::cls);
    EXPECT_EQ(clears(), 2);
    EXPECT_EQ(h.slider(), 36);
    EXPECT_EQ(h.text1(), "Incidence Angle= 36");
    EXPECT_EQ(h.caption("Label1"), "ΑΝΑΚΛΩΜΕΝΟ = 100.00");
    EXPECT_EQ(h.caption("Label2"), "ΔΙΑΘΛΩΜΕΝΟ = 0.00");
    EXPECT_NEAR(h.state().thetai * 180 / optics::pivalue(), 36.87, 0.005);
}

TEST_F(Diagrams, SnapMovesTheSliderUpJustUnderTheCriticalAngle) {
    // At 0.99 the critical angle is 81.89 degrees; sin 80° / 0.99 is about 0.9948, over the 0.99
    // threshold, so the slider moves up to 81.
    settle(99, 30);
    h.angle(80);
    EXPECT_EQ(h.slider(), 81);
    EXPECT_EQ(nesting(), 1);
    EXPECT_EQ(clears(), 2);
    EXPECT_EQ(h.caption("Label5"), "ΚΡΙΣΙΜΗ ΓΩΝΙΑ= 81.89");
}

TEST_F(Diagrams, MenuSnapRunsTheIncidenceHandlerNested) {
    settle(67, 30);
    // Moves the slider to 60 without the handler noticing a snap at ratio 1.50.
    h.ratio(150);
    h.angle(60);
    h.ops.clear();
    // With the slider already at 60, setting 0.67 makes the ratio handler snap it to 42.
    h.ratio(67);
    EXPECT_EQ(h.slider(), 42);
    // One incidence run, inside the ratio handler but not inside another incidence run.
    EXPECT_EQ(nesting(), 0);
    // Ratio clear, nested clear; the outer diagram keeps the nested run's Label5.
    EXPECT_EQ(clears(), 2);
    EXPECT_EQ(h.caption("Label5"), "ΚΡΙΣΙΜΗ ΓΩΝΙΑ= 42.07");
    EXPECT_EQ(h.text1(), "Incidence Angle = 42");
    EXPECT_EQ(h.caption("Label1"), "Reflected= 100.00");
    EXPECT_EQ(h.caption("Label4"), ratiotext + "0.67");
}

TEST_F(Diagrams, IncidenceChangesAtAnIndexRatioWithoutSnap) {
    // At 1.50 there is no critical angle, so each change clears once and draws one diagram.
    for (int angle : {1, 45, 89}) {
        h.ops.clear();
        h.angle(angle);
        EXPECT_EQ(clears(), 1) << angle;
        EXPECT_EQ(drawn().size(), 1U) << angle;
        EXPECT_EQ(h.text1(), "Incidence Angle= " + std::to_string(angle));
    }
    h.ops.clear();
    // At 90 degrees the handler still clears but draws no lines.
    h.angle(90);
    EXPECT_EQ(clears(), 1);
    EXPECT_TRUE(h.lines().empty());
}

TEST_F(Diagrams, RatioArrowClicks) {
    // Five arrow clicks from 1.50 to 1.55, each clearing and drawing once.
    for (int ratio = 151; ratio <= 155; ++ratio) {
        h.ratio(ratio);
    }
    EXPECT_EQ(clears(), 5);
    EXPECT_EQ(drawn().size(), 5U);
    EXPECT_EQ(h.caption("Label4"), ratiotext + "1.55");
    EXPECT_EQ(h.state().speed2, optics::speedfromratio(155, 1));
}

TEST_F(Diagrams, CriticalAngleReadOutFollowsTheRatio) {
    h.ratio(50);
    EXPECT_TRUE(h.visible("Label5"));
    EXPECT_EQ(h.caption("Label5"), "Critical Angle=30.00");
    h.ratio(99);
    EXPECT_EQ(h.caption("Label5"), "Critical Angle=81.89");
    h.ratio(100);
    EXPECT_FALSE(h.visible("Label5"));
    h.ratio(250);
    EXPECT_FALSE(h.visible("Label5"));
}

// The handlers draw and leave the animation running, so a tick after clearing draws new lines at
// the last ratio's speed.
TEST_F(Diagrams, HandlersLeaveTheAnimationRunning) {
    h.angle(40);
    h.ratio(120);
    EXPECT_TRUE(h.animating());
    h.ops.clear();
    h.tick();
    EXPECT_FALSE(h.lines().empty());
    EXPECT_EQ(h.state().speed2, optics::speedfromratio(120, 1));
}

}  // namespace
