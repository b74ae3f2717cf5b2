// A lesson's choices beside the program's own behaviour: total reflection at
// any angle, the energy, a train that never ends, and real media exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "harness.h"
#include "optics/colours.h"
#include "optics/media.h"
#include "platform/format.h"

namespace {

using app::Program;
using platform::Op;
using platform::rgb;
using testing_support::Harness;

constexpr double degree = 3.141592653589793 / 180;

// Uses a point as the decimal mark and two decimals.
std::string number(double x) {
    return platform::Format(x, "0.00", ".");
}

// The lines drawn since the last clear.
std::vector<Op> sincecls(const Harness& h) {
    std::vector<Op> lines;
    for (const Op& op : h.ops) {
        // Each cls restarts the list, so only the lines of the picture on screen remain.
        if (op.kind == Op::Kind::cls) lines.clear();
        if (op.kind == Op::Kind::line) lines.push_back(op);
    }
    return lines;
}

// The lines of the last animation step: after the last DrawWidth of the step before.
std::vector<Op> laststep(Harness& h) {
    // Clearing first leaves in ops only what a single tick draws.
    h.ops.clear();
    h.tick();
    std::vector<Op> lines;
    for (const Op& op : h.ops) {
        if (op.kind == Op::Kind::line) lines.push_back(op);
    }
    return lines;
}

bool ofcolour(const Op& op, platform::Colour colour) {
    // Ops without a colour never match.
    return op.colour && *op.colour == colour;
}

// Unpolarised power fractions from the complex Fresnel amplitudes, with
// cos θ₂ imaginary beyond the critical angle.
struct Powers {
    double R;
    double T;
};
// n is the ratio bar over 100, lower medium over upper, and rs and rp are the Fresnel amplitudes.
// At 40° with n = 1.5: cos θ₂ = 0.9035, rs = -0.2778, rp = 0.1196, so R = (0.0772 + 0.0143) / 2 =
// 4.57 %. Beyond the critical angle the root's argument is negative, so c2 is imaginary, both
// amplitudes have modulus 1 and R is 1.
Powers powers(double theta1deg, double n) {
    using C = std::complex<double>;
    const double c1 = std::cos(theta1deg * degree);
    const double s1 = std::sin(theta1deg * degree);
    const C c2 = std::sqrt(C(1 - s1 * s1 / (n * n), 0));
    const C rs = (c1 - n * c2) / (c1 + n * c2);
    const C rp = (n * c1 - c2) / (n * c1 + c2);
    const double R = (std::norm(rs) + std::norm(rp)) / 2;
    return {R, 1 - R};
}

class Lesson : public ::testing::Test {
protected:
    void SetUp() override { h.start(); }
    void option(Program::Option which, bool on = true) { h.program.setoption(which, on); }

    Harness h;
};

TEST_F(Lesson, BeyondTheAngleStaysWhereItIsSetAndEveryRayIsReflected) {
    const struct {
        int ratio;
        int angle;
    } cases[] = {{67, 45}, {67, 60}, {67, 89}, {50, 31}, {50, 80}, {99, 85}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ratio) + " at " + std::to_string(c.angle));
        option(Program::Option::beyond);
        h.ratio(c.ratio);
        h.angle(c.angle);
        EXPECT_EQ(h.slider(), c.angle);
        EXPECT_EQ(h.text1(), "Incidence Angle= " + std::to_string(c.angle));
        EXPECT_EQ(h.caption("Label1"), "ΑΝΑΚΛΩΜΕΝΟ = 100.00");
        EXPECT_EQ(h.caption("Label2"), "ΔΙΑΘΛΩΜΕΝΟ = 0.00");
        const double critical = std::asin(c.ratio / 100.0) / degree;
        EXPECT_TRUE(h.visible("Label5"));
        const std::string shown = h.caption("Label5");
        // The caption has two decimals, so the tolerance is just over half a hundredth.
        EXPECT_NEAR(std::stod(shown.substr(shown.rfind(' ') + 1)), critical, 0.006);

        // Ten rays in, ten back at the angle set, none into the lower medium.
        const float top = h.state().worldheight;
        // The angle checks take each ray to span half the world height vertically, so the atan of
        // the horizontal run over that half is the angle from the normal.
        const double half = top / 2.0;
        int incident = 0;
        int reflected = 0;
        for (const Op& op : sincecls(h)) {
            // A line ending at y 0 reaches the bottom edge and is taken as refracted.
            ASSERT_NE(op.y2, 0) << "a refracted ray";
            const double run = (op.x2 - op.x1) / half;
            // Lines running leftwards are counted as incident and all others as reflected.
            if (op.x2 < op.x1) {
                ++incident;
                if (c.angle < 89) {
                    EXPECT_NEAR(std::atan(-run) / degree, c.angle, 1e-3);
                }
            } else {
                ++reflected;
                if (c.angle < 89) {
                    EXPECT_NEAR(std::atan(run) / degree, c.angle, 1e-3);
                }
            }
        }
        EXPECT_EQ(incident, 10);
        EXPECT_EQ(reflected, 10);
        // Resets the option, the ratio and the angle to the start-up values, so the next case
        // begins from the same state.
        option(Program::Option::beyond, false);
        h.ratio(150);
        h.angle(30);
    }
}

TEST_F(Lesson, BeyondJustUnderTheCriticalAngleTheRaysStillRefract) {
    option(Program::Option::beyond);
    h.ratio(99);
    h.angle(80);  // the refraction sine is 0.9948: the program would snap
    EXPECT_EQ(h.slider(), 80);
    // Expected angle: the sine law with speed2 as the factor on the sine. A tolerance of 1e-9
    // leaves no room for a snapped or rounded angle.
    const double thetat = std::asin(std::sin(80 * degree) * h.state().speed2);
    EXPECT_NEAR(h.state().thetat, thetat, 1e-9);
    int refracted = 0;
    // Lines ending at y 0 count as refracted.
    for (const Op& op : sincecls(h)) refracted += op.y2 == 0 ? 1 : 0;
    EXPECT_GT(refracted, 0);
}

TEST_F(Lesson, BeyondTheAnimationRunsAtTheAngleWithItsReflectedFronts) {
    option(Program::Option::beyond);
    h.ratio(67);
    h.angle(60);
    h.tick(100);
    // After 100 ticks the incidence is still the 60 set, not pulled back.
    EXPECT_EQ(h.state().incidencedeg, 60);
    const auto lines = laststep(h);
    const auto count = [&](platform::Colour colour) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const Op& op) { return ofcolour(op, colour); });
    };
    // The reflected wave's box is not ticked: total reflection shows it all the same.
    EXPECT_EQ(h.toolkit.checkbox("reflected").value(), 0);
    EXPECT_GT(count(rgb(255, 0, 0)), 0);
    EXPECT_EQ(count(rgb(0, 0, 255)), 0);
}

TEST_F(Lesson, WithoutBeyondTheDiagramSnapsAgain) {
    option(Program::Option::beyond);
    h.ratio(67);
    h.angle(60);
    option(Program::Option::beyond, false);
    // With the option off again, the 60° set lies beyond the critical 42.07°, so the slider snaps
    // to 42 and all of the wave is reflected.
    EXPECT_EQ(h.slider(), 42);
    EXPECT_EQ(h.caption("Label1"), "Reflected= 100.00");
}

TEST_F(Lesson, EnergyReadoutsAreUnpolarisedPowersThatMakeAHundred) {
    option(Program::Option::energy);
    const struct {
        int ratio;
        int angle;
    } cases[] = {{150, 40}, {150, 1}, {150, 56}, {133, 70}, {67, 30}, {242, 85}, {100, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ratio) + " at " + std::to_string(c.angle));
        h.ratio(c.ratio);
        h.angle(c.angle);
        // The ratio passes through float before widening, so the expected powers are computed from
        // a float-rounded index.
        const Powers p = powers(c.angle, static_cast<float>(c.ratio) / 100.0F);
        EXPECT_EQ(h.caption("Label1"), "ΑΝΑΚΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ % = " + number(100 * p.R));
        EXPECT_EQ(h.caption("Label2"), "ΔΙΑΘΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ % = " + number(100 * p.T));
        // After the diagram the captions carry the English wording with the same numbers, and the
        // angle set stays exactly as it was.
        h.menu("aktina");
        EXPECT_EQ(h.caption("Label1"), "Reflected energy % = " + number(100 * p.R));
        EXPECT_EQ(h.caption("Label2"), "Refracted energy % = " + number(100 * p.T));
        EXPECT_NEAR(h.program.simulation().thetai, c.angle * degree, 1e-12);
    }
    // Air to glass at 40 degrees: 4.6 % of the energy goes back, not the 24 % of the amplitude.
    h.ratio(150);
    h.angle(40);
    EXPECT_EQ(h.caption("Label1"), "ΑΝΑΚΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ % = 4.57");
}

TEST_F(Lesson, EnergyAtStartUpAndBackToTheAmplitude) {
    Harness fresh;
    fresh.program.setoption(Program::Option::energy, true);
    // The option is set before start, so the start-up captions already show energy.
    fresh.start();
    const Powers p = powers(30, 1.5);
    EXPECT_EQ(fresh.caption("Label1"), "Reflected energy % = " + number(100 * p.R));
    EXPECT_EQ(fresh.caption("Label2"), "Refracted energy % = " + number(100 * p.T));
    fresh.program.setoption(Program::Option::energy, false);
    // The amplitude read-outs follow 100·rs at 30° and n = 1.5: rs = (0.866 − 1.414) / (0.866 +
    // 1.414) = -0.2404, and 100·(1 + rs) = 75.96.
    EXPECT_EQ(fresh.caption("Label1"), "Reflected= -24.04");
    EXPECT_EQ(fresh.caption("Label2"), "Refracted= 75.96");
}

TEST_F(Lesson, EnergyEveryRayDividesInTheInkOfItsShare) {
    option(Program::Option::energy);
    h.ratio(150);
    h.angle(40);
    std::vector<Op> refracted;
    std::vector<Op> reflected;
    for (const Op& op : sincecls(h)) {
        // Lines ending at y 0 are refracted; coloured lines ending elsewhere are gathered as
        // reflected.
        if (op.y2 == 0) refracted.push_back(op);
        if (op.colour && op.y2 != 0) reflected.push_back(op);
    }
    ASSERT_EQ(refracted.size(), 10U);
    ASSERT_EQ(reflected.size(), 10U);
    // Dark where most of the energy goes, faint but there where 4.6 % does.
    const auto darkness = [](const Op& op, platform::Colour medium) {
        return (platform::red(medium) - platform::red(*op.colour) + platform::green(medium) -
                platform::green(*op.colour) + platform::blue(medium) - platform::blue(*op.colour)) /
               3.0;
    };
    const double strong = darkness(refracted.front(), optics::lowermedium);
    const double faint = darkness(reflected.front(), optics::uppermedium);
    // The refracted share at 40° is 95.43 %, so its rays are drawn far darker than the reflected
    // 4.57 %.
    EXPECT_GT(strong, 200);
    EXPECT_GT(faint, 25);
    EXPECT_LT(faint, 60);

    // Without the option, 60° at ratio 67 snaps to the critical angle and all the energy reflects,
    // so no line may reach y 0.
    h.ratio(67);
    h.angle(60);
    for (const Op& op : sincecls(h)) EXPECT_NE(op.y2, 0) << "no energy goes down";
}

TEST_F(Lesson, ContinuousTheTrainGoesOnWhereTheTablesEnd) {
    // By then the hundred fronts have all left the picture.
    h.tick(3000);
    // Counts lines in either front colour that overlap the picture's width and the band between
    // half height and the top.
    const auto inside = [&](const std::vector<Op>& lines) {
        const float width = h.state().worldwidth;
        const float top = h.state().worldheight;
        return std::count_if(lines.begin(), lines.end(), [&](const Op& op) {
            const bool front = ofcolour(op, rgb(200, 10, 55)) || ofcolour(op, rgb(200, 10, 0));
            return front && std::max(op.x1, op.x2) > 0 && std::min(op.x1, op.x2) < width &&
                   std::max(op.y1, op.y2) > top / 2 && std::min(op.y1, op.y2) < top;
        });
    };
    // Without the option, no front is left in that band after 3000 ticks.
    EXPECT_EQ(inside(laststep(h)), 0);
    option(Program::Option::continuous);
    const auto lines = laststep(h);
    EXPECT_GE(inside(lines), 3);
    // Trails in the colours of the media, and the boundary drawn again last.
    for (const Op& op : lines) {
        ASSERT_TRUE(op.colour);
        const bool front = ofcolour(op, rgb(200, 10, 55)) || ofcolour(op, rgb(200, 10, 0)) ||
                           ofcolour(op, rgb(0, 0, 255)) || ofcolour(op, rgb(255, 0, 0)) ||
                           ofcolour(op, rgb(200, 100, 255));
        const bool medium = ofcolour(op, optics::uppermedium) || ofcolour(op, optics::lowermedium);
        EXPECT_TRUE(front || medium || ofcolour(op, rgb(0, 0, 0)));
    }
    // The boundary must be the last line: black, horizontal and at half the world height.
    const Op& boundary = lines.back();
    EXPECT_TRUE(ofcolour(boundary, rgb(0, 0, 0)));
    EXPECT_EQ(boundary.y1, boundary.y2);
    EXPECT_FLOAT_EQ(boundary.y1, h.state().worldheight / 2);
}

TEST_F(Lesson, ContinuousTheFirstFrontsAreTheTrainsOwn) {
    // A second harness without the option starts at the same tick as h and provides the finite
    // train's fronts at each step.
    Harness train;
    train.start();
    option(Program::Option::continuous);
    for (int step = 0; step < 60; ++step) {
        const auto fronts = [](const std::vector<Op>& lines) {
            std::vector<std::vector<float>> out;
            for (const Op& op : lines) {
                if (ofcolour(op, rgb(200, 10, 55)) || ofcolour(op, rgb(200, 10, 0))) {
                    out.push_back({op.x1, op.y1, op.x2, op.y2});
                }
            }
            // The fronts are sorted so that binary_search can look for each endless front among
            // the train's own.
            std::sort(out.begin(), out.end());
            return out;
        };
        const auto endless = fronts(laststep(h));
        const auto own = fronts(laststep(train));
        // The train draws fronts far above the picture too; every one the
        // endless train draws is one of its own.
        for (const auto& front : endless) {
            EXPECT_TRUE(std::binary_search(own.begin(), own.end(), front)) << "step " << step;
        }
        // The endless train must draw some front at every one of the 60 steps.
        EXPECT_FALSE(endless.empty());
    }
}

TEST_F(Lesson, RealMediaComputeWithTheirExactIndices) {
    h.program.setmedia(optics::glass, optics::air);
    // Exact indices give 1 / 1.5 = 0.667, shown as 0.67, and a critical angle of asin(1 / 1.5) =
    // 41.81°, where the bar's 67 alone would give 42.07°.
    EXPECT_EQ(h.caption("Label4"), "n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 0.67");
    EXPECT_EQ(h.caption("Label5"), "Critical Angle=41.81");
    EXPECT_EQ(h.state().speed2, 1.5);
    EXPECT_EQ(h.toolkit.scrollbar("n1overn2").value(), 67);
    h.angle(40);
    // After an angle change the same 41.81 appears in the other caption form.
    EXPECT_EQ(h.caption("Label5"), "ΚΡΙΣΙΜΗ ΓΩΝΙΑ= 41.81");
    // At 41 degrees the exact media are still below their critical angle.
    h.angle(41);
    EXPECT_EQ(h.slider(), 41);
    EXPECT_EQ(h.program.media(), (optics::MediaPair{optics::glass, optics::air}));

    // The bar moved: its own value again, whatever it was moved to.
    h.ratio(68);
    h.ratio(67);
    EXPECT_EQ(h.caption("Label5"), "Critical Angle=42.07");
    EXPECT_FALSE(h.program.media());
}

TEST_F(Lesson, RealMediaShowOnABarThatAlreadyHoldsTheirValue) {
    // The bar already holds 67 when the media are set, yet the caption must still change to the
    // exact value.
    h.ratio(67);
    EXPECT_EQ(h.caption("Label5"), "Critical Angle=42.07");
    h.program.setmedia(optics::glass, optics::air);
    EXPECT_EQ(h.caption("Label5"), "Critical Angle=41.81");
    // Air over diamond gives a ratio of 2.42, so the bar reads 242. With a ratio above 1 there is
    // no critical angle, and Label5 is hidden.
    h.program.setmedia(optics::air, optics::diamond);
    EXPECT_EQ(h.toolkit.scrollbar("n1overn2").value(), 242);
    EXPECT_FALSE(h.visible("Label5"));
    EXPECT_EQ(h.state().speed2, 1 / 2.42);
}

}  // namespace
