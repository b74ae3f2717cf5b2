/*
 * Samples the Fresnel coefficients for the graph. A sorted list of incidence angles, every quarter
 * degree plus the special angles, is evaluated by optics::fresnelat, and the mode chooses which up
 * to four series are kept. rangeof picks the matching y axis.
 */
#include "fresnel/curves.h"

#include <algorithm>
#include <cmath>

#include "optics/fresnel.h"

namespace fresnel {

namespace {

constexpr double step = 0.25;
// Either side of Brewster's angle, where r_p changes sign: far enough for the
// sign to be sure, near enough to draw the phase's jump upright.
constexpr double aside = 1e-9;

std::vector<double> anglesfor(double n) {
    std::vector<double> angles;
    // The test i * step <= 90 keeps 90 itself: i runs from 0 to 360, giving 361 points.
    for (int i = 0; i * step <= 90; ++i) {
        angles.push_back(i * step);
    }
    const double brewster = optics::fresnelat(0, n).brewster;
    angles.push_back(brewster - aside);
    angles.push_back(brewster + aside);
    // The critical angle is added only when one exists for this n.
    if (const auto critical = optics::criticaldegrees(n)) {
        angles.push_back(*critical);
    }
    std::sort(angles.begin(), angles.end());
    return angles;
}

}  // namespace

bool magnitudes(double n) {
    return n < 1;
}

Curves curvesof(Mode mode, double n) {
    Curves curves;
    for (const double angle : anglesfor(n)) {
        const auto v = optics::fresnelat(angle, n);
        std::array<double, 4> y{};
        switch (mode) {
            case Mode::amplitude:
                // Below n = 1 the sizes are drawn, because r and t can be complex there; otherwise
                // the optional real values are read directly.
                y = magnitudes(n) ? std::array{v.s.rsize, v.p.rsize, v.s.tsize, v.p.tsize}
                                  : std::array{*v.s.r, *v.p.r, *v.s.t, *v.p.t};
                break;
            case Mode::energy:
                y = {100 * v.s.R, 100 * v.p.R, 100 * v.s.T, 100 * v.p.T};
                break;
            case Mode::phase:
                y = {v.s.phase, v.p.phase};
                break;
        }
        const std::size_t count = mode == Mode::phase ? 2 : 4;
        for (std::size_t i = 0; i < count; ++i) {
            curves.lines.at(i).push_back({angle, y.at(i)});
        }
    }
    return curves;
}

Range rangeof(Mode mode, double n) {
    switch (mode) {
        case Mode::amplitude: {
            if (!magnitudes(n)) {
                return {-1, 2, 0.5};
            }
            // Clear of t_p's peak, so that the peak shows.
            const double top = 2 / n + 0.1;
            // For example, n = 0.8 gives top 2.6, rounded up to the next half, 3, with ticks every
            // 0.5; n = 0.5 gives 4.1, over 3, so the top is 5 with whole ticks.
            return top <= 3 ? Range{0, std::ceil(2 * top) / 2, 0.5} : Range{0, std::ceil(top), 1};
        }
        case Mode::energy:
            return {0, 100, 20};
        case Mode::phase:
            return {0, 180, 30};
    }
    return {0, 1, 1};
}

}  // namespace fresnel
