#include "huygens/construction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace huygens {

namespace {

// The whole figure stands at least this many steps before it grows again.
constexpr double reststeps = 4;

Point along(Point from, Point to, double fraction) {
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

std::string number(const std::optional<double>& value) {
    if (!value) return "none";
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.9g", *value);
    return buffer.data();
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace

Frame framefor(double worldwidth, double worldheight) {
    // A where the ray diagram's first ray meets the boundary, under the
    // normal the angle marks draw; a wavelet reaches at most |AB′| from A.
    const double span = 0.45 * std::min(worldwidth, worldheight);
    return {.ax = worldwidth / 2, .boundary = worldheight / 2, .span = span};
}

Construction construct(double theta1, double v1, double v2, const Frame& frame) {
    const double sine = std::sin(theta1);
    const double cosine = std::cos(theta1);
    const double travel = frame.span * sine;  // |BB′|
    Construction c{.theta1 = theta1, .v1 = v1, .v2 = v2};
    c.a = {frame.ax, frame.boundary};
    c.b1 = {frame.ax + frame.span, frame.boundary};
    // B travels along the incident direction (sin, -cos) to B′.
    c.b = {c.b1.x - travel * sine, c.b1.y + travel * cosine};
    c.duration = travel / v1;
    c.r = v2 * c.duration;
    c.reflected = {c.a.x + travel * sine, c.a.y + travel * cosine};
    // The critical angle as the program computes it lands within rounding of 1.
    constexpr double rounding = 1e-9;
    const double sine2 = c.r / frame.span;
    if (sine2 <= 1 + rounding) {
        const double theta2 = std::asin(std::min(sine2, 1.0));
        c.theta2 = theta2;
        c.a1 = Point{c.a.x + c.r * std::sin(theta2), c.a.y - c.r * std::cos(theta2)};
    }
    return c;
}

Construction construct(double theta1, const optics::State& state) {
    return construct(theta1, state.speed1, state.speed2,
                     framefor(state.worldwidth, state.worldheight));
}

Stage stageat(const Construction& c, double t, int intermediate) {
    const double fraction = c.duration > 0 ? std::clamp(t / c.duration, 0.0, 1.0) : 1.0;
    Stage s;
    s.t = fraction * c.duration;
    s.reach = along(c.a, c.b1, fraction);
    s.top = along(c.b, c.b1, fraction);
    s.lowerradius = c.r * fraction;
    s.upperradius = c.v1 * s.t;
    if (c.a1) s.refracted = along(c.a, *c.a1, fraction);
    s.reflected = along(c.a, c.reflected, fraction);
    for (int i = 1; i <= intermediate; ++i) {
        // The front reaches each point in turn, in proportion to its distance from A.
        const double share = static_cast<double>(i) / (intermediate + 1);
        const double since = std::max(0.0, s.t - share * c.duration);
        s.wavelets.push_back({along(c.a, c.b1, share), c.v2 * since, c.v1 * since});
    }
    return s;
}

double grownwith(const Construction& c, const Hits& hit, double along) {
    const std::optional<Hit> front = hit(1);
    const double span = c.b1.x - c.a.x;
    if (!front || front->x < c.a.x || !(span > 0)) return 0;
    const double first = front->x;
    // The fronts follow one another at one spacing along the boundary; the
    // one followed next lets the figure stand whole for the rest first.
    const std::optional<Hit> next = hit(2);
    const double spacing = next ? first - next->x : 0;
    int every = 1;
    if (spacing > 0) {
        every = std::max(1, static_cast<int>(std::ceil((span + reststeps * along) / spacing)));
    }
    // The last front so followed that has reached A, within the train.
    const int passed = spacing > 0 ? static_cast<int>(std::floor((first - c.a.x) / spacing)) : 0;
    int k = 1 + passed / every * every;
    std::optional<Hit> at = hit(k);
    while (k > 1 && (!at || at->x < c.a.x)) {
        k -= every;
        at = hit(k);
    }
    if (!at->drawn) return c.duration;
    const double share = std::clamp((at->x - c.a.x) / span, 0.0, 1.0);
    return share * c.duration;
}

std::string traceline(const Construction& c) {
    const auto x = [](const std::optional<Point>& p) {
        return p ? std::optional(p->x) : std::nullopt;
    };
    const auto y = [](const std::optional<Point>& p) {
        return p ? std::optional(p->y) : std::nullopt;
    };
    const std::optional<double> theta2 =
        c.theta2 ? std::optional(degrees(*c.theta2)) : std::nullopt;
    return "huygens theta1=" + number(degrees(c.theta1)) + " theta2=" + number(theta2) +
           " v1=" + number(c.v1) + " v2=" + number(c.v2) + " ax=" + number(c.a.x) +
           " ay=" + number(c.a.y) + " bx=" + number(c.b.x) + " by=" + number(c.b.y) +
           " b1x=" + number(c.b1.x) + " b1y=" + number(c.b1.y) + " r=" + number(c.r) +
           " a1x=" + number(x(c.a1)) + " a1y=" + number(y(c.a1));
}

}  // namespace huygens
