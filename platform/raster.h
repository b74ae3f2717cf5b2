#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// 32-bit pixels, row after row.
struct Pixels {
    std::uint32_t* bits;
    int width;
    int height;
    std::ptrdiff_t stride;  // pixels from one row to the next
};

// An aliased line in pixel coordinates (pixel (i, j) covers [i, i+1) x [j, j+1)),
// width pixels thick across its major axis. Pixels outside the target are
// skipped; the caller clips far-away ends first.
void rasterline(const Pixels& target, double x1, double y1, double x2, double y2,
                std::uint32_t pixel, int width);

}  // namespace platform
