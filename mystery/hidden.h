#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "optics/media.h"

namespace mystery {

// A mystery's lower medium as a set-up keeps it: the ratio bar's value, or
// two real media.
struct Hidden {
    int bar = 150;
    std::optional<optics::MediaPair> media;

    bool operator==(const Hidden&) const = default;
};

// Four letters and digits that do not show the ratio at a glance, the last a
// check on the others, so that a mistyped one is refused rather than read as
// another medium.
std::string hide(const Hidden& hidden);
// none for text hide never writes.
std::optional<Hidden> unhide(std::string_view text);

}  // namespace mystery
