#pragma once

#include <optional>

#include "optics/state.h"

namespace optics {

struct WorldSize {
    float width;
    float height;
};

struct Fresnel {
    double rs;
    double ts;
};

// 4 * atan(1): the double nearest to pi.
double pivalue();

// deg * pi / 180, the product first.
double radians(double deg, double pi);

// The world keeps the screen's aspect ratio and width + height = 1500.
WorldSize worldsize(double screenwidth, double screenheight);

// n2/n1: the index-ratio scroll bar's value / 100, in single precision.
float indexratio(int n1overn2);

// speed1 / (n1overn2 / 100), ratio and quotient rounded to single precision.
double speedfromratio(int n1overn2, int speed1);

// Snell's law: sin(thetai) * speed2 / speed1.
double refractsine(const State& state);

// In degrees; only when the lower medium is the faster one.
std::optional<double> criticalangle(const State& state);

// atan(s / sqrt(1 - s^2)); only for 0 <= s < 1.
double refractionangle(double s);

// Normal form for s < 1 (thetat, vspeed1, vspacing1, tani, tant);
// grazing form otherwise (thetat = pi / 2, tani, tant; the rest kept).
void wavekinematics(State& state, double s);

// Amplitude coefficients of the s-polarised wave, ts mirrored to 2 - ts
// when the lower medium is the faster one.
Fresnel fresnelcoefficients(const State& state);

}  // namespace optics
