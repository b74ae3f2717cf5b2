#pragma once

#include <optional>
#include <string>
#include <vector>

#include "huygens/arrows.h"
#include "huygens/construction.h"
#include "platform/scene.h"

namespace huygens {

// What the figure shows, in world units.
struct Figure {
    std::optional<Construction> construction;
    double t = 0;             // how far it has grown, 0 to its duration
    bool reflected = false;   // the reflected front too
    bool arrows = false;      // arrowheads on the construction's rays
    bool hidetheta2 = false;  // θ₂ is the pupils' to predict
    bool angles = false;      // the normal and angles show θ₁ and θ₂ already
    std::vector<Arrow> rays;  // arrowheads on the ray diagram's rays
    std::string decimalmark = ".";
    // What the figure says where no tangent exists, in the chosen language.
    std::string notangent;

    bool operator==(const Figure&) const = default;
};

// What the other layers show over the same picture: the normal and angles
// under the figure, their labels and lines, and the areas drawn over it (the
// projector's read-outs and hint).
struct Beside {
    platform::Scene under;
    std::vector<platform::Rect> over;
};

// The figure over a picture, through the picture's own world-to-pixel
// mapping: a world circle is what the picture's fronts would make of it.
// Lines follow the picture's height, words the screen's, as the angle marks'
// do. Strokes first, then arrowheads, then labels on their cards, each where
// it covers no other label, no point, and no line it can keep off, and off
// what is beside it.
platform::Scene sceneof(const Figure& figure, const platform::View& view,
                        const Beside& beside = {});

}  // namespace huygens
