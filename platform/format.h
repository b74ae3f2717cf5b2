#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Patterns "0" and "0.00": halves away from zero, "-" before negatives, never
// "-0", and decimalmark in place of the point.
std::string Format(double x, std::string_view pattern, std::string_view decimalmark = ".");

// The decimal mark of a locale named as language and territory ("el_GR",
// "en_US") or "C"; none for a name the desktop toolkit would not know as written.
std::optional<std::string> decimalmarkof(std::string_view locale);

}  // namespace platform
