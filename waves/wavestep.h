#pragma once

#include <optional>

#include "optics/lesson.h"
#include "optics/state.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "waves/fronts.h"

namespace waves {

// Whether the step draws a wave of that amplitude coefficient: fainter ones
// are left out.
bool drawnwave(double coefficient);

// One animation step: moves every front on by timestep and draws it over the
// last step's picture, each front line with its trail one step behind.
// A lesson may keep the angle beyond the critical one (the reflected fronts
// then drawn, none refracted) and have the train go on for ever, its trails
// in the colours of the media and the boundary drawn again.
void wavestep(optics::State& state, Fronts& fronts, platform::Surface& rixo,
              const platform::ScrollBar& prosptosi, const platform::CheckBox& reflected,
              const optics::Lesson& lesson = {});

// Where incident front k (1 the first of the train) met the boundary in the
// step last drawn, a step before the state's tick, and whether the step drew
// it; none for a front beyond the train's last, unless the waves go on for ever.
struct Hit {
    double x = 0;
    bool drawn = false;
};
std::optional<Hit> boundaryhit(const optics::State& state, const Fronts& fronts, int k,
                               bool continuous);

}  // namespace waves
