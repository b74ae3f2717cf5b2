#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "language/said.h"
#include "platform/scene.h"
#include "rays/diagram.h"

namespace projector {

// The read-outs as the controls window shows them, a line each: in the
// projector's corner and on the printed page. In a mystery, without the
// ratio and the critical angle.
std::vector<std::string> readoutlines(const rays::Readouts& readouts, std::string_view decimalmark,
                                      const language::Translate& translate = language::untranslated,
                                      bool mystery = false);

// The lines in a box at the picture's lower left, large enough to be read
// from the back of a class; none for no lines.
platform::Scene readoutbox(const std::vector<std::string>& lines, const platform::View& view);

}  // namespace projector
