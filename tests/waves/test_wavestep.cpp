/*
 * Checks waves::wavestep one call at a time against the harness's start-up state. The Step fixture
 * copies that state and the wavefront tables, and each step() call builds a recording surface, an
 * angle scroll bar and a reflected check box, runs the step and returns the ops it drew. Tests
 * pick lines out by colour with coloured(), so each colour constant names one kind of line, and
 * they read fronts and state afterwards, such as tick and incidencedeg. State carries over between
 * step() calls, so repeated calls walk the animation forward one time step each. The Fronts tests
 * check the start tables the harness builds itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "harness.h"
#include "optics/formulas.h"
#include "waves/wavestep.h"

namespace {

using platform::Colour;
using platform::Op;
using platform::rgb;

// Each constant marks one kind of line, so tests can sort a step's ops by colour alone; the
// incident front and trail also have a "top" colour, and the first step draws front 1 in
// incidentfronttop where it ends at the corner (0, worldheight).
constexpr Colour incidentfront = rgb(200, 10, 55);
constexpr Colour incidentfronttop = rgb(200, 10, 0);
constexpr Colour incidenttrail = rgb(255, 250, 0);
constexpr Colour incidenttrailtop = rgb(255, 255, 0);
constexpr Colour grazingfront = rgb(200, 100, 255);
constexpr Colour grazingtrail = rgb(255, 100, 255);
constexpr Colour refractedfront = rgb(0, 0, 255);
constexpr Colour reflectedfront = rgb(255, 0, 0);
// White is the trail colour for both the refracted and the reflected fronts: a full front is drawn
// as refracted front, white, reflected front, white.
constexpr Colour white = rgb(255, 255, 255);

// The start-up state of a 1024x768 screen, stepped on its own with any slider
// value and ratio, so the step is seen apart from the scroll-bar handlers.
class Step : public ::testing::Test {
protected:
    // The harness is local, so the start-up state and tables are copied into the members before it
    // goes; tests that run several cases call SetUp again to restart each one from start-up.
    void SetUp() override {
        testing_support::Harness harness;
        harness.start();
        state = harness.state();
        fronts = harness.program.wavefronts();
    }

    // Only the second medium's speed changes; the angle still comes from the slider passed to
    // step, and the tables in fronts stay as they are.
    void setratio(int ratio) { state.speed2 = optics::speedfromratio(ratio, 1); }

    // Runs one step and returns what it drew.
    std::vector<Op> step(int slider, bool showreflected = false) {
        std::vector<Op> ops;
        platform::RecordingSurface surface([&](const Op& op) { ops.push_back(op); });
        // The angle bar's range is 1 to 90 and its handler does nothing, so only its value reaches
        // the step; the check box decides whether reflected fronts are drawn.
        platform::RecordingScrollBar prosptosi({.min = 1, .max = 90, .value = slider}, [] {});
        platform::RecordingCheckBox reflected;
        reflected.setchecked(showreflected);
        // state and fronts are the fixture's members, so each call carries on from the last; the
        // timing test shows tick growing by 10 per call.
        waves::wavestep(state, fronts, surface, prosptosi, reflected);
        return ops;
    }

    // Keeps only line ops whose colour is in the set, in drawing order; ops of other kinds, such
    // as the closing drawwidth, and lines with no colour are dropped.
    static std::vector<Op> coloured(const std::vector<Op>& ops, const std::set<Colour>& colours) {
        std::vector<Op> out;
        for (const auto& op : ops) {
            if (op.kind == Op::Kind::line && op.colour && colours.contains(*op.colour)) {
                out.push_back(op);
            }
        }
        return out;
    }

    optics::State state;
    waves::Fronts fronts;
};

// After one step at 30 degrees, front 1 meets the boundary at x = -556.73 and its trail 20 units
// further left, at -576.73.
TEST_F(Step, FirstStepAfterStartUp) {
    const auto ops = step(30);
    const double T = state.worldheight;
    EXPECT_NEAR(fronts.fronthitx[1], -556.73, 0.005);
    EXPECT_NEAR(fronts.trailhitx[1], -576.73, 0.005);
    ASSERT_GE(ops.size(), 2U);
    // Front 1 ends exactly at the top-left corner; its trail outside the window.
    EXPECT_EQ(*ops[0].colour, incidentfronttop);
    EXPECT_FLOAT_EQ(ops[0].x1, -556.730591F);
    EXPECT_EQ(ops[0].x2, 0);
    EXPECT_EQ(ops[0].y2, static_cast<float>(T));
    EXPECT_EQ(*ops[1].colour, incidenttrailtop);
    EXPECT_FLOAT_EQ(ops[1].x2, -20);
    EXPECT_EQ(ops[1].y2, static_cast<float>(T));
    // Nothing has reached the boundary inside the window yet, so no refracted front and no white
    // trail line is drawn.
    EXPECT_TRUE(coloured(ops, {refractedfront, white}).empty());
    EXPECT_EQ(state.tick, 10);
    // Every later front still lies above the window.
    for (int i = 2; i <= state.frontcount; ++i) {
        EXPECT_GT(fronts.frontlefty[i], T) << i;
    }
}

// Front 1's boundary point moves 20 units a step: from -556.73 after the first step it reaches
// -556.73 + 27 × 20 = -16.73 after the 28th, still left of the window, and 3.27 after the 29th,
// the first step that draws its refracted front.
TEST_F(Step, RefractionStartsWhenTheFrontCrossesTheLeftEdge) {
    for (int n = 0; n < 27; ++n) {
        EXPECT_TRUE(coloured(step(30), {refractedfront}).empty()) << "tick " << state.tick;
    }
    EXPECT_EQ(state.tick, 270);
    EXPECT_TRUE(coloured(step(30), {refractedfront}).empty());
    EXPECT_NEAR(fronts.fronthitx[1], -16.7, 0.05);
    EXPECT_EQ(coloured(step(30), {refractedfront}).size(), 1U);
    EXPECT_NEAR(fronts.fronthitx[1], 3.27, 0.005);
}

// Each step's trail lines lie exactly over the previous step's front lines, compared as exact
// float tuples.
TEST_F(Step, TrailLinesOverdrawTheLastFrontLines) {
    for (int n = 0; n < 40; ++n) {
        step(30);
    }
    using Segment = std::tuple<float, float, float, float>;
    // This local set hides the fixture's fronts member inside this test.
    std::set<Segment> fronts;
    for (const auto& op : coloured(step(30), {incidentfront, incidentfronttop})) {
        fronts.insert({op.x1, op.y1, op.x2, op.y2});
    }
    const auto trails = coloured(step(30), {incidenttrail, incidenttrailtop});
    ASSERT_FALSE(trails.empty());
    for (const auto& op : trails) {
        EXPECT_EQ(fronts.count({op.x1, op.y1, op.x2, op.y2}), 1U)
            << op.x1 << " " << op.y1 << " " << op.x2 << " " << op.y2;
    }
}

// The angle used can be below the slider's: at ratio 50 every slider value from 30 up gives 29, at
// 100 both 81 and 90 give 81, at 150 the full 90 is kept, and at 67 a slider of 60 gives 41.
TEST_F(Step, BacksOffWholeDegreesBelowARefractionSineOf099) {
    struct Case {
        int ratio;
        int slider;
        double used;
    };
    for (const auto& c : {Case{50, 30, 29}, Case{50, 60, 29}, Case{50, 90, 29}, Case{100, 90, 81},
                          Case{100, 81, 81}, Case{150, 90, 90}, Case{67, 60, 41}}) {
        setratio(c.ratio);
        step(c.slider);
        EXPECT_EQ(state.incidencedeg, c.used) << c.ratio << " at " << c.slider;
    }
}

// At slider 90 the fronts are vertical lines moving right: after two steps the grazing front is at
// x = 10 with its trail at 0, and the next step puts it at 20, 10 units per step; no refracted
// front is drawn.
TEST_F(Step, GrazingFrontsAreVerticalAndMoveRight) {
    step(90);
    const auto first = step(90);
    const auto grazing = coloured(first, {grazingfront});
    ASSERT_FALSE(grazing.empty());
    EXPECT_EQ(grazing[0].x1, grazing[0].x2);
    EXPECT_FLOAT_EQ(grazing[0].x1, 10);
    EXPECT_EQ(coloured(first, {grazingtrail})[0].x1, 0);
    EXPECT_FLOAT_EQ(coloured(step(90), {grazingfront})[0].x1, 20);
    EXPECT_TRUE(coloured(first, {refractedfront}).empty());

    // Once the first front is past the right edge it is no longer drawn.
    while (state.tick <= state.worldwidth + state.timestep) {
        step(90);
    }
    const auto late = step(90);
    for (const auto& op : coloured(late, {grazingfront})) {
        EXPECT_LE(op.x1, state.worldwidth);
    }
}

// A reflected front needs both a checked box and a large enough reflected share: ratios 100 and
// 105 draw none even when checked, while white refracted trails are drawn in every case.
TEST_F(Step, ReflectedFrontsFollowTheCheckBoxAndTheReflectedShare) {
    struct Case {
        int ratio;
        int slider;
        bool checked;
        bool drawn;
    };
    // 92 at 23 and 108 at 30 lie either side of the 0.05 threshold: |rs| is
    // 0.04996 and 0.05005.
    for (const auto& c :
         {Case{150, 30, true, true}, Case{150, 30, false, false}, Case{100, 30, true, false},
          Case{105, 30, true, false}, Case{110, 30, true, true}, Case{92, 23, true, false},
          Case{108, 30, true, true}}) {
        // Restart from start-up so each case's 40 steps begin from the same state.
        SetUp();
        setratio(c.ratio);
        for (int n = 0; n < 40; ++n) {
            step(c.slider, c.checked);
        }
        const auto ops = step(c.slider, c.checked);
        EXPECT_EQ(!coloured(ops, {reflectedfront}).empty(), c.drawn) << c.ratio;
        EXPECT_EQ(!coloured(ops, {white}).empty(), true) << "refracted trails at " << c.ratio;
    }
}

// The box is read on every step, so once it is unchecked the reflected front drawn on one step is
// gone on the next.
TEST_F(Step, UncheckingStopsNewReflectedLinesAtTheNextStep) {
    for (int n = 0; n < 40; ++n) {
        step(30, true);
    }
    EXPECT_FALSE(coloured(step(30, true), {reflectedfront}).empty());
    EXPECT_TRUE(coloured(step(30, false), {reflectedfront}).empty());
}

TEST_F(Step, RefractedShareBelowFivePercentIsNotDrawn) {
    struct Case {
        int ratio;
        int slider;
        bool drawn;
    };
    // 290 at 86 and 227 at 87 lie either side of the threshold: |ts| is
    // 0.04996 and 0.05006.
    for (const auto& c : {Case{300, 89, false}, Case{50, 29, true}, Case{150, 30, true},
                          Case{290, 86, false}, Case{227, 87, true}}) {
        SetUp();
        setratio(c.ratio);
        bool drawn = false;
        // Refracted fronts only begin after front 1 has crossed the left edge, so the result is
        // whether any of the 60 steps drew one.
        for (int n = 0; n < 60; ++n) {
            drawn = drawn || !coloured(step(c.slider), {refractedfront}).empty();
        }
        EXPECT_EQ(drawn, c.drawn) << c.ratio << " at " << c.slider;
    }
}

TEST_F(Step, DrawingOrderWithinAFront) {
    for (int n = 0; n < 60; ++n) {
        step(30, true);
    }
    // After 60 steps front 1 has all of its lines; they are the ops before the first drawwidth,
    // and the step ends with a drawwidth of 1.
    const auto ops = step(30, true);
    // Front 1 is past the boundary on the left: all six of its lines are drawn.
    std::vector<Colour> firstfront;
    for (const auto& op : ops) {
        if (op.kind == Op::Kind::drawwidth) {
            break;
        }
        firstfront.push_back(*op.colour);
    }
    ASSERT_EQ(firstfront.size(), 6U);
    EXPECT_TRUE(firstfront[0] == incidentfront || firstfront[0] == incidentfronttop);
    EXPECT_TRUE(firstfront[1] == incidenttrail || firstfront[1] == incidenttrailtop);
    EXPECT_EQ(firstfront[2], refractedfront);
    EXPECT_EQ(firstfront[3], white);
    EXPECT_EQ(firstfront[4], reflectedfront);
    EXPECT_EQ(firstfront[5], white);
    EXPECT_EQ(ops.back().kind, Op::Kind::drawwidth);
    EXPECT_EQ(ops.back().width, 1);
}

TEST_F(Step, AFrontPastTheRightEdgeKeepsItsLastFrontLine) {
    // Step until front 1's boundary point is past the right edge but its trail's is not.
    while (!(fronts.fronthitx[1] > state.worldwidth)) {
        step(30);
        ASSERT_LT(state.tick, 10000);
    }
    ASSERT_LE(fronts.trailhitx[1], state.worldwidth);
    // The step that got there drew front 1's front line but no trail line.
    const double W = state.worldwidth;
    // Winding tick back one time step and stepping again captures the ops of the step that took
    // front 1 past the edge.
    state.tick -= state.timestep;
    const auto ops = step(30);
    int incidentlines = 0;
    for (const auto& op : ops) {
        if (op.kind == Op::Kind::drawwidth) {
            break;
        }
        // Anything neither refracted front nor white is an incident line; only one is expected,
        // the front line ending at x = W.
        if (*op.colour != refractedfront && *op.colour != white) {
            ++incidentlines;
            EXPECT_EQ(*op.colour, incidentfront);
            EXPECT_FLOAT_EQ(op.x2, static_cast<float>(W));
        }
    }
    EXPECT_EQ(incidentlines, 1);
}

TEST_F(Step, TickAdvancesByTheTimeStep) {
    for (int n = 1; n <= 25; ++n) {
        step(30);
        // At the start-up time step of 10, each step adds 10 to tick.
        EXPECT_EQ(state.tick, 10.0 * n);
    }
}

// frontstarty starts at worldheight and rises by vspacing1 per front, and grazestartx starts at 0
// and falls by 50 per front, so grazestartx[100] = 99 × -50 = -4950; every entry after frontcount,
// up to tablesize, stays zero.
TEST(Fronts, StartTablesAfterStartUp) {
    testing_support::Harness harness;
    harness.start();
    const auto& f = harness.program.wavefronts();
    const auto& s = harness.state();
    EXPECT_EQ(f.frontstarty[1], s.worldheight);
    EXPECT_NEAR(f.frontstarty[2], 758.327, 0.001);
    EXPECT_NEAR(f.frontstarty[100], s.worldheight + 99 * 115.4700538, 1e-4);
    for (int i = 1; i < s.frontcount; ++i) {
        EXPECT_NEAR(f.frontstarty[i + 1] - f.frontstarty[i], s.vspacing1, 1e-9) << i;
        EXPECT_NEAR(f.grazestartx[i + 1] - f.grazestartx[i], -50, 1e-9) << i;
    }
    EXPECT_EQ(f.grazestartx[1], 0);
    EXPECT_NEAR(f.grazestartx[100], -4950, 1e-9);
    for (int i = s.frontcount + 1; i < waves::tablesize; ++i) {
        EXPECT_EQ(f.frontstarty[i], 0);
        EXPECT_EQ(f.grazestartx[i], 0);
        EXPECT_EQ(f.frontlefty[i], 0);
        EXPECT_EQ(f.fronthitx[i], 0);
        EXPECT_EQ(f.trailhitx[i], 0);
    }
}

TEST(Fronts, AngleChangesLeaveTheStartTablesAlone) {
    testing_support::Harness harness;
    harness.start();
    // Taken by value, so the later comparison is against the tables as they were at start-up.
    const auto before = harness.program.wavefronts();
    harness.tick(3);
    harness.angle(55);
    harness.ratio(120);
    harness.tick(3);
    const auto& after = harness.program.wavefronts();
    EXPECT_EQ(after.frontstarty, before.frontstarty);
    EXPECT_EQ(after.grazestartx, before.grazestartx);
}

}  // namespace
