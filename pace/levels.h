#pragma once

namespace pace {

// The pace control: level 0 is a step a second, the top level the timer's
// own pace, the levels between evenly spaced in the logarithm of the pace.
inline constexpr int slowestlevel = 0;
inline constexpr int fastestlevel = 12;

// The timer interval at a level, when the timer's own is fastestms.
int paceinterval(int level, int fastestms);

}  // namespace pace
