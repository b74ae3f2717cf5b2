#pragma once

#include "app/observer.h"

namespace app {

// What the last picture drew at the first ray's boundary point: the angles
// it used and which waves it showed.
struct Drawn {
    bool diagram = false;  // a ray diagram; otherwise the animation
    double thetai = 0;     // radians, as the picture used them
    double thetat = 0;
    bool refracted = false;
    bool reflected = false;
    int incidentrays = 0;  // the diagram's
    int refractedrays = 0;
    int reflectedrays = 0;
    bool predicting = false;  // θ₂ is the pupils' to predict: drawn and told nowhere

    bool operator==(const Drawn&) const = default;
};

// The picture an event has just drawn. Start-up reports the animation about
// to begin.
Drawn drawnby(Event event, const Snapshot& snapshot);

}  // namespace app
