#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lab/trials.h"
#include "language/said.h"
#include "platform/graph.h"

namespace lab {

// What the lab panel shows of the trials, in the chosen language and the
// user's decimal mark. In a mystery no trial's n2/n1 and no true value.
struct Presentation {
    platform::Table table;
    platform::Graph graph;
    std::string fit;  // the measured n2/n1 beside the true one
};

Presentation present(const std::vector<Trial>& trials, double ratio, bool mystery,
                     std::string_view decimalmark,
                     const language::Translate& translate = language::untranslated);

// The trials for a spreadsheet: numbers alone in that decimal mark, an empty
// cell where there is none (θ₂ in total reflection, n2/n1 in a mystery).
platform::Table sheet(const std::vector<Trial>& trials, bool mystery, std::string_view decimalmark,
                      const language::Translate& translate = language::untranslated);

}  // namespace lab
