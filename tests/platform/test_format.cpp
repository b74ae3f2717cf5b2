/*
 * Checks platform::Format and decimalmarkof. Format writes a double by a pattern of zeros with a
 * given decimal mark, rounds halves away from zero and drops the sign of a result that rounds to
 * zero. decimalmarkof gives a locale name's mark, or nothing for a name it does not know as
 * written.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/format.h"

namespace {

// The zeros after the point in pattern set the places kept, mark is the decimal mark written, and
// text is the exact string expected.
struct Case {
    double x;
    const char* pattern;
    const char* mark;
    const char* text;
};

TEST(Format, Patterns) {
    // F-suffixed inputs are floats widened to double, so 1.55F arrives as about 1.5499999 and
    // still gives 1.55. As a double, -0.005 lies just past the half, so unlike 1.005 it rounds
    // away to -0.01. For 9.995000000000001 the carry adds a digit and gives 10.00.
    const Case cases[] = {
        {24.0408, "0.00", ".", "24.04"},
        {75.9592, "0.00", ",", "75,96"},
        {1.5F, "0.00", ".", "1.50"},
        {1.55F, "0.00", ".", "1.55"},
        {0.67F, "0.00", ",", "0,67"},
        {-24.0408, "0.00", ".", "-24.04"},
        {100, "0.00", ".", "100.00"},
        {30, "0", ".", "30"},
        {41.999, "0", ".", "42"},
        {36.869, "0", ",", "37"},
        {0.4, "0", ".", "0"},
        // Halves go away from zero.
        {0.125, "0.00", ".", "0.13"},
        {-0.125, "0.00", ".", "-0.13"},
        {2.5, "0", ".", "3"},
        {-2.5, "0", ".", "-3"},
        {9.995000000000001, "0.00", ".", "10.00"},
        // Just under a half stays down: 1.005 is 1.00499999999999989... in binary.
        {1.005, "0.00", ".", "1.00"},
        // What rounds to zero carries no minus sign.
        {-0.0, "0.00", ".", "0.00"},
        {-1e-14, "0.00", ".", "0.00"},
        {-0.004, "0.00", ".", "0.00"},
        {-0.4, "0", ".", "0"},
        {-0.005, "0.00", ".", "-0.01"},
        {1.633123935319537e16, "0", ".", "16331239353195370"},
    };
    // Several rows share a pattern, so each failure names both the input and the pattern.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Format(c.x, c.pattern, c.mark), c.text) << c.x << " " << c.pattern;
    }
}

TEST(Format, DefaultMarkIsAPoint) {
    EXPECT_EQ(platform::Format(24.0408, "0.00"), "24.04");
}

// The mark is a string rather than a character because ar_EG's mark takes more than one byte in
// UTF-8.
TEST(Format, DecimalMarkOfALocale) {
    const struct {
        const char* locale;
        std::optional<std::string> mark;
    } cases[] = {
        {"el_GR", ","},
        {"de_DE", ","},
        {"en_US", "."},
        {"C", "."},
        {"ar_EG", "\u066b"},
        // Known only as written: language and territory, nothing more or less.
        {"", std::nullopt},
        {"el", std::nullopt},
        {"el_GR.UTF-8", std::nullopt},
        {"el-GR", std::nullopt},
        {"xx_YY", std::nullopt},
        {"el_GR de_DE", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::decimalmarkof(c.locale), c.mark) << '"' << c.locale << '"';
    }
}

}  // namespace
