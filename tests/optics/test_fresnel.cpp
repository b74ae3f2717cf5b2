/*
 * Checks fresnelat(theta1, n), which for an incidence angle in degrees and a ratio n returns the
 * refracted angle, the s and p amplitudes, their powers R and T, phases and magnitudes, and the
 * critical and Brewster angles. The refracted angle and the amplitudes are optionals that are
 * empty past the critical angle, while R, T, the phases and the magnitudes are always filled.
 * Hand-worked rows and the limiting cases of equal media, grazing incidence and the critical angle
 * come first. A grid over every fifth bar ratio then checks ranges and power balance, and the
 * magnitudes are compared with the complex Fresnel formulas on both sides of the critical angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "optics/formulas.h"
#include "optics/fresnel.h"

namespace {

using optics::fresnelat;
using optics::FresnelValues;

// Converts degrees with optics::pivalue so that it matches the angles the library itself uses.
double cosdeg(double degrees) {
    return std::cos(degrees * optics::pivalue() / 180);
}

// One hand-worked value: the ratio and the angle to call fresnelat with, and a getter that picks
// the field to compare.
struct Reference {
    const char* what;
    double n;
    double theta1;
    double (*value)(const FresnelValues&);
    double expected;
    double tolerance;  // half a unit in the last digit given
};

// Worked by hand from the formulas, to the digits given.
TEST(FresnelValues, ReferenceRows) {
    const double amplitude = 5e-5;
    const double percent = 5e-5;
    const double angle = 0.005;
    // The values can be traced by hand. For n = 1.5 at 30°, θ₂ = asin(0.5/1.5) ≈ 19.47° and
    // Brewster's angle is atan 1.5 ≈ 56.31°; at 0°, Rs = ((1 − 1.5)/2.5)² = 0.04. For n = 0.5, the
    // critical angle is asin 0.5 = 30° and Brewster's is atan 0.5 ≈ 26.57°. Captureless lambdas
    // convert to the function pointers, and a tolerance of 0 asks for an exact phase.
    const Reference rows[] = {
        {"theta2", 1.5, 30, [](const FresnelValues& v) { return *v.theta2; }, 19.47, angle},
        {"rs", 1.5, 30, [](const FresnelValues& v) { return *v.s.r; }, -0.2404, amplitude},
        {"rp", 1.5, 30, [](const FresnelValues& v) { return *v.p.r; }, 0.1589, amplitude},
        {"ts", 1.5, 30, [](const FresnelValues& v) { return *v.s.t; }, 0.7596, amplitude},
        {"tp", 1.5, 30, [](const FresnelValues& v) { return *v.p.t; }, 0.7726, amplitude},
        {"Rs", 1.5, 30, [](const FresnelValues& v) { return v.s.R; }, 0.0578, percent},
        {"Rp", 1.5, 30, [](const FresnelValues& v) { return v.p.R; }, 0.0252, percent},
        {"brewster", 1.5, 30, [](const FresnelValues& v) { return v.brewster; }, 56.31, angle},
        {"Rs at 0", 1.5, 0, [](const FresnelValues& v) { return v.s.R; }, 0.0400, percent},
        {"Rp at 0", 1.5, 0, [](const FresnelValues& v) { return v.p.R; }, 0.0400, percent},
        {"rs", 1 / 1.5, 30, [](const FresnelValues& v) { return *v.s.r; }, 0.3252, amplitude},
        {"ts", 1 / 1.5, 30, [](const FresnelValues& v) { return *v.s.t; }, 1.3252, amplitude},
        {"Ts", 1 / 1.5, 30, [](const FresnelValues& v) { return v.s.T; }, 0.8942, percent},
        {"phis", 1 / 1.5, 45, [](const FresnelValues& v) { return v.s.phase; }, 36.87, angle},
        {"phip", 1 / 1.5, 45, [](const FresnelValues& v) { return v.p.phase; }, 73.74, angle},
        {"phis", 1 / 1.5, 60, [](const FresnelValues& v) { return v.s.phase; }, 95.74, angle},
        {"phip", 1 / 1.5, 60, [](const FresnelValues& v) { return v.p.phase; }, 136.20, angle},
        {"critical", 0.5, 10, [](const FresnelValues& v) { return *v.critical; }, 30.00, angle},
        {"brewster", 0.5, 10, [](const FresnelValues& v) { return v.brewster; }, 26.57, angle},
        // A denser medium flips r_s at every angle, r_p only beyond Brewster's angle.
        {"phis", 1.5, 0, [](const FresnelValues& v) { return v.s.phase; }, 180, 0},
        {"phip", 1.5, 56, [](const FresnelValues& v) { return v.p.phase; }, 0, 0},
        {"phip", 1.5, 57, [](const FresnelValues& v) { return v.p.phase; }, 180, 0},
        // Unpolarised: the means of s and p.
        {"R", 1.5, 30, [](const FresnelValues& v) { return v.unpolarisedR(); }, 0.0415, percent},
        {"T", 1.5, 30, [](const FresnelValues& v) { return v.unpolarisedT(); }, 0.9585, percent},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(row.value(fresnelat(row.theta1, row.n)), row.expected, row.tolerance)
            << row.what << " at n = " << row.n << ", " << row.theta1 << " degrees";
    }
}

// Only n < 1 has a critical angle, so 1 and anything above it give none while 0.99 gives one.
TEST(FresnelValues, NoCriticalAngleUnlessTheLowerMediumIsLessDense) {
    for (const double n : {1.0, 1.01, 1.5, 3.0}) {
        EXPECT_FALSE(fresnelat(45, n).critical) << n;
    }
    EXPECT_TRUE(fresnelat(45, 0.99).critical);
}

// With n = 1 even 90° gives exact values, with no reflection, full transmission and θ₂ equal to
// θ₁.
TEST(FresnelValues, EqualMediaPassEverythingAtEveryAngle) {
    for (const double theta1 : {0.0, 30.0, 89.0, 90.0}) {
        const auto v = fresnelat(theta1, 1);
        for (const auto& wave : {v.s, v.p}) {
            EXPECT_EQ(*wave.r, 0) << theta1;
            EXPECT_EQ(*wave.t, 1) << theta1;
            EXPECT_EQ(wave.T, 1) << theta1;
            EXPECT_EQ(wave.phase, 0) << theta1;
        }
        EXPECT_EQ(*v.theta2, theta1);
    }
}

// At 90° onto a denser medium cos θ₁ = 0, so r = −1 exactly and no power passes.
TEST(FresnelValues, GrazingOnADenserMediumReflectsEverything) {
    for (const double n : {1.01, 1.5, 3.0}) {
        const auto v = fresnelat(90, n);
        EXPECT_EQ(*v.s.r, -1) << n;
        EXPECT_EQ(*v.p.r, -1) << n;
        EXPECT_EQ(*v.s.t, 0) << n;
        EXPECT_EQ(v.s.T, 0) << n;
        EXPECT_EQ(v.p.T, 0) << n;
    }
}

// The refracted wave grazes at the critical angle; past it, however little,
// the reflection is total, and the phase starts from 0.
TEST(FresnelValues, AtAndJustBeyondTheCriticalAngle) {
    // At the critical angle θ₂ = 90° and cos θ₂ = 0, so rs = c1/c1 = 1, ts = 2c1/c1 = 2 and tp =
    // 2c1/(n·c1) = 2/n.
    for (const double n : {0.5, 0.67, 1 / 1.5, 0.99}) {
        const double critical = *optics::criticaldegrees(n);
        const auto at = fresnelat(critical, n);
        EXPECT_EQ(*at.theta2, 90) << n;
        EXPECT_EQ(*at.s.r, 1) << n;
        EXPECT_EQ(*at.p.r, 1) << n;
        EXPECT_EQ(*at.s.t, 2) << n;
        EXPECT_NEAR(*at.p.t, 2 / n, 1e-12) << n;
        EXPECT_EQ(at.s.T, 0) << n;

        // nextafter gives the next double above the critical angle, toward 90. There the optionals
        // are empty, all power is reflected and the phases start near 0, reaching 180 only at
        // grazing.
        const auto beyond = fresnelat(std::nextafter(critical, 90.0), n);
        EXPECT_FALSE(beyond.theta2) << n;
        EXPECT_FALSE(beyond.s.r || beyond.s.t || beyond.p.r || beyond.p.t) << n;
        EXPECT_EQ(beyond.s.R, 1) << n;
        EXPECT_EQ(beyond.p.T, 0) << n;
        EXPECT_NEAR(beyond.s.phase, 0, 1e-3) << n;
        EXPECT_NEAR(beyond.p.phase, 0, 1e-3) << n;

        const auto grazing = fresnelat(90, n);
        EXPECT_EQ(grazing.s.phase, 180) << n;
        EXPECT_EQ(grazing.p.phase, 180) << n;
    }
}

// Over every ratio of the scroll bar and the whole range of angles, with the
// critical and Brewster's angles themselves: finite values in their ranges,
// and T = 1 - R equal to the transmitted power n c2/c1 t^2.
TEST(FresnelValues, PowerBalanceOnAGrid) {
    // Ratios from 50 to 300 in steps of 5 are turned into exact doubles. The angles run from 0° to
    // 90° by halves, plus Brewster's angle and, where there is one, the critical angle.
    for (int ratio = 50; ratio <= 300; ratio += 5) {
        const double n = optics::exactratio(ratio);
        std::vector<double> angles;
        for (int tenth = 0; tenth <= 900; tenth += 5) {
            angles.push_back(tenth / 10.0);
        }
        angles.push_back(fresnelat(0, n).brewster);
        if (const auto critical = optics::criticaldegrees(n)) {
            angles.push_back(*critical);
        }
        for (const double theta1 : angles) {
            const auto v = fresnelat(theta1, n);
            for (const auto& wave : {v.s, v.p}) {
                EXPECT_TRUE(wave.R >= 0 && wave.R <= 1) << ratio << " " << theta1;
                EXPECT_TRUE(wave.phase >= 0 && wave.phase <= 180) << ratio << " " << theta1;
                // An amplitude exists exactly when a refracted angle does.
                EXPECT_EQ(wave.r.has_value(), v.theta2.has_value());
                if (wave.r) {
                    EXPECT_TRUE(std::isfinite(*wave.r) && std::isfinite(*wave.t));
                }
            }
            const double c1 = cosdeg(theta1);
            // The balance divides by cos θ₁, which is nearly zero at 90°, and has nothing to check
            // where there is no refracted wave.
            if (!v.theta2 || theta1 == 90) {
                continue;
            }
            // For n = 1.5 at 30°, the factor is 1.5·cos 19.47°/cos 30° ≈ 1.633, and 1.633 ×
            // 0.7596² ≈ 0.9422 = 1 − Rs.
            const double factor = n * cosdeg(*v.theta2) / c1;
            EXPECT_NEAR(v.s.T, factor * *v.s.t * *v.s.t, 1e-9) << ratio << " " << theta1;
            EXPECT_NEAR(v.p.T, factor * *v.p.t * *v.p.t, 1e-9) << ratio << " " << theta1;
        }
    }
}

// |r| and |t| on both sides of the critical angle. Past it the refracted
// cosine is imaginary and the reflection total, yet t is not 0: the
// evanescent wave has an amplitude, |t_s| = 2 cos(theta1) / sqrt(1 - n^2).
TEST(FresnelValues, MagnitudesEitherSideOfTheCriticalAngle) {
    struct Row {
        double n, theta1, rs, rp, ts, tp;
    };
    // For n = 0.5 at 45°, |ts| = 2·cos 45°/√(1 − 0.25) ≈ 1.633. At 35°, n = 0.67 is still below
    // its 42.07° critical angle.
    const Row rows[] = {
        {0.67, 35, 0.4057, 0.0300, 1.4057, 1.5373},  // below the critical angle
        {0.67, 60, 1, 1, 1.3471, 1.1301},
        {0.67, 89, 1, 1, 0.0470, 0.0315},
        {0.5, 45, 1, 1, 1.6330, 1.3333},
        {1.5, 30, 0.2404, 0.1589, 0.7596, 0.7726},
    };
    for (const auto& row : rows) {
        const auto v = fresnelat(row.theta1, row.n);
        EXPECT_NEAR(v.s.rsize, row.rs, 5e-5) << row.n << " " << row.theta1;
        EXPECT_NEAR(v.p.rsize, row.rp, 5e-5) << row.n << " " << row.theta1;
        EXPECT_NEAR(v.s.tsize, row.ts, 5e-5) << row.n << " " << row.theta1;
        EXPECT_NEAR(v.p.tsize, row.tp, 5e-5) << row.n << " " << row.theta1;
    }

    // The same from the complex formulas over a grid, and no jump at the
    // critical angle: t_s = 2 and t_p = 2/n there from either side.
    for (const double n : {0.5, 0.67, 0.9, 0.99, 1.33, 3.0}) {
        for (int tenth = 0; tenth <= 900; tenth += 7) {
            const double theta1 = tenth / 10.0;
            const double s1 = std::sin(theta1 * optics::pivalue() / 180);
            const double c1 = cosdeg(theta1);
            const std::complex<double> c2 = std::sqrt(std::complex<double>(1 - s1 * s1 / (n * n)));
            const auto v = fresnelat(theta1, n);
            EXPECT_NEAR(v.s.rsize, std::abs((c1 - n * c2) / (c1 + n * c2)), 1e-9)
                << n << " " << theta1;
            EXPECT_NEAR(v.p.rsize, std::abs((n * c1 - c2) / (n * c1 + c2)), 1e-9)
                << n << " " << theta1;
            EXPECT_NEAR(v.s.tsize, std::abs(2 * c1 / (c1 + n * c2)), 1e-9) << n << " " << theta1;
            EXPECT_NEAR(v.p.tsize, std::abs(2 * c1 / (n * c1 + c2)), 1e-9) << n << " " << theta1;
        }
        // Just past the critical angle the magnitudes must equal the values at it, ts = 2 and tp =
        // 2/n, so nothing jumps.
        if (const auto critical = optics::criticaldegrees(n)) {
            const auto beyond = fresnelat(std::nextafter(*critical, 90.0), n);
            EXPECT_NEAR(beyond.s.tsize, 2, 1e-6) << n;
            EXPECT_NEAR(beyond.p.tsize, 2 / n, 1e-6) << n;
        }
    }
}

// exactratio(67) is exactly the double literal 0.67, while indexratio's result cast to double is
// not.
TEST(FresnelValues, RatioIsExactInDouble) {
    EXPECT_EQ(optics::exactratio(67), 0.67);
    EXPECT_NE(optics::exactratio(67), static_cast<double>(optics::indexratio(67)));
}

}  // namespace
