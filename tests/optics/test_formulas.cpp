/*
 * Checks the ray-optics formulas on a State that at() builds with speed1 1, wavelength1 100 and
 * speed2 derived from the bar's ratio. Most tests compute the refracted sine, pass it to
 * wavekinematics, which fills thetat, the tangents and the vertical speed and spacing, and then
 * read fresnelcoefficients from the filled State. Alongside these sit the single-precision speed,
 * the world size for common screens and the critical angle, which exists only when the lower
 * medium is faster.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "optics/formulas.h"

namespace {

using optics::State;

// The ratio only reaches the state through speed2, so a ratio of 150 gives speed2 = 1/1.5 in
// single precision.
State at(double degrees, int ratio) {
    State s;
    s.pi = optics::pivalue();
    s.speed1 = 1;
    s.wavelength1 = 100;
    s.speed2 = optics::speedfromratio(ratio, s.speed1);
    s.thetai = optics::radians(degrees, s.pi);
    return s;
}

double deg(double radians) {
    return radians * 180 / optics::pivalue();
}

// For a ratio of 150, the float nearest 2/3, widened to double, is 0.6666666865…, which is not the
// double 2.0/3.0.
TEST(Speed, RoundedToSinglePrecision) {
    struct Case {
        int ratio;
        double speed2;
    };
    for (const auto& c : {Case{150, 0.6666666865348816}, Case{50, 2}, Case{100, 1},
                          Case{300, static_cast<float>(1.0F / 3.0F)}}) {
        EXPECT_EQ(optics::speedfromratio(c.ratio, 1), c.speed2) << c.ratio;
    }
    EXPECT_NE(optics::speedfromratio(150, 1), 2.0 / 3.0);
}

TEST(WorldSize, KeepsAspectAndSum) {
    struct Case {
        int w, h;
        float width, height;
    };
    for (const auto& c :
         {Case{640, 480, 857.1428833F, 642.8571167F}, Case{1024, 768, 857.1428833F, 642.8571167F},
          Case{1280, 1024, 833.3333130F, 666.6666870F}, Case{1920, 1080, 960, 540},
          Case{1366, 768, 960.1687012F, 539.8312988F}}) {
        // Pixel sizes are passed in twips at 15 per pixel. The world keeps the screen's aspect
        // with width + height = 1500; for 4:3 that is 1500·4/7 ≈ 857.14 by 642.86.
        const auto world = optics::worldsize(c.w * 15.0, c.h * 15.0);
        EXPECT_EQ(world.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(world.height, c.height) << c.w << "x" << c.h;
    }
}

TEST(CriticalAngle, OnlyWhenLowerMediumIsFaster) {
    struct Case {
        int ratio;
        double degrees;
    };
    // The critical angle is asin(ratio/100); for example, asin(0.67) ≈ 42.07° and asin(0.5) = 30°.
    for (const auto& c : {Case{50, 30.00}, Case{67, 42.07}, Case{90, 64.16}, Case{99, 81.89}}) {
        const auto angle = optics::criticalangle(at(30, c.ratio));
        ASSERT_TRUE(angle) << c.ratio;
        EXPECT_NEAR(*angle, c.degrees, 0.005) << c.ratio;
    }
    for (int ratio : {100, 101, 150, 300}) {
        EXPECT_FALSE(optics::criticalangle(at(30, ratio))) << ratio;
    }
}

TEST(Fresnel, KnownAngles) {
    struct Case {
        double degrees;
        int ratio;
        double thetatdeg, rs, ts;
    };
    for (const auto& c :
         {Case{30, 150, 19.4712, -0.240408, 0.759592}, Case{20, 50, 43.1602, 0.440788, 0.559212},
          Case{1, 150, 0.666, -0.200041, 0.799959}, Case{40, 67, 73.6, 0.6042, 0.3958}}) {
        State s = at(c.degrees, c.ratio);
        // In every case |rs| + ts = 1. For n = 1.5, rs is negative and ts = 1 + rs, while for
        // ratio 50 ts is the mirrored 1 − rs.
        optics::wavekinematics(s, optics::refractsine(s));
        const auto f = optics::fresnelcoefficients(s);
        EXPECT_NEAR(deg(s.thetat), c.thetatdeg, 0.05) << c.degrees << " " << c.ratio;
        EXPECT_NEAR(f.rs, c.rs, 5e-5) << c.degrees << " " << c.ratio;
        EXPECT_NEAR(f.ts, c.ts, 5e-5) << c.degrees << " " << c.ratio;
        EXPECT_NEAR(std::fabs(f.rs) + f.ts, 1, 1e-12);
    }
}

// For ratio 50 the returned ts of 0.559212 equals 2 minus 1 + rs, that is 2 − 1.440788.
TEST(Fresnel, MirroredOnlyWhenLowerMediumIsFaster) {
    State s = at(20, 50);
    optics::wavekinematics(s, optics::refractsine(s));
    const auto mirrored = optics::fresnelcoefficients(s);
    EXPECT_NEAR(2 - mirrored.ts, 1.440788, 5e-6);
}

TEST(Fresnel, EqualMediaPassEverything) {
    for (int degrees = 1; degrees <= 89; ++degrees) {
        State s = at(degrees, 100);
        optics::wavekinematics(s, optics::refractsine(s));
        const auto f = optics::fresnelcoefficients(s);
        EXPECT_LT(std::fabs(f.rs), 1e-13) << degrees;
        EXPECT_NEAR(f.ts, 1, 1e-13) << degrees;
    }
}

TEST(Fresnel, GrazingWithFasterLowerMedium) {
    State s = at(60, 67);
    // Passing a sine of exactly 1 must set thetat to exactly pi/2, where nothing is transmitted.
    optics::wavekinematics(s, 1.0);
    EXPECT_EQ(s.thetat, s.pi / 2);
    const auto f = optics::fresnelcoefficients(s);
    EXPECT_NEAR(f.rs, 1, 1e-12);
    EXPECT_NEAR(f.ts, 0, 1e-12);
}

TEST(Fresnel, SteepIncidenceIntoDenseMedium) {
    State s = at(89, 300);
    optics::wavekinematics(s, optics::refractsine(s));
    EXPECT_NEAR(optics::fresnelcoefficients(s).ts, 0.012265, 5e-6);
}

TEST(Kinematics, StartUpValues) {
    State s = at(30, 150);
    const double sine = optics::refractsine(s);
    // The sine is sin 30° × speed2 = 0.5 × 0.6666667 in float, about 0.33333334. Then tant =
    // tan(asin(1/3)) ≈ 0.35355, and vspeed1 = 1/cos 30° and vspacing1 = 100/cos 30° ≈ 115.47.
    EXPECT_NEAR(sine, 0.33333334, 1e-8);
    optics::wavekinematics(s, sine);
    EXPECT_NEAR(s.tani, 0.5773503, 1e-7);
    EXPECT_NEAR(s.tant, 0.3535534, 1e-7);
    EXPECT_NEAR(s.vspeed1, 1.1547005, 1e-7);
    EXPECT_NEAR(s.vspacing1, 115.4700538, 1e-7);
}

TEST(Kinematics, GrazingFormKeepsVerticalSpeedAndSpacing) {
    State s = at(90, 150);
    s.vspeed1 = 7;
    s.vspacing1 = 8;
    // At 90° the grazing form must leave the preset vertical speed and spacing as they are and
    // keep tani finite.
    optics::wavekinematics(s, 1.5);
    EXPECT_EQ(s.vspeed1, 7);
    EXPECT_EQ(s.vspacing1, 8);
    EXPECT_NEAR(s.tant, 1.633123935319537e16, 1e3);
    EXPECT_TRUE(std::isfinite(s.tani));
}

}  // namespace
