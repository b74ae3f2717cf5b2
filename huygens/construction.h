#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "optics/state.h"

namespace huygens {

// World units of the drawing window: x to the right, y up.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

// Where the figure stands: A on the boundary and the fixed length |AB′|, so
// the figure keeps its size at every angle and has a limit at grazing
// incidence.
struct Frame {
    double ax = 0;
    double boundary = 0;  // the boundary's y
    double span = 0;      // |AB′|
};

// A at the middle of the boundary, small enough that every wavelet stays inside the window.
Frame framefor(double worldwidth, double worldheight);

// The textbook figure at the moment B reaches the boundary: front AB of the
// incident wave with A on the boundary; B′ where B meets the boundary;
// A′ where the tangent from B′ touches A's wavelet in the lower medium, so
// A′B′ is the refracted front. The reflected front is built the same way in
// the upper medium and touches A's wavelet there at `reflected`.
struct Construction {
    double theta1 = 0;             // radians
    std::optional<double> theta2;  // none when no tangent exists
    double v1 = 0;
    double v2 = 0;
    Point a, b, b1;
    double r = 0;  // A's wavelet in the lower medium
    std::optional<Point> a1;
    Point reflected;
    double duration = 0;  // B's time to B′

    bool operator==(const Construction&) const = default;
};

Construction construct(double theta1, double v1, double v2, const Frame& frame);
// With the program's speeds, in its drawing window.
Construction construct(double theta1, const optics::State& state);

// The figure part-way: at time t after A was reached, 0 to the construction's duration.
struct Stage {
    double t = 0;
    Point reach;             // where the incident front meets the boundary
    Point top;               // B on its way to B′
    double lowerradius = 0;  // A's wavelets
    double upperradius = 0;
    std::optional<Point> refracted;  // where the refracted front touches A's wavelet
    Point reflected;                 // the same for the reflected front
    struct Wavelet {
        Point centre;
        double lower = 0;  // radii, 0 before the front reaches the centre
        double upper = 0;
    };
    std::vector<Wavelet> wavelets;  // from points between A and B′
};

Stage stageat(const Construction& c, double t, int intermediate);

// Where the waves' incident front k meets the boundary now, in world x, k
// from 1, the train's first, and whether the picture draws it; none for a
// front past the train's last.
struct Hit {
    double x = 0;
    bool drawn = true;
};
using Hits = std::function<std::optional<Hit>(int k)>;

// How far the figure has grown while the waves run, 0 to its duration: B
// travels to B′ with a drawn incident front, the front's boundary point going
// from A to B′. It follows the train's first front, then after the whole
// figure has stood for some steps the next front to reach A; nothing before
// the first reaches A, and the whole figure for a front the picture no
// longer draws. along: how far a front moves along the boundary in a step.
double grownwith(const Construction& c, const Hits& hit, double along);

// "huygens theta1=40 theta2=25.3740536 v1=1 ..." with angles in degrees and
// "none" where the construction has no tangent.
std::string traceline(const Construction& c);

}  // namespace huygens
