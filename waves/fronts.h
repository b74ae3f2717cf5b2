#pragma once

#include <array>

#include "optics/state.h"

namespace waves {

// Slot 0 is never used: fronts are numbered from 1.
inline constexpr int tablesize = 501;
using Table = std::array<double, tablesize>;

struct Fronts {
    Table frontstarty{};  // left-edge height of each front at tick 0
    Table grazestartx{};  // x of each front at tick 0 when the incidence is grazing
    Table frontlefty{};   // left-edge height in the current step
    Table fronthitx{};    // where the front meets the boundary in the current step
    Table trailhitx{};    // the same for where the front was one step earlier
};

// Zeroes every table but grazestartx.
void reset(Fronts& fronts);

// Lays out the train: front 1 at the top-left corner, the others stacked
// behind it one wavelength apart.
void fill(Fronts& fronts, const optics::State& state);

}  // namespace waves
