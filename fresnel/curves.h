#pragma once

#include <array>
#include <vector>

namespace fresnel {

enum class Mode { amplitude, energy, phase };

struct Point {
    double x;  // angle of incidence, degrees
    double y;
};

// r_s, r_p, t_s, t_p (amplitude); R_s, R_p, T_s, T_p in % (energy); the phase
// of r_s and r_p in degrees (phase: the last two are empty).
struct Curves {
    std::array<std::vector<Point>, 4> lines;
};

struct Range {
    double low;
    double high;
    double tick;  // between labelled ticks
};

// Whether the amplitude graph draws |r| and |t| rather than r and t: when a
// critical angle exists. Past it r and t are complex, and a graph of their
// sizes with the phase graph beside it reads the same on both sides.
bool magnitudes(double n);

// From 0 to 90 degrees for n = n2/n1; Brewster's and the critical angle are
// among the points.
Curves curvesof(Mode mode, double n);

// The labelled part of the y axis: amplitude from -1 to 2, or for |r| and |t|
// from 0 to above t_p's peak of 2/n at the critical angle; energy 0 to 100;
// phase 0 to 180. Never more than eleven ticks: closer labels do not fit a
// graph of a quarter screen.
Range rangeof(Mode mode, double n);

}  // namespace fresnel
