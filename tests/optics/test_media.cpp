/*
 * Checks the optics media-pair table and the MediaSwap helper over a ratio bar whose values are
 * hundredths between 50 and 300. Each pair has a ratio that rounds to one bar value, and pairfor
 * finds the pair's index from that value. MediaSwap turns a value into its reciprocal. It also
 * remembers the value that a swap started from, so swapping back restores the start even where
 * plain rounding would drift.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optics/media.h"

namespace {

// The bar's range in hundredths: 50 is a ratio of 0.50 and 300 is 3.00.
constexpr int lowest = 50;
constexpr int highest = 300;

// Builds the "upper→lower" label that the cases list, from the two media names.
std::string name(const optics::MediaPair& pair) {
    return std::string(pair.upper.name) + "→" + std::string(pair.lower.name);
}

TEST(Media, EachPairGivesItsRoundedRatioAndIsFoundByIt) {
    struct Case {
        const char* pair;
        int value;
    };
    // The cases must follow the order of mediapairs(), because index i is also what pairfor has to
    // return.
    const Case cases[] = {{"αέρας→νερό", 133}, {"αέρας→γυαλί", 150},  {"αέρας→διαμάντι", 242},
                          {"νερό→γυαλί", 113}, {"γυαλί→νερό", 89},    {"νερό→αέρας", 75},
                          {"γυαλί→αέρας", 67}, {"διαμάντι→γυαλί", 62}};
    const auto pairs = optics::mediapairs();
    ASSERT_EQ(pairs.size(), std::size(cases));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(name(pairs[i]), cases[i].pair);
        EXPECT_EQ(optics::ratiovalue(pairs[i], lowest, highest), cases[i].value) << cases[i].pair;
        EXPECT_EQ(optics::pairfor(cases[i].value, lowest, highest), i) << cases[i].pair;
    }
    // Values beside a pair's value (132, 134, 149, 151), both range ends and 161 (glass over
    // diamond, the reverse of no listed pair) find nothing.
    for (const int other : {50, 100, 132, 134, 149, 151, 161, 300}) {
        EXPECT_EQ(optics::pairfor(other, lowest, highest), std::nullopt) << other;
    }
}

TEST(Media, RatioRoundsToHundredthsWithinTheRange) {
    struct Case {
        double ratio;
        int value;
    };
    // Worked cases: 1/1.33 ≈ 0.752 gives 75. 1.504 gives 150 and 1.506 gives 151, so values round
    // to the nearest hundredth. 0.2 clamps up to 50 and 7.0 clamps down to 300.
    const Case cases[] = {{1.0 / 1.33, 75}, {1.33, 133}, {0.004 + 1.5, 150}, {0.006 + 1.5, 151},
                          {0.2, 50},        {0.504, 50}, {3.004, 300},       {7.0, 300}};
    for (const Case& c : cases) {
        EXPECT_EQ(optics::ratiovalue(c.ratio, lowest, highest), c.value) << c.ratio;
    }
}

// Swaps one after another from a start value, with the values the scroll
// bar is seen holding in between.
struct Swaps {
    const char* what;
    int start;
    std::vector<int> swaps;  // the value after each swap
};

// Each run reports the start as seen, then reports each swap's result as seen, as the bar would.
// For example, 67 swaps to 150 by its pair, although 1/0.67 ≈ 1.4925 would round to 149.
TEST(Media, SwapAndSwapBack) {
    const Swaps runs[] = {
        {"a pair to its reverse pair and back", 150, {67, 150, 67}},
        {"1/0.67 would round to 1.49", 67, {150, 67}},
        {"1/1.13 would round to 0.88", 113, {89, 113}},
        {"1/0.89 would round to 1.12", 89, {113, 89}},
        {"water and air", 133, {75, 133}},
        {"glass over diamond is in no pair", 62, {161, 62}},
        {"diamond over air is out of range", 242, {50, 242, 50}},
        {"one third is out of range", 300, {50, 300}},
        {"a ratio in no pair", 137, {73, 137}},
        {"equal media", 100, {100, 100}},
        {"the lowest ratio", 50, {200, 50}},
    };
    for (const Swaps& run : runs) {
        // A fresh MediaSwap per run, so no run inherits another's remembered start.
        optics::MediaSwap swap(lowest, highest);
        int value = run.start;
        swap.seen(value);
        for (const int expected : run.swaps) {
            value = swap.swapped(value);
            swap.seen(value);
            EXPECT_EQ(value, expected) << run.what;
        }
    }
}

// Seeing any value other than the swap's result forgets the start. Afterwards 50 swaps to 1/0.50 =
// 2.00, giving 200 rather than 300.
TEST(Media, AChangeBetweenSwapsStartsAfresh) {
    optics::MediaSwap swap(lowest, highest);
    ASSERT_EQ(swap.swapped(300), 50);
    swap.seen(50);
    // Moved away and back: the swap no longer remembers where 0.50 came from.
    swap.seen(51);
    swap.seen(50);
    EXPECT_EQ(swap.swapped(50), 200);
}

}  // namespace
