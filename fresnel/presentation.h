#pragma once

#include <array>
#include <string>
#include <string_view>

#include "fresnel/curves.h"
#include "fresnel/reading.h"
#include "language/said.h"
#include "platform/controls.h"
#include "platform/graph.h"
#include "platform/words.h"

namespace fresnel {

// The graph's choices, in the order of Mode: each option's name, and its
// caption as its accessible name.
inline constexpr std::array<language::Said, 3> modesaid{{
    {"fresnel", "amplitude", platform::translatable("fresnel", "ΠΛΑΤΟΣ"),
     platform::translatable("fresnel", "Τι δείχνει το γράφημα")},
    {"fresnel", "energy", platform::translatable("fresnel", "ΕΝΕΡΓΕΙΑ"),
     platform::translatable("fresnel", "Τι δείχνει το γράφημα")},
    {"fresnel", "phase", platform::translatable("fresnel", "ΦΑΣΗ"),
     platform::translatable("fresnel", "Τι δείχνει το γράφημα")},
}};

// A read-out of the line above the table. A screen reader says a label's
// name, not its text: the value goes in too.
struct Readout {
    platform::Identity identity;  // what the read-out is
    std::string text;
    std::string accessiblename;  // the identity's name with the text
    bool shown = true;
};

// What the FRESNEL panel shows for one reading, in the chosen language and
// the user's decimal mark.
struct Presentation {
    // ratio, theta1, theta2, brewster, critical: left to right.
    std::array<Readout, 5> readouts;
    platform::Table table;
    platform::Graph graph;
};

// What each read-out is, left to right: ratio, theta1, theta2, brewster, critical.
std::array<platform::Identity, 5> readoutidentities(
    const language::Translate& translate = language::untranslated);

// What the panel leaves out: in a mystery the ratio and the angles that
// give it away (Brewster's, the critical one, their lines and shading);
// while θ₂ is the pupils' to predict, θ₂.
struct Hidden {
    bool ratio = false;
    bool theta2 = false;

    bool operator==(const Hidden&) const = default;
};

Presentation present(const Reading& reading, Mode mode, std::string_view decimalmark,
                     const language::Translate& translate = language::untranslated,
                     Hidden hidden = {});

}  // namespace fresnel
