#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "huygens/construction.h"
#include "language/said.h"
#include "optics/media.h"

namespace huygens {

// The controls window's lines: the ratio of the speeds and of the
// wavelengths, and with real media each one's speed and the wavelength in it
// for 500 nm in the upper one.
std::vector<std::string> numbers(double v1, double v2,
                                 const std::optional<optics::MediaPair>& media,
                                 std::string_view decimalmark,
                                 const language::Translate& translate = language::untranslated);

// What a screen reader adds to the picture's description while the figure is
// shown; in a mystery without v₂/v₁, while θ₂ is to be predicted without θ₂.
std::string description(const Construction& c, std::string_view decimalmark,
                        const language::Translate& translate = language::untranslated,
                        bool mystery = false, bool predicting = false);

}  // namespace huygens
