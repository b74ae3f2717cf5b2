#pragma once

#include <string>
#include <string_view>

#include "angles/marks.h"
#include "app/drawn.h"
#include "description/text.h"
#include "language/said.h"

// The angles and the description are features of their own now; these names
// stay for the desktop's tools and the page until they switch over to them.
namespace classroom {

using Drawn = app::Drawn;
using app::drawnby;
using language::filled;
using language::Translate;
using language::untranslated;

using angles::anglelabel;
using angles::ArcSpan;
using angles::incidentarc;
using angles::reflectedarc;
using angles::refractedarc;

inline std::string description(const Drawn& drawn, std::string_view decimalmark,
                               const Translate& translate = untranslated) {
    return ::description::text(drawn, decimalmark, translate);
}

}  // namespace classroom
