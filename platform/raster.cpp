/*
 * Draws an aliased line into a pixel buffer, storing pixel at each point walkline yields, indexed
 * through the row stride.
 */
#include "platform/raster.h"

namespace platform {

void rasterline(const Pixels& target, double x1, double y1, double x2, double y2,
                std::uint32_t pixel, int width) {
    walkline(target.width, target.height, x1, y1, x2, y2, width,
             [&](int x, int y) { target.bits[y * target.stride + x] = pixel; });
}

}  // namespace platform
