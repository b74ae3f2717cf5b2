#include "optics/fresnel.h"

#include <algorithm>
#include <cmath>

#include "optics/formulas.h"

namespace optics {

namespace {

double degrees(double radians) {
    return radians * 180 / pivalue();
}

Polarisation partly(double r, double t) {
    const double R = r * r;
    return {.r = r,
            .t = t,
            .R = R,
            .T = 1 - R,
            .phase = r < 0 ? 180.0 : 0.0,
            .rsize = std::abs(r),
            .tsize = std::abs(t)};
}

// With the refracted cosine imaginary, r = (x - iy)/(x + iy) and
// t = t0/(x + iy): the reflected wave keeps all the power, its phase runs
// from 0 at the critical angle to 180 at grazing incidence, and t falls from
// its value at the critical angle to 0 there.
Polarisation totally(double y, double x, double t0) {
    return {.R = 1,
            .T = 0,
            .phase = 2 * degrees(std::atan2(y, x)),
            .rsize = 1,
            .tsize = t0 / std::hypot(x, y)};
}

}  // namespace

double exactratio(int n1overn2) {
    return n1overn2 / 100.0;
}

std::optional<double> criticaldegrees(double n) {
    if (!(n < 1)) {
        return std::nullopt;
    }
    return degrees(std::asin(n));
}

FresnelValues fresnelat(double theta1, double n) {
    FresnelValues v{.n = n,
                    .theta1 = theta1,
                    .brewster = degrees(std::atan(n)),
                    .critical = criticaldegrees(n)};
    const double pi = pivalue();
    const double s1 = std::sin(radians(theta1, pi));
    // Through the complement, so that 90 degrees has a cosine of exactly 0.
    const double c1 = std::sin(radians(90 - theta1, pi));

    if (n == 1) {
        // One medium: nothing to reflect at any angle, grazing included.
        v.theta2 = theta1;
        v.s = partly(0, 1);
        v.p = partly(0, 1);
        return v;
    }
    if (v.critical && theta1 > *v.critical) {
        // Clamped: just past the critical angle rounding may leave it below 0.
        const double k = std::sqrt(std::max(0.0, s1 * s1 - n * n));
        v.s = totally(k, c1, 2 * c1);
        v.p = totally(k, n * n * c1, 2 * n * c1);
        return v;
    }
    // At the critical angle itself the refracted wave grazes the boundary,
    // whatever the rounding of sin(theta1) / n says.
    const bool grazing = v.critical && theta1 == *v.critical;
    const double s2 = grazing ? 1 : std::min(1.0, s1 / n);
    const double c2 = grazing ? 0 : std::sqrt(1 - s2 * s2);
    v.theta2 = grazing ? 90 : degrees(std::asin(s2));
    v.s = partly((c1 - n * c2) / (c1 + n * c2), 2 * c1 / (c1 + n * c2));
    v.p = partly((n * c1 - c2) / (n * c1 + c2), 2 * c1 / (n * c1 + c2));
    return v;
}

}  // namespace optics
