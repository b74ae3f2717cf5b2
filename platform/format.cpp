#include "platform/format.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

int decimalsof(std::string_view pattern) {
    const auto point = pattern.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

// Adds one unit in the last place of a string of decimal digits.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string Format(double x, std::string_view pattern, std::string_view decimalmark) {
    if (!std::isfinite(x)) {
        return std::isnan(x) ? "NaN" : (x < 0 ? "-Inf" : "Inf");
    }
    const int decimals = decimalsof(pattern);
    // Enough places to hold the exact binary value of every double that can
    // round to a visible digit, so a half is recognised as a half.
    constexpr int exactplaces = 1100;
    std::string text(exactplaces + 400, '\0');
    const int length =
        std::snprintf(text.data(), text.size(), "%.*f", exactplaces, std::fabs(x));
    text.resize(static_cast<std::size_t>(length));

    const auto point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
    if (text[point + 1 + decimals] >= '5') {
        increment(digits);
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    const auto intlength = digits.size() - static_cast<std::size_t>(decimals);

    std::string result = (std::signbit(x) && !zero) ? "-" : "";
    result += digits.substr(0, intlength);
    if (decimals > 0) {
        result += decimalmark;
        result += digits.substr(intlength);
    }
    return result;
}

}  // namespace platform
