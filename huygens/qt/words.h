#pragma once

// The words moved to huygens/words.h; the page includes them from here until
// it takes the feature's layer.
#include "huygens/words.h"
