/*
 * Encodes a hidden medium as four base-36 characters and decodes them back. A code is either the
 * bar's value or a thousand plus a media pair's index. An affine map modulo a prime scrambles it
 * into three digits, and a weighted check digit follows. unhide reverses each step, refusing any
 * text that fails the check or decodes to no bar value and no pair.
 */
#include "mystery/hidden.h"

#include <array>
#include <cstdint>

#include "app/program.h"

namespace mystery {

namespace {

// A code for each medium: the bar's values as they are, a pair of media
// above a thousand. Scrambled by an affine map modulo a prime under 36³.
constexpr std::int64_t prime = 46649;
constexpr std::int64_t factor = 7919;
constexpr std::int64_t offset = 4177;
constexpr std::int64_t pairs = 1000;
constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";

// Extended Euclid: x tracks the coefficient of a, so the result is a's inverse modulo m, moved
// into 0 to m − 1.
constexpr std::int64_t inverse(std::int64_t a, std::int64_t m) {
    std::int64_t old = a % m;
    std::int64_t now = m;
    std::int64_t x = 1;
    std::int64_t y = 0;
    while (now != 0) {
        const std::int64_t q = old / now;
        old -= q * now;
        x -= q * y;
        std::swap(old, now);
        std::swap(x, y);
    }
    return (x % m + m) % m;
}

constexpr std::int64_t unfactor = inverse(factor, prime);
static_assert(factor * unfactor % prime == 1);

int check(const std::array<int, 3>& d) {
    // Weights prime to 36: any one character mistyped changes it.
    return (d[0] + 5 * d[1] + 7 * d[2] + 11) % 36;
}

std::optional<std::size_t> indexof(const optics::Medium& medium) {
    const auto all = optics::media();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == medium) return i;
    }
    return std::nullopt;
}

}  // namespace

std::string hide(const Hidden& hidden) {
    std::int64_t code = hidden.bar;
    if (hidden.media) {
        const std::size_t count = optics::media().size();
        // With the four media shown, pair codes run from 1000 (air over air) to 1015.
        code = pairs + static_cast<std::int64_t>(indexof(hidden.media->upper).value_or(0) * count +
                                                 indexof(hidden.media->lower).value_or(0));
    }
    // Bar 150 gives 150 × 7919 + 4177 = 1192027, whose remainder modulo the prime is 25802. The
    // digits are 26, 32 and 19, and the check is 330 mod 36 = 6, so the text is "qwj6".
    std::int64_t y = (code * factor + offset) % prime;
    std::array<int, 3> d{};
    // The lowest base-36 digit comes first, and since y is below 36³, three digits always suffice.
    for (int& each : d) {
        each = static_cast<int>(y % 36);
        y /= 36;
    }
    std::string text;
    for (const int each : d) text += digits[static_cast<std::size_t>(each)];
    return text + digits[static_cast<std::size_t>(check(d))];
}

std::optional<Hidden> unhide(std::string_view text) {
    if (text.size() != 4) return std::nullopt;
    std::array<int, 4> d{};
    for (std::size_t i = 0; i < d.size(); ++i) {
        const auto at = digits.find(text[i]);
        if (at == std::string_view::npos) return std::nullopt;
        d.at(i) = static_cast<int>(at);
    }
    if (check({d[0], d[1], d[2]}) != d[3]) return std::nullopt;
    const std::int64_t y = d[0] + 36 * d[1] + 36 * 36 * d[2];
    // Three digits can reach 46655, above every value the map produces.
    if (y >= prime) return std::nullopt;
    // Subtract the offset and multiply by the factor's inverse, keeping the remainder
    // non-negative.
    const std::int64_t code = ((y - offset) % prime + prime) % prime * unfactor % prime;
    constexpr auto range = app::Program::ratiorange;
    if (code >= range.min && code <= range.max) return Hidden{static_cast<int>(code), std::nullopt};
    const auto all = optics::media();
    const auto count = static_cast<std::int64_t>(all.size());
    // Codes between the bar's range and 1000, or past the last pair, were never written.
    if (code >= pairs && code < pairs + count * count) {
        const auto upper = static_cast<std::size_t>((code - pairs) / count);
        const auto lower = static_cast<std::size_t>((code - pairs) % count);
        const optics::MediaPair media{all[upper], all[lower]};
        return Hidden{optics::ratiovalue(media, range.min, range.max), media};
    }
    return std::nullopt;
}

}  // namespace mystery
