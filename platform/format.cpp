#include "platform/format.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

int decimalsof(std::string_view pattern) {
    const auto point = pattern.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

// True when the exact binary value of x lies exactly halfway between two
// results of the pattern: printf would round such a half to even.
bool exacthalf(double x, int decimals) {
    const double scale = std::pow(10.0, decimals + 1);
    const double scaled = x * scale;
    return std::fma(x, scale, -scaled) == 0 && std::fmod(scaled, 10.0) == 5;
}

}  // namespace

std::string Format(double x, std::string_view pattern, std::string_view decimalmark) {
    if (!std::isfinite(x)) {
        return std::isnan(x) ? "NaN" : (x < 0 ? "-Inf" : "Inf");
    }
    const int decimals = decimalsof(pattern);
    double magnitude = std::fabs(x);
    if (exacthalf(magnitude, decimals)) {
        // Nudge a half up to the next double so it rounds away from zero.
        magnitude = std::nextafter(magnitude, HUGE_VAL);
    }
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, magnitude);
    std::string digits(buffer.data(), static_cast<std::size_t>(length));

    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    std::string result = (std::signbit(x) && !zero) ? "-" : "";
    const auto point = digits.find('.');
    if (point == std::string::npos) {
        return result + digits;
    }
    return result + digits.substr(0, point) + std::string(decimalmark) + digits.substr(point + 1);
}

}  // namespace platform
