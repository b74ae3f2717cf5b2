#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace detail {

// Steps along the major axis one pixel at a time, sampling the line at each
// pixel's centre; plots a run of width pixels across it.
template <typename Plot>
void walk(double a1, double b1, double a2, double b2, int limit, int width, Plot plot) {
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const double slope = a2 > a1 ? (b2 - b1) / (a2 - a1) : 0;
    const int first = std::max(static_cast<int>(std::floor(a1)), 0);
    const int last = std::min(static_cast<int>(std::floor(a2)), limit - 1);
    // The run covers the pixels whose centres lie within width / 2 of the line.
    const double before = width / 2.0 - 0.5;
    for (int a = first; a <= last; ++a) {
        const double centre = std::clamp(a + 0.5, a1, a2);
        const int b = static_cast<int>(std::floor(b1 + (centre - a1) * slope - before));
        for (int k = 0; k < width; ++k) {
            plot(a, b + k);
        }
    }
}

}  // namespace detail

// The pixels of an aliased line in pixel coordinates (pixel (i, j) covers
// [i, i+1) x [j, j+1)), width pixels thick across its major axis: calls
// plot(x, y) for each one inside a target of columns x rows, in order along
// the line. The caller clips far-away ends first; non-finite ends plot nothing.
template <typename Plot>
void walkline(int columns, int rows, double x1, double y1, double x2, double y2, int width,
              Plot plot) {
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) {
        return;
    }
    // This only keeps the loops bounded.
    constexpr double reach = 1 << 20;
    if (std::fabs(x1) > reach || std::fabs(y1) > reach || std::fabs(x2) > reach ||
        std::fabs(y2) > reach) {
        return;
    }
    const auto inside = [&](int x, int y) {
        if (x >= 0 && x < columns && y >= 0 && y < rows) plot(x, y);
    };
    if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) {
        detail::walk(x1, y1, x2, y2, columns, width, inside);
    } else {
        detail::walk(y1, x1, y2, x2, rows, width, [&](int y, int x) { inside(x, y); });
    }
}

}  // namespace platform
