#pragma once

#include <vector>

#include "huygens/construction.h"

namespace huygens {

// An arrowhead on a ray: where, and the direction of travel as a unit vector.
struct Arrow {
    Point at;
    Point direction;

    bool operator==(const Arrow&) const = default;
};

// One on each ray the ray diagram draws: ten incident rays meeting the
// boundary from the middle of the window to the right, the first `refracted`
// of them going on into the lower medium and the next `reflected` back up.
std::vector<Arrow> diagramarrows(double worldwidth, double worldheight, double thetai,
                                 double thetat, int refracted, int reflected);

}  // namespace huygens
