#include "waves/wavestep.h"

#include <cmath>

#include "optics/formulas.h"

namespace waves {

namespace {

using platform::Colour;
using platform::rgb;

constexpr Colour incidentfront = rgb(200, 10, 55);
constexpr Colour incidentfronttop = rgb(200, 10, 0);
constexpr Colour incidenttrail = rgb(255, 250, 0);
constexpr Colour incidenttrailtop = rgb(255, 255, 0);
constexpr Colour grazingfront = rgb(200, 100, 255);
constexpr Colour grazingtrail = rgb(255, 100, 255);
constexpr Colour refractedfront = rgb(0, 0, 255);
constexpr Colour reflectedfront = rgb(255, 0, 0);
constexpr Colour erased = rgb(255, 255, 255);

// Coordinates go to the surface in single precision.
void line(platform::Surface& rixo, double x1, double y1, double x2, double y2, Colour colour) {
    rixo.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
              static_cast<float>(y2), colour);
}

// The largest whole angle, not above the slider's, whose refraction sine is below 0.99.
double backoff(optics::State& state, int slider) {
    state.incidencedeg = slider;
    for (;;) {
        state.pi = optics::pivalue();
        state.thetai = optics::radians(state.incidencedeg, state.pi);
        const double s = optics::refractsine(state);
        if (s < 0.99) {
            return s;
        }
        state.incidencedeg -= 1;
    }
}

struct Geometry {
    double W;  // world width
    double T;  // world height
    double B;  // height of the boundary
    double L;  // time step
};

// Incident front and trail, rising to the right from the boundary point.
void incident(platform::Surface& rixo, const optics::State& s, const Geometry& g, double e,
              double etrail, double x, double xtrail) {
    if (e + g.W * s.tani < g.T) {
        line(rixo, x, g.B, g.W, e + g.W * s.tani, incidentfront);
    } else {
        line(rixo, x, g.B, x + g.T / (2 * s.tani), g.T, incidentfronttop);
    }
    // Past the right edge the front line stays: no trail overdraws it.
    if (x <= g.W) {
        if (etrail + g.W * s.tani < g.T) {
            line(rixo, xtrail, g.B, g.W, etrail + g.W * s.tani, incidenttrail);
        } else {
            line(rixo, xtrail, g.B, xtrail + g.T / (2 * s.tani), g.T, incidenttrailtop);
        }
    }
}

// One refracted line through the boundary point x, crossing the left edge at r.
void refracted(platform::Surface& rixo, const optics::State& s, const Geometry& g, double x,
               Colour colour) {
    const double r = g.B - x * s.tant;
    if (r + g.W * s.tant < g.B) {
        line(rixo, -r / s.tant, 0, g.W, r + g.W * s.tant, colour);
    } else {
        line(rixo, 0, r, x, g.B, colour);
    }
}

// One reflected line, the incident one mirrored in the boundary.
void reflected(platform::Surface& rixo, const optics::State& s, const Geometry& g, double x,
               Colour colour) {
    if (g.B + x * s.tani < g.T) {
        line(rixo, x, g.B, 0, g.B + x * s.tani, colour);
    } else {
        line(rixo, x, g.B, x - g.T / (2 * s.tani), g.T, colour);
    }
}

}  // namespace

bool drawnwave(double coefficient) {
    return std::fabs(coefficient) >= 0.05;
}

void wavestep(optics::State& state, Fronts& fronts, platform::Surface& rixo,
              const platform::ScrollBar& prosptosi, const platform::CheckBox& reflectedwave) {
    const double s = backoff(state, prosptosi.value());
    state.thetat = optics::refractionangle(s);
    state.tani = std::tan(state.thetai);
    state.tant = std::tan(state.thetat);
    const auto [rs, ts] = optics::fresnelcoefficients(state);
    state.vspeed1 = state.speed1 / std::cos(state.thetai);

    const Geometry g{state.worldwidth, state.worldheight, state.worldheight / 2.0, state.timestep};
    for (int i = 1; i <= state.frontcount; ++i) {
        fronts.frontlefty[i] = fronts.frontstarty[i] - state.tick * state.vspeed1;
        const double e = fronts.frontlefty[i];
        fronts.fronthitx[i] = (g.B - e) / state.tani;
        const double etrail = e + g.L * state.vspeed1;
        fronts.trailhitx[i] = (g.B - etrail) / state.tani;

        if (fronts.trailhitx[i] <= g.W) {
            if (state.incidencedeg < 90) {
                incident(rixo, state, g, e, etrail, fronts.fronthitx[i], fronts.trailhitx[i]);
            } else {
                fronts.fronthitx[i] = fronts.grazestartx[i] + state.tick * state.speed1;
                fronts.trailhitx[i] = fronts.fronthitx[i] - g.L * state.speed1;
                line(rixo, fronts.fronthitx[i], g.B, fronts.fronthitx[i], g.T, grazingfront);
                line(rixo, fronts.trailhitx[i], g.B, fronts.trailhitx[i], g.T, grazingtrail);
            }
        }

        const double x = fronts.fronthitx[i];
        const double xtrail = fronts.trailhitx[i];
        if (drawnwave(ts) && x > 0) {
            refracted(rixo, state, g, x, refractedfront);
            refracted(rixo, state, g, xtrail, erased);
        }
        if (reflectedwave.value() == 1 && drawnwave(rs)) {
            reflected(rixo, state, g, x, reflectedfront);
            reflected(rixo, state, g, xtrail, erased);
        }
        rixo.DrawWidth(1);
    }
    state.tick += g.L;
}

}  // namespace waves
