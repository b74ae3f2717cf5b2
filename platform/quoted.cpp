/*
 * Renders untrusted text as a short quoted excerpt that a terminal shows inertly, walking it one
 * UTF-8 character at a time.
 */
#include "platform/quoted.h"

#include <array>
#include <cstdio>

namespace platform {

std::string quoted(std::string_view text) {
    // Counts characters, not bytes: each escaped byte or whole valid sequence counts as one.
    constexpr std::size_t longest = 40;
    std::string out = "'";
    std::size_t shown = 0;
    std::size_t i = 0;
    while (i < text.size() && shown < longest) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The length of a UTF-8 sequence from its first byte; 0 for none.
        const std::size_t length = byte < 0x80                    ? 1
                                   : byte >= 0xC2 && byte <= 0xDF ? 2
                                   : byte >= 0xE0 && byte <= 0xEF ? 3
                                   : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                                  : 0;
        // A truncated sequence or a lead byte such as 0xC0 fails here and is escaped alone; its
        // continuation bytes then have length 0 and are escaped one by one.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        // C1 controls (U+0080 to U+009F) steer terminals as C0 ones do.
        const bool control =
            byte < 0x20 || byte == 0x7F ||
            (byte == 0xC2 && valid && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        if (!valid || control) {
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
            out += hex.data();
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
        ++shown;
    }
    // The ellipsis follows the closing quote only when bytes remain unread.
    out += i < text.size() ? "'..." : "'";
    return out;
}

}  // namespace platform
