#include "huygens/arrows.h"

#include <cmath>

namespace huygens {

std::vector<Arrow> diagramarrows(double worldwidth, double worldheight, double thetai,
                                 double thetat, int refracted, int reflected) {
    constexpr int rays = 10;
    // The diagram leaves out a ray whose far end it cannot place.
    constexpr double far = 100000;
    const double boundary = worldheight / 2;
    const double spacing = worldwidth / 50;
    // Far enough from the boundary to stay clear of the angle marks' arcs.
    const double distance = worldheight / 6;
    const double si = std::sin(thetai);
    const double ci = std::cos(thetai);
    const double reach = boundary * std::tan(thetai);
    std::vector<Arrow> arrows;
    for (int i = 0; i < rays; ++i) {
        const double x = worldwidth / 2 + i * spacing;
        if (!(x - reach < -far)) {
            arrows.push_back({{x - distance * si, boundary + distance * ci}, {si, -ci}});
        }
        if (i < refracted) {
            const double st = std::sin(thetat);
            const double ct = std::cos(thetat);
            arrows.push_back({{x + distance * st, boundary - distance * ct}, {st, -ct}});
        } else if (i < refracted + reflected && !(x + reach > far)) {
            arrows.push_back({{x + distance * si, boundary + distance * ci}, {si, ci}});
        }
    }
    return arrows;
}

}  // namespace huygens
