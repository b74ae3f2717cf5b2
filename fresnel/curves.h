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
// of r_s and r_p in degrees (phase: the last two are empty). In total
// reflection r is drawn at its magnitude 1 and t at 0.
struct Curves {
    std::array<std::vector<Point>, 4> lines;
};

struct Range {
    double low;
    double high;
    double tick;  // between labelled ticks
};

// From 0 to 90 degrees for n = n2/n1; Brewster's and the critical angle are
// among the points, and the drop of t past the critical angle is vertical.
Curves curvesof(Mode mode, double n);

// The y axis: amplitude from -1 to 2, or higher when n < 1 lifts t_p towards
// 2/n at the critical angle; energy 0 to 100; phase 0 to 180. Never more than
// eleven ticks: closer labels do not fit a graph of a quarter screen.
Range rangeof(Mode mode, double n);

}  // namespace fresnel
