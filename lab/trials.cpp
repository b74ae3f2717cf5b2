/*
 * Builds recorded trials from the Fresnel values at an angle of incidence. It fits the measured
 * n2/n1 as the least-squares slope through the origin of sin θ₁ against sin θ₂.
 */
#include "lab/trials.h"

#include <cmath>
#include <numbers>

#include "optics/fresnel.h"

namespace lab {

double sine(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180);
}

Trial trialat(double theta1, double ratio) {
    const optics::FresnelValues v = optics::fresnelat(theta1, ratio);
    return {theta1, v.theta2, v.unpolarisedR(), v.unpolarisedT(), ratio};
}

Fit fitof(const std::vector<Trial>& trials) {
    Fit fit;
    double xy = 0;
    double xx = 0;
    for (const Trial& trial : trials) {
        if (!trial.theta2) continue;
        const double x = sine(*trial.theta2);
        xy += x * sine(trial.theta1);
        xx += x * x;
        ++fit.trials;
    }
    // If every trial is in total reflection, or each θ₂ is zero, xx stays 0 and slope stays empty.
    if (xx > 0) fit.slope = xy / xx;
    return fit;
}

}  // namespace lab
