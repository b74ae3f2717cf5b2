/*
 * Works out text sizes: roughextent guesses a line's extent from its character count, and
 * windowtext and picturetext turn a screen or picture height into a font size whose capitals take
 * a set share of it.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cmath>

namespace platform {

Extent roughextent(std::string_view text, double pixels) {
    // Characters, not bytes: a Greek letter is two bytes of UTF-8.
    double characters = 0;
    for (const char c : text) {
        // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "αβ", four bytes,
        // counts two characters.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    return {0.6 * pixels * characters, 1.2 * pixels};
}

double windowtext(double screenheight) {
    constexpr double eightpoints = 8.0 * 96 / 72;
    // Example: 1080 lines gives round(0.015 × 1080 / 0.729) = round(22.2) = 22 pixels, above the
    // 10.67 pixels of eight points.
    return std::max(eightpoints, std::round(0.015 * screenheight / capitals));
}

double picturetext(const View& view) {
    // A screen of 0 means the picture is the screen, so the picture's own height stands in.
    const double screen = view.screen > 0 ? view.screen : view.height;
    return std::max(windowtext(screen), std::round(0.03 * view.height / capitals));
}

}  // namespace platform
