#pragma once

#include "platform/colour.h"

namespace optics {

// The colours the two media are shown in: the drawing window's background
// above the boundary, the band below it.
inline constexpr platform::Colour uppermedium = platform::rgb(255, 255, 200);
inline constexpr platform::Colour lowermedium = platform::rgb(255, 224, 192);

}  // namespace optics
