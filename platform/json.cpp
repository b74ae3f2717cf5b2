/*
 * Builds JSON text by appending to one string as each call arrives. The `open` stack holds the
 * closer and a filled flag for every object or array not yet ended, so next() knows when a comma
 * is due. `afterkey` makes the value that follows key() take no comma of its own. quote() checks
 * every byte run with sequence() before copying it. The caller must put key() before each object
 * member and pair every object() or array() with end(); nothing here checks that.
 */
#include "platform/json.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// The length of the UTF-8 sequence at text[i], 0 where none starts there.
std::size_t sequence(std::string_view text, std::size_t i) {
    // Examples: "é" as C3 A9 gives 2; a lone 80, or C0 and C1, which could only start overlong
    // forms, give 0; F5 and above give 0.
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto continuation = [&](std::size_t k, unsigned char low, unsigned char high) {
        // A sequence cut short by the end of the text is not a sequence: 0.
        if (i + k >= text.size()) return false;
        const auto b = static_cast<unsigned char>(text[i + k]);
        return b >= low && b <= high;
    };
    if (byte < 0x80) return 1;
    if (byte >= 0xC2 && byte <= 0xDF) return continuation(1, 0x80, 0xBF) ? 2 : 0;
    if (byte >= 0xE0 && byte <= 0xEF) {
        // No overlong forms, no surrogates.
        const unsigned char low = byte == 0xE0 ? 0xA0 : 0x80;
        // After E0 the second byte must be A0 or more, or the form is overlong. After ED it must
        // be at most 9F, which keeps out the surrogates D800 to DFFF.
        const unsigned char high = byte == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        const unsigned char low = byte == 0xF0 ? 0x90 : 0x80;
        // F0 needs 90 or more against overlong forms, and F4 at most 8F, which stops at U+10FFFF.
        const unsigned char high = byte == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) &&
                       continuation(3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

}  // namespace

// The key already marked its container filled, so its value adds no comma and does not count
// again.
void Json::next() {
    if (afterkey) {
        afterkey = false;
        return;
    }
    if (!open.empty()) {
        if (open.back().filled) out += ',';
        open.back().filled = true;
    }
}

void Json::quote(std::string_view value) {
    out += '"';
    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        const std::size_t length = sequence(value, i);
        // One U+FFFD per bad byte, then the scan resumes at the next byte: E2 82 41 gives two
        // replacement characters, then "A".
        if (length == 0) {
            out += "\uFFFD";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04X",
                          static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped.data();
        } else {
            out.append(value.substr(i, length));
        }
        i += length;
    }
    out += '"';
}

Json& Json::null() {
    next();
    out += "null";
    return *this;
}

Json& Json::boolean(bool value) {
    next();
    out += value ? "true" : "false";
    return *this;
}

Json& Json::number(double value) {
    if (!std::isfinite(value)) return null();
    next();
    std::array<char, 32> digits{};
    // Enough digits to read back the same double; -0 is 0.
    std::snprintf(digits.data(), digits.size(), "%.17g", value + 0.0);
    out += digits.data();
    return *this;
}

Json& Json::string(std::string_view value) {
    next();
    quote(value);
    return *this;
}

Json& Json::object() {
    next();
    out += '{';
    open.push_back({'}', false});
    return *this;
}

Json& Json::array() {
    next();
    out += '[';
    open.push_back({']', false});
    return *this;
}

Json& Json::end() {
    // With nothing open there is nothing to close, and nothing is written.
    if (open.empty()) return *this;
    out += open.back().closer;
    open.pop_back();
    return *this;
}

Json& Json::key(std::string_view name) {
    next();
    quote(name);
    out += ':';
    afterkey = true;
    return *this;
}

}  // namespace platform
