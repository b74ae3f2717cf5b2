#include "platform/scene.h"

namespace platform {

Extent roughextent(std::string_view text, double pixels) {
    // Characters, not bytes: a Greek letter is two bytes of UTF-8.
    double characters = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    return {0.6 * pixels * characters, 1.2 * pixels};
}

}  // namespace platform
