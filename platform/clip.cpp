#include "platform/clip.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct Point {
    double x, y;
};

enum class Edge { none, left, top, right, bottom };

// Where the segment a-b meets the line x = at (or y = at when vertical is
// false). Measured from the end nearer that line: the far end may be 1e17
// away, and interpolating from it would lose the near end's digits.
Point cut(Point a, Point b, double at, bool vertical) {
    const double da = vertical ? std::abs(at - a.x) : std::abs(at - a.y);
    const double db = vertical ? std::abs(at - b.x) : std::abs(at - b.y);
    if (db < da) std::swap(a, b);
    if (vertical) {
        const double f = (at - a.x) / (b.x - a.x);
        return {at, a.y + f * (b.y - a.y)};
    }
    const double f = (at - a.y) / (b.y - a.y);
    return {a.x + f * (b.x - a.x), at};
}

Point cutat(Point a, Point b, Edge edge, const Bounds& box) {
    Point p{};
    switch (edge) {
        case Edge::left:
            p = cut(a, b, box.left, true);
            break;
        case Edge::right:
            p = cut(a, b, box.right, true);
            break;
        case Edge::top:
            p = cut(a, b, box.top, false);
            break;
        case Edge::bottom:
            p = cut(a, b, box.bottom, false);
            break;
        case Edge::none:
            return a;
    }
    // Rounding may put the free coordinate a hair outside the box.
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

}  // namespace

std::optional<Segment> clipsegment(const Segment& s, const Bounds& box) {
    for (double v : {s.x1, s.y1, s.x2, s.y2}) {
        if (!std::isfinite(v)) return std::nullopt;
    }
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;

    // Liang-Barsky: the segment is s1 + t (s2 - s1), 0 <= t <= 1; each edge
    // narrows the range of t that lies inside.
    struct Bound {
        double p, q;
        Edge edge;
    };
    const Bound bounds[] = {{-dx, s.x1 - box.left, Edge::left},
                            {dx, box.right - s.x1, Edge::right},
                            {-dy, s.y1 - box.top, Edge::top},
                            {dy, box.bottom - s.y1, Edge::bottom}};
    double t0 = 0;
    double t1 = 1;
    Edge enter = Edge::none;
    Edge leave = Edge::none;
    for (const Bound& b : bounds) {
        if (b.p == 0) {
            if (b.q < 0) return std::nullopt;
            continue;
        }
        const double t = b.q / b.p;
        if (b.p < 0) {
            if (t > t1) return std::nullopt;
            if (t > t0) {
                t0 = t;
                enter = b.edge;
            }
        } else {
            if (t < t0) return std::nullopt;
            if (t < t1) {
                t1 = t;
                leave = b.edge;
            }
        }
    }
    const Point a{s.x1, s.y1};
    const Point b{s.x2, s.y2};
    const Point from = cutat(a, b, enter, box);
    const Point to = cutat(b, a, leave, box);
    return Segment{from.x, from.y, to.x, to.y};
}

}  // namespace platform
