#pragma once

#include <optional>

namespace platform {

struct Segment {
    double x1, y1, x2, y2;
};

// Pixel coordinates, y down: left < right, top < bottom.
struct Bounds {
    double left, top, right, bottom;
};

// The visible piece of s inside box, in the same direction as s; nullopt if
// none, or if any value is not finite. Cut points are worked out from the end
// nearer the cut, so that an end in view keeps its precision however far away
// the other end lies.
std::optional<Segment> clipsegment(const Segment& s, const Bounds& box);

}  // namespace platform
