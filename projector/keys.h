#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/scene.h"

namespace projector {

// A line of the hint of keys: the keys, and what they do.
struct KeyLine {
    std::string keys;
    std::string words;

    bool operator==(const KeyLine&) const = default;
};

// Keys as a keyboard shows them: "←" for "Left", "Esc" for "Escape".
std::string keyname(std::string_view keys);

// What the commands say of their keys: each command with keys and words (its
// caption, else its identity's name), in the order given; commands one after
// another with the same words share a line.
std::vector<KeyLine> keylines(const std::vector<platform::Command>& commands);

// The hint at the picture's upper right, its words as a window's, smaller
// where it would reach the area to keep clear of; none for no lines.
platform::Scene keyhint(const std::vector<KeyLine>& lines, const platform::View& view,
                        const std::optional<platform::Rect>& clear);

}  // namespace projector
