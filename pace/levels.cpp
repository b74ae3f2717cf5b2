/*
 * Spaces the intervals geometrically between 1000 ms and the timer's own.
 */
#include "pace/levels.h"

#include <algorithm>
#include <cmath>

namespace pace {

int paceinterval(int level, int fastestms) {
    const double slowestms = 1000;
    const int clamped = std::clamp(level, slowestlevel, fastestlevel);
    const double share = static_cast<double>(clamped) / fastestlevel;
    // With fastestms 16, level 6 gives 1000 × 0.016^0.5 ≈ 126 ms.
    return static_cast<int>(std::lround(slowestms * std::pow(fastestms / slowestms, share)));
}

}  // namespace pace
