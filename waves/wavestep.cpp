#include "waves/wavestep.h"

#include <cmath>

#include "optics/colours.h"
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
constexpr Colour boundary = rgb(0, 0, 0);

// The trails: the hatching the program leaves, or the media as they were.
struct Trails {
    Colour incident;
    Colour incidenttop;
    Colour grazing;
    Colour refracted;
    Colour reflected;
};
constexpr Trails hatching{incidenttrail, incidenttrailtop, grazingtrail, erased, erased};
constexpr Trails clean{optics::uppermedium, optics::uppermedium, optics::uppermedium,
                       optics::lowermedium, optics::uppermedium};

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
              double etrail, double x, double xtrail, const Trails& trails) {
    if (e + g.W * s.tani < g.T) {
        line(rixo, x, g.B, g.W, e + g.W * s.tani, incidentfront);
    } else {
        line(rixo, x, g.B, x + g.T / (2 * s.tani), g.T, incidentfronttop);
    }
    // Past the right edge the front line stays: no trail overdraws it.
    if (x <= g.W) {
        if (etrail + g.W * s.tani < g.T) {
            line(rixo, xtrail, g.B, g.W, etrail + g.W * s.tani, trails.incident);
        } else {
            line(rixo, xtrail, g.B, xtrail + g.T / (2 * s.tani), g.T, trails.incidenttop);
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

// One front, where its line crosses the left edge (e) or, grazing, where it
// stands; what the step draws of it.
struct Front {
    double e = 0;
    double x = 0;          // where it meets the boundary
    double xtrail = 0;     // and its trail
    bool incident = true;  // its trail has not passed the right edge
};

struct Step {
    const optics::State& state;
    platform::Surface& rixo;
    Geometry g;
    const Trails& trails;
    bool refracted;
    bool reflected;

    void draw(const Front& f) const {
        const optics::State& s = state;
        const double etrail = f.e + g.L * s.vspeed1;
        if (f.incident) {
            if (s.incidencedeg < 90) {
                incident(rixo, s, g, f.e, etrail, f.x, f.xtrail, trails);
            } else {
                line(rixo, f.x, g.B, f.x, g.T, grazingfront);
                line(rixo, f.xtrail, g.B, f.xtrail, g.T, trails.grazing);
            }
        }
        if (refracted && f.x > 0) {
            waves::refracted(rixo, s, g, f.x, refractedfront);
            waves::refracted(rixo, s, g, f.xtrail, trails.refracted);
        }
        if (reflected) {
            waves::reflected(rixo, s, g, f.x, reflectedfront);
            waves::reflected(rixo, s, g, f.xtrail, trails.reflected);
        }
        rixo.DrawWidth(1);
    }
};

// The train of the tables, front by front.
void train(const Step& step, optics::State& state, Fronts& fronts) {
    const Geometry& g = step.g;
    for (int i = 1; i <= state.frontcount; ++i) {
        fronts.frontlefty[i] = fronts.frontstarty[i] - state.tick * state.vspeed1;
        const double e = fronts.frontlefty[i];
        fronts.fronthitx[i] = (g.B - e) / state.tani;
        const double etrail = e + g.L * state.vspeed1;
        fronts.trailhitx[i] = (g.B - etrail) / state.tani;
        const bool incident = fronts.trailhitx[i] <= g.W;
        if (incident && state.incidencedeg >= 90) {
            fronts.fronthitx[i] = fronts.grazestartx[i] + state.tick * state.speed1;
            fronts.trailhitx[i] = fronts.fronthitx[i] - g.L * state.speed1;
        }
        step.draw({e, fronts.fronthitx[i], fronts.trailhitx[i], incident});
    }
}

// Where front k starts: the tables' own place for the train's fronts, and
// beyond them on at the train's spacing.
double startof(const double* table, int count, double k) {
    if (k <= count) return table[static_cast<int>(k)];
    const double spacing = (table[count] - table[1]) / (count - 1);
    return table[count] + (k - count) * spacing;
}

// The train that never ends: the tables' fronts and as many more as there
// are, each drawn while any of it can be in the picture, and the boundary
// drawn again over the trails.
void endless(const Step& step, const optics::State& state, const Fronts& fronts) {
    const Geometry& g = step.g;
    const double t = state.tick;
    const int count = state.frontcount;
    // Grazing, the fronts stand upright and move right.
    if (state.incidencedeg >= 90) {
        const double spacing = fronts.grazestartx[1] - fronts.grazestartx[2];
        const auto at = [&](double k) {
            return startof(fronts.grazestartx.data(), count, k) + t * state.speed1;
        };
        // From the first front whose trail is not yet past the right edge.
        const double first =
            std::max(1.0, std::ceil(1 + (at(1) - g.W - g.L * state.speed1) / spacing));
        for (double k = first; spacing > 0 && at(k) >= -g.L; ++k) {
            step.draw({0, at(k), at(k) - g.L * state.speed1, true});
        }
    } else {
        const double spacing = fronts.frontstarty[2] - fronts.frontstarty[1];
        // Where a front meets the boundary runs from left of the picture, where
        // its line enters at the top, to right of it, until its reflected and
        // refracted lines have left.
        const double xlow = -g.B / state.tani - g.L * state.vspeed1 / state.tani - 1;
        const double xhigh = g.W + g.B / state.tani + g.B / state.tant + 1;
        const auto index = [&](double x) {
            return 1 + (g.B - fronts.frontstarty[1] + t * state.vspeed1 - x * state.tani) / spacing;
        };
        const double first = std::max(1.0, std::floor(index(xhigh)));
        const double last = std::ceil(index(xlow));
        for (double k = first; k <= last; ++k) {
            const double e = startof(fronts.frontstarty.data(), count, k) - t * state.vspeed1;
            const double xtrail = (g.B - (e + g.L * state.vspeed1)) / state.tani;
            step.draw({e, (g.B - e) / state.tani, xtrail, xtrail <= g.W});
        }
    }
    line(step.rixo, 0, g.B, g.W, g.B, boundary);
}

}  // namespace

std::optional<Hit> boundaryhit(const optics::State& state, const Fronts& fronts, int k,
                               bool continuous) {
    const int count = state.frontcount;
    if (k < 1 || (!continuous && k > count)) return std::nullopt;
    const double t = state.tick - state.timestep;
    const double width = state.worldwidth;
    const double boundary = state.worldheight / 2.0;
    // As train() and endless() place the front and tell whether they draw it.
    const double e = startof(fronts.frontstarty.data(), count, k) - t * state.vspeed1;
    const double trail = (boundary - (e + state.timestep * state.vspeed1)) / state.tani;
    if (state.incidencedeg >= 90) {
        const double x = startof(fronts.grazestartx.data(), count, k) + t * state.speed1;
        const bool endlessdrawn =
            x - state.timestep * state.speed1 <= width && x >= -state.timestep;
        return Hit{x, continuous ? endlessdrawn : trail <= width};
    }
    return Hit{(boundary - e) / state.tani, trail <= width};
}

bool drawnwave(double coefficient) {
    return std::fabs(coefficient) >= 0.05;
}

void wavestep(optics::State& state, Fronts& fronts, platform::Surface& rixo,
              const platform::ScrollBar& prosptosi, const platform::CheckBox& reflectedwave,
              const optics::Lesson& lesson) {
    double s = 0;
    if (lesson.beyond) {
        state.incidencedeg = prosptosi.value();
        state.pi = optics::pivalue();
        state.thetai = optics::radians(state.incidencedeg, state.pi);
        s = optics::refractsine(state);
    } else {
        s = backoff(state, prosptosi.value());
    }
    // Only beyond the critical angle: every wave goes back up.
    const bool total = s >= 1;
    state.thetat = total ? state.pi / 2 : optics::refractionangle(s);
    state.tani = std::tan(state.thetai);
    state.tant = std::tan(state.thetat);
    const auto [rs, ts] = optics::fresnelcoefficients(state);
    state.vspeed1 = state.speed1 / std::cos(state.thetai);

    const Step step{state,
                    rixo,
                    {state.worldwidth, state.worldheight, state.worldheight / 2.0, state.timestep},
                    lesson.continuous ? clean : hatching,
                    !total && drawnwave(ts),
                    (reflectedwave.value() == 1 || total) && drawnwave(rs)};
    if (lesson.continuous) {
        endless(step, state, fronts);
    } else {
        train(step, state, fronts);
    }
    state.tick += step.g.L;
}

}  // namespace waves
