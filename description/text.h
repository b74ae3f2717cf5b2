#pragma once

#include <string>
#include <string_view>

#include "app/drawn.h"
#include "language/said.h"

namespace description {

// What a screen reader says of the picture.
std::string text(const app::Drawn& drawn, std::string_view decimalmark,
                 const language::Translate& translate = language::untranslated);

}  // namespace description
