#pragma once

#include <string>
#include <string_view>

namespace platform {

// Patterns "0" and "0.00": halves away from zero, "-" before negatives, never
// "-0", and decimalmark in place of the point.
std::string Format(double x, std::string_view pattern, std::string_view decimalmark = ".");

}  // namespace platform
