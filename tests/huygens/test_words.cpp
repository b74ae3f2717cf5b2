/*
 * Checks the Greek words the Huygens construction shows: a line with the speed and wavelength
 * ratios, one line per medium when the ratio matches a pair in the media list, and a description
 * that names A′B′ and θ₂ or says that no tangent exists. Ratios are in hundredths of n₂/n₁, so 150
 * means 1.50 and gives v₂/v₁ = 1/1.50 ≈ 0.67.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "huygens/construction.h"
#include "huygens/words.h"
#include "optics/formulas.h"
#include "optics/media.h"

namespace {

TEST(Words, SpeedsAndWavelengthsOfEachMedium) {
    struct Case {
        int ratio;
        std::optional<std::size_t> pair;  // in the media list
        const char* mark;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {150,
         1,
         ".",
         {"v₂/v₁ = 0.67 · λ₂/λ₁ = 0.67", "αέρας: v = 299792 km/s, λ₁ = 500 nm",
          "γυαλί: v = 199862 km/s, λ₂ = 333 nm"}},
        {75,
         5,
         ",",
         {"v₂/v₁ = 1,33 · λ₂/λ₁ = 1,33", "νερό: v = 225408 km/s, λ₁ = 500 nm",
          "αέρας: v = 299792 km/s, λ₂ = 665 nm"}},
        {242,
         2,
         ".",
         {"v₂/v₁ = 0.41 · λ₂/λ₁ = 0.41", "αέρας: v = 299792 km/s, λ₁ = 500 nm",
          "διαμάντι: v = 123881 km/s, λ₂ = 207 nm"}},
        // No pair of the list gives it: the ratios alone.
        {140, std::nullopt, ".", {"v₂/v₁ = 0.71 · λ₂/λ₁ = 0.71"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // The pair index is checked before the words, so a change in the order of the media list
        // fails here first.
        const auto pair = optics::pairfor(c.ratio, 50, 300);
        ASSERT_EQ(pair, c.pair);
        // With no matching pair, numbers gets nullopt and writes the ratio line alone, as the 140
        // case expects.
        const std::optional<optics::MediaPair> media =
            pair ? std::optional(optics::mediapairs()[*pair]) : std::nullopt;
        EXPECT_EQ(huygens::numbers(1, optics::speedfromratio(c.ratio, 1), media, c.mark), c.lines);
    }
}

TEST(Words, DescriptionSaysWhetherATangentExists) {
    const huygens::Frame frame = huygens::framefor(857.1428833, 642.8571167);
    const double forty = 40 * std::numbers::pi / 180;
    // At 40° and n₂/n₁ = 1.50, sin θ₂ = 0.643 / 1.5 = 0.429, so θ₂ = 25.4°, which the comma mark
    // writes as 25,4°.
    const auto refracting = huygens::construct(forty, 1, optics::speedfromratio(150, 1), frame);
    const std::string text = huygens::description(refracting, ",");
    EXPECT_NE(text.find("θ₁ = 40,0°"), std::string::npos) << text;
    EXPECT_NE(text.find("v₂/v₁ = 0,67"), std::string::npos) << text;
    EXPECT_NE(text.find("A′B′"), std::string::npos) << text;
    EXPECT_NE(text.find("θ₂ = 25,4°"), std::string::npos) << text;

    // With n₂/n₁ = 0.50, sin θ₂ would be 0.643 / 0.5 = 1.29, which is above 1, so there is no
    // refracted ray and the text must hold no θ₂ at all.
    const auto total = huygens::construct(forty, 1, optics::speedfromratio(50, 1), frame);
    const std::string none = huygens::description(total, ".");
    EXPECT_NE(none.find("καμία εφαπτομένη"), std::string::npos) << none;
    EXPECT_EQ(none.find("θ₂"), std::string::npos) << none;
}

}  // namespace
