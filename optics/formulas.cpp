/*
 * Formulas of ray optics in single or double precision. They convert the ratio bar's value to
 * speeds, find the critical and refraction angles, fill a State's wave geometry for the drawing,
 * and compute s-polarised amplitude coefficients. wavekinematics needs thetai and the speeds set
 * first, and fresnelcoefficients reads the thetat it leaves.
 */
#include "optics/formulas.h"

#include <cmath>

namespace optics {

double pivalue() {
    return 4 * std::atan(1.0);
}

double radians(double deg, double pi) {
    return deg * pi / 180;
}

// An 800 × 600 screen gives a sum of 1400, so the world is about 857.1 × 642.9.
WorldSize worldsize(double screenwidth, double screenheight) {
    const double sum = screenwidth + screenheight;
    return {static_cast<float>(screenwidth * 1500 / sum),
            static_cast<float>(screenheight * 1500 / sum)};
}

float indexratio(int n1overn2) {
    return static_cast<float>(n1overn2) / 100.0F;
}

double speedfromratio(int n1overn2, int speed1) {
    // Bar value 133 gives 1.33f, so speed1 = 300 becomes about 225.6, rounded through float.
    return static_cast<float>(static_cast<float>(speed1) / indexratio(n1overn2));
}

double refractsine(const State& state) {
    return std::sin(state.thetai) * state.speed2 / state.speed1;
}

std::optional<double> criticalangle(const State& state) {
    // Written as a negation so that NaN speeds also return none.
    if (!(state.speed2 / state.speed1 > 1)) {
        return std::nullopt;
    }
    const double q = state.speed1 / state.speed2;
    // Equal to asin(q) for 0 < q < 1.
    return std::atan(q / std::sqrt(1 - q * q)) * 180 / state.pi;
}

double refractionangle(double s) {
    return std::atan(s / std::sqrt(1 - s * s));
}

void wavekinematics(State& state, double s) {
    // At or past grazing, vspeed1 and vspacing1 keep their earlier values.
    if (s >= 1) {
        state.thetat = state.pi / 2;
    } else {
        state.thetat = refractionangle(s);
        state.vspeed1 = state.speed1 / std::cos(state.thetai);
        state.vspacing1 = state.wavelength1 / std::cos(state.thetai);
    }
    state.tani = std::tan(state.thetai);
    state.tant = std::tan(state.thetat);
}

Fresnel fresnelcoefficients(const State& state) {
    const double sum = std::sin(state.thetai + state.thetat);
    const double rs = -std::sin(state.thetai - state.thetat) / sum;
    double ts = 2 * std::sin(state.thetat) * std::cos(state.thetai) / sum;
    // Applied only when the upper medium is the slower one.
    if (state.speed1 / state.speed2 < 1) {
        ts = 2 - ts;
    }
    return {rs, ts};
}

}  // namespace optics
