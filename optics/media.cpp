/*
 * Lists the four media and eight common pairs and converts a pair's index quotient to a whole
 * number of hundredths on the ratio bar. MediaSwap swaps upper and lower by remembering its last
 * swap. seen must be told of each ratio change made elsewhere, so that a stale memory is dropped.
 */
#include "optics/media.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace optics {

namespace {

// pairfor returns the first of these whose rounded ratio matches, so the order decides between
// pairs with equal ratios.
constexpr std::array pairs{
    MediaPair{air, water},   MediaPair{air, glass},     MediaPair{air, diamond},
    MediaPair{water, glass}, MediaPair{glass, water},   MediaPair{water, air},
    MediaPair{glass, air},   MediaPair{diamond, glass},
};

}  // namespace

std::span<const Medium> media() {
    static constexpr std::array all{air, water, glass, diamond};
    return all;
}

std::optional<Medium> mediumnamed(std::string_view key) {
    for (const Medium& medium : media()) {
        if (medium.key == key) return medium;
    }
    return std::nullopt;
}

std::span<const MediaPair> mediapairs() {
    return pairs;
}

// 1.33 / 1.00 rounds to 133. Results outside the range are clamped to lowest or highest.
int ratiovalue(double ratio, int lowest, int highest) {
    // Hundredths of quotients such as 1.33 / 1.00 lie a rounding error off
    // the whole number they mean; halves are never that close.
    const long hundredths = std::lround(ratio * 100);
    return static_cast<int>(std::clamp<long>(hundredths, lowest, highest));
}

int ratiovalue(const MediaPair& pair, int lowest, int highest) {
    return ratiovalue(pair.lower.index / pair.upper.index, lowest, highest);
}

std::optional<std::size_t> pairfor(int n1overn2, int lowest, int highest) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (ratiovalue(pairs[i], lowest, highest) == n1overn2) return i;
    }
    return std::nullopt;
}

// Swapping back returns the exact earlier value, not a rounded reciprocal. Otherwise a known pair
// is reversed, or the ratio inverted: 133 gives 100/133 ≈ 0.752, so 75.
int MediaSwap::swapped(int n1overn2) {
    int to = 0;
    if (last && last->to == n1overn2) {
        to = last->from;
    } else if (const auto pair = pairfor(n1overn2, lowest, highest)) {
        const MediaPair& p = pairs[*pair];
        to = ratiovalue(MediaPair{p.lower, p.upper}, lowest, highest);
    } else {
        to = ratiovalue(100.0 / n1overn2, lowest, highest);
    }
    last = Last{n1overn2, to};
    return to;
}

// Once the ratio moves away from the last swap's result, swapping back no longer applies.
void MediaSwap::seen(int n1overn2) {
    if (last && last->to != n1overn2) last.reset();
}

}  // namespace optics
