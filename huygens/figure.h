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
    std::vector<Arrow> rays;  // arrowheads on the ray diagram's rays
    std::string decimalmark = ".";
    // What the figure says where no tangent exists, in the chosen language.
    std::string notangent;

    bool operator==(const Figure&) const = default;
};

// The figure over a picture, through the picture's own world-to-pixel
// mapping: a world circle is what the picture's fronts would make of it.
// Sizes follow the picture's height, as the angle marks' do. Strokes first,
// then arrowheads, then labels on their cards.
platform::Scene sceneof(const Figure& figure, const platform::View& view);

}  // namespace huygens
