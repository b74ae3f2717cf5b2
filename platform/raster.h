#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace detail {

// A line's steps along its major axis, one pixel at a time, sampled at each
// pixel's centre: at step a, a run of width pixels across from run(a).
struct Steps {
    Steps(double a1, double b1, double a2, double b2, int limit, int width) {
        if (a1 > a2) {
            std::swap(a1, a2);
            std::swap(b1, b2);
        }
        from = a1;
        to = a2;
        start = b1;
        slope = a2 > a1 ? (b2 - b1) / (a2 - a1) : 0;
        first = std::max(static_cast<int>(std::floor(a1)), 0);
        last = std::min(static_cast<int>(std::floor(a2)), limit - 1);
        // The run covers the pixels whose centres lie within width / 2 of the line.
        before = width / 2.0 - 0.5;
    }
    int run(int a) const {
        const double centre = std::clamp(a + 0.5, from, to);
        return static_cast<int>(std::floor(start + (centre - from) * slope - before));
    }
    double from, to, start, slope, before;
    int first, last;
};

template <typename Plot>
void walk(double a1, double b1, double a2, double b2, int limit, int width, Plot plot) {
    const Steps steps(a1, b1, a2, b2, limit, width);
    for (int a = steps.first; a <= steps.last; ++a) {
        const int b = steps.run(a);
        for (int k = 0; k < width; ++k) {
            plot(a, b + k);
        }
    }
}

inline bool walkable(double x1, double y1, double x2, double y2) {
    // The bound only keeps the loops bounded.
    constexpr double reach = 1 << 20;
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2) &&
           std::fabs(x1) <= reach && std::fabs(y1) <= reach && std::fabs(x2) <= reach &&
           std::fabs(y2) <= reach;
}

}  // namespace detail

// A box of pixels: left and top in, right and bottom out.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

// The pixels of an aliased line in pixel coordinates (pixel (i, j) covers
// [i, i+1) x [j, j+1)), width pixels thick across its major axis: calls
// plot(x, y) for each one inside a target of columns x rows, in order along
// the line. The caller clips far-away ends first; non-finite ends plot nothing.
template <typename Plot>
void walkline(int columns, int rows, double x1, double y1, double x2, double y2, int width,
              Plot plot) {
    if (!detail::walkable(x1, y1, x2, y2)) return;
    const auto inside = [&](int x, int y) {
        if (x >= 0 && x < columns && y >= 0 && y < rows) plot(x, y);
    };
    if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) {
        detail::walk(x1, y1, x2, y2, columns, width, inside);
    } else {
        detail::walk(y1, x1, y2, x2, rows, width, [&](int y, int x) { inside(x, y); });
    }
}

// A box holding every pixel walkline plots for that line, found without
// walking it: the smallest one where the line's runs across lie inside the
// target, a little larger where they leave it; empty where nothing is plotted.
inline PixelBox linebox(int columns, int rows, double x1, double y1, double x2, double y2,
                        int width) {
    if (!detail::walkable(x1, y1, x2, y2)) return {};
    const bool across = std::fabs(x2 - x1) >= std::fabs(y2 - y1);
    const detail::Steps steps = across ? detail::Steps(x1, y1, x2, y2, columns, width)
                                       : detail::Steps(y1, x1, y2, x2, rows, width);
    if (steps.first > steps.last) return {};
    // Runs move one way only along a straight line.
    const int one = steps.run(steps.first);
    const int other = steps.run(steps.last);
    const int low = std::max(std::min(one, other), 0);
    const int high = std::min(std::max(one, other) + width, across ? rows : columns);
    if (low >= high) return {};
    return across ? PixelBox{steps.first, low, steps.last + 1, high}
                  : PixelBox{low, steps.first, high, steps.last + 1};
}

}  // namespace platform
