/*
 * Packs colours with red in the low byte, green next and blue above it. For example, rgb(255, 128,
 * 0) is 33023.
 */
#pragma once

#include <cstdint>

namespace platform {

// r + 256 * g + 65536 * b, each component 0 to 255.
using Colour = std::uint32_t;

// Nothing is clamped, so each component must already be 0 to 255.
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>(r) + 256U * static_cast<Colour>(g) + 65536U * static_cast<Colour>(b);
}
constexpr int red(Colour c) {
    return static_cast<int>(c & 0xFFU);
}
constexpr int green(Colour c) {
    return static_cast<int>((c >> 8U) & 0xFFU);
}
constexpr int blue(Colour c) {
    return static_cast<int>((c >> 16U) & 0xFFU);
}

}  // namespace platform
