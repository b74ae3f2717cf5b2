#pragma once

namespace optics {

// The program-wide blackboard: every handler recomputes what it needs from the
// controls and leaves its results here for the next one. Everything starts at 0.
struct State {
    int frontcount = 0;
    double timestep = 0;
    float worldwidth = 0;
    float worldheight = 0;
    double tick = 0;
    double pi = 0;
    int speed1 = 0;
    double speed2 = 0;
    double incidencedeg = 0;
    double thetai = 0;
    double thetat = 0;
    double tani = 0;
    double tant = 0;
    double vspeed1 = 0;
    double vspacing1 = 0;
    int wavelength1 = 0;
};

}  // namespace optics
