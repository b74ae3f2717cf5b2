#pragma once

#include "pace/levels.h"

// The pace is a feature of its own now; these names stay for the desktop's
// tools and the page until they switch over to it.
namespace classroom {

using pace::fastestlevel;
using pace::paceinterval;
using pace::slowestlevel;

}  // namespace classroom
