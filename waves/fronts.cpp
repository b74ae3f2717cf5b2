/*
 * Clears the per-front tables before a run, then lays out each front from 1 to frontcount: its
 * starting height from the state's spacing and its grazing x from the wavelength.
 */
#include "waves/fronts.h"

#include <cmath>

namespace waves {

void reset(Fronts& fronts) {
    for (int i = 1; i < tablesize; ++i) {
        fronts.fronthitx[i] = 0;
        fronts.trailhitx[i] = 0;
        fronts.frontlefty[i] = 0;
        fronts.frontstarty[i] = 0;
    }
}

void fill(Fronts& fronts, const optics::State& state) {
    for (int j = 1; j <= state.frontcount; ++j) {
        fronts.frontstarty[j] = state.worldheight + (j - 1) * state.vspacing1;
        fronts.grazestartx[j] = std::sin(state.thetai) * (state.wavelength1 * (-(j - 1)));
    }
}

}  // namespace waves
