#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/words.h"

namespace optics {

struct Medium {
    std::string_view name;  // in the program's own language; a translation's "optics" context
    double index;
    std::string_view key;  // in scripts and set-ups

    bool operator==(const Medium& other) const { return key == other.key; }
};

inline constexpr Medium air{platform::translatable("optics", "αέρας"), 1.00, "air"};
inline constexpr Medium water{platform::translatable("optics", "νερό"), 1.33, "water"};
inline constexpr Medium glass{platform::translatable("optics", "γυαλί"), 1.50, "glass"};
inline constexpr Medium diamond{platform::translatable("optics", "διαμάντι"), 2.42, "diamond"};

// Every medium, in the order of their indices.
std::span<const Medium> media();
// The medium of that key, if there is one.
std::optional<Medium> mediumnamed(std::string_view key);

// Upper medium over lower medium.
struct MediaPair {
    Medium upper;
    Medium lower;

    bool operator==(const MediaPair&) const = default;
    // n2/n1, exactly.
    double ratio() const { return lower.index / upper.index; }
};

// The pairs a lesson usually needs, in the order offered.
std::span<const MediaPair> mediapairs();

// The index-ratio scroll bar's value (n2/n1 times 100) nearest to ratio, kept
// from lowest to highest.
int ratiovalue(double ratio, int lowest, int highest);
int ratiovalue(const MediaPair& pair, int lowest, int highest);

// Which of mediapairs() gives that scroll-bar value, if any.
std::optional<std::size_t> pairfor(int n1overn2, int lowest, int highest);

// The swap of upper and lower medium. A pair from the list becomes its
// reverse pair; any other ratio r becomes 1/r, rounded and kept in range.
// A swap straight back returns the value before the first, even where
// rounding or the range would not.
class MediaSwap {
public:
    MediaSwap(int lowest, int highest) : lowest(lowest), highest(highest) {}
    // The value after swapping the media of n1overn2.
    int swapped(int n1overn2);
    // The scroll bar now holds n1overn2, by whatever means: a value other
    // than the last swap's makes the next swap a fresh one.
    void seen(int n1overn2);

private:
    struct Last {
        int from;
        int to;
    };
    int lowest;
    int highest;
    std::optional<Last> last;
};

}  // namespace optics
