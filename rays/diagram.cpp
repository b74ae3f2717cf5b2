/*
 * Draws the ray diagram and updates its read-outs when the picture, the angle or the ratio
 * changes. Each entry point calls diagram() with one of three label sets. diagram() fills the
 * shared optics::State from the angle and ratio bars and may move the angle bar to the critical
 * angle. It then sets the labels and the Readouts copy, draws the rays and calls the drawn
 * callback. In energy lessons every ray splits in ink shaded by its energy share; otherwise the
 * bundle's rays are divided between refraction and reflection.
 */
#include "rays/diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "optics/colours.h"
#include "optics/formulas.h"
#include "optics/fresnel.h"
#include "platform/format.h"
#include "platform/words.h"

namespace rays {

namespace {

// One label set per Wording; the startup set leaves the critical and incidence labels empty.
struct Words {
    std::string_view critical;
    std::string_view incidence;
    std::string_view reflected;
    std::string_view refracted;
    // With the energy: what the percentages are of, and the % sign.
    std::string_view reflectedenergy;
    std::string_view refractedenergy;
};

using platform::translatable;

constexpr Words diagramwords{translatable("wavebend", "Critical Angle="),
                             translatable("wavebend", "Incidence Angle = "),
                             translatable("wavebend", "Reflected= "),
                             translatable("wavebend", "Refracted= "),
                             translatable("wavebend", "Reflected energy % = "),
                             translatable("wavebend", "Refracted energy % = ")};
constexpr Words changewords{translatable("wavebend", "ΚΡΙΣΙΜΗ ΓΩΝΙΑ= "),
                            translatable("wavebend", "Incidence Angle= "),
                            translatable("wavebend", "ΑΝΑΚΛΩΜΕΝΟ = "),
                            translatable("wavebend", "ΔΙΑΘΛΩΜΕΝΟ = "),
                            translatable("wavebend", "ΑΝΑΚΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ % = "),
                            translatable("wavebend", "ΔΙΑΘΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ % = ")};
constexpr Words startupwords{"",
                             "",
                             translatable("wavebend", "Reflected % = "),
                             translatable("wavebend", "Refracted % = "),
                             translatable("wavebend", "Reflected energy % = "),
                             translatable("wavebend", "Refracted energy % = ")};

// Wording::startup, like any value not listed, falls through to startupwords.
const Words& wordsof(Wording wording) {
    switch (wording) {
        case Wording::diagram:
            return diagramwords;
        case Wording::change:
            return changewords;
        case Wording::startup:
            break;
    }
    return startupwords;
}

// The Latin T, O, Y, K, A, T and the two spaces are the read-out's own.
constexpr std::string_view ratiotext =
    translatable("wavebend", "n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = ");

// The bundle's arrays below are sized raycount + 1 and used from index 1.
constexpr int raycount = 10;
// Rays whose far end lies beyond these limits are not drawn.
constexpr double farleft = -100000;
constexpr double farright = 100000;

std::string readout(std::string_view text, double value, const char* pattern,
                    const std::string& decimalmark) {
    return std::string(text) + platform::Format(value, pattern, decimalmark);
}

// Tenths of the ray bundle, halves to even; a non-finite share draws nothing.
int raysfor(double coefficient) {
    // For example, a coefficient of -0.86 gives 9 rays, and 1.3 gives 13, which is capped to 10.
    const double tenths = std::nearbyint(10 * std::fabs(coefficient));
    return std::isfinite(tenths) ? static_cast<int>(std::fmin(tenths, raycount)) : 0;
}

void line(platform::Surface& surface, double x1, double y1, double x2, double y2) {
    surface.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2));
}

// Ink of that share over a medium's colour: none for none, and even 1 %
// faint but seen, so a class sees how the energy divides.
platform::Colour shareof(double share, platform::Colour medium) {
    // Ink rises from 0.12 at the smallest share to 1 at a full share. A share of 0.5 gives ink
    // 0.56, so each component keeps 0.44 of its value: 200 becomes 88. A share of zero leaves the
    // medium's colour as it is.
    const double ink = share > 0 ? 0.12 + 0.88 * std::min(share, 1.0) : 0;
    const auto mix = [ink](int component) {
        return static_cast<int>(std::lround(component * (1 - ink)));
    };
    return platform::rgb(mix(platform::red(medium)), mix(platform::green(medium)),
                         mix(platform::blue(medium)));
}

void drawrays(const Context& c, double ts, double rs) {
    const optics::State& s = c.state;
    const double width = s.worldwidth;
    const double height = s.worldheight;
    // Incident rays meet the boundary at half the height, starting at the centre and spaced a 50th
    // of the width apart to the right. Each runs back up to the top edge along the incidence
    // slope.
    const double rayspacing = width / 50;

    std::array<double, raycount + 1> rayhitx{};
    std::array<double, raycount + 1> rayhity{};
    std::array<double, raycount + 1> raytopx{};
    for (int i = 1; i <= raycount; ++i) {
        rayhity[i] = height / 2;
        rayhitx[i] = width / 2 + (i - 1) * rayspacing;
        raytopx[i] = rayhitx[i] - (height - rayhity[i]) * s.tani;
        if (!(raytopx[i] < farleft)) {
            line(c.surface, rayhitx[i], rayhity[i], raytopx[i], height);
        }
    }

    if (c.lesson.energy) {
        // Every ray divides, in the ink of the share of the energy it carries.
        const auto [reflected, refracted] = shares(s, true);
        for (int i = 1; i <= raycount; ++i) {
            if (refracted > 0 && !c.lesson.hidesrefraction()) {
                // Refracted rays run down to y = 0 along the refraction slope, drawn only when
                // some energy is refracted.
                c.surface.Line(static_cast<float>(rayhitx[i]), static_cast<float>(rayhity[i]),
                               static_cast<float>(rayhitx[i] + rayhity[i] * s.tant), 0,
                               shareof(refracted / 100, optics::lowermedium));
            }
            const double reflecttopx = rayhitx[i] + (height - rayhity[i]) * s.tani;
            if (reflected > 0 && !(reflecttopx > farright)) {
                c.surface.Line(static_cast<float>(rayhitx[i]), static_cast<float>(rayhity[i]),
                               static_cast<float>(reflecttopx), static_cast<float>(height),
                               shareof(reflected / 100, optics::uppermedium));
            }
        }
        return;
    }

    // Because raycounts caps the sum at ten, the reflected rays below never index past the bundle.
    const auto [refractcount, reflectcount] = raycounts({rs, ts});
    // Left for the pupils to predict: the reflected rays keep their places.
    for (int i = 1; i <= refractcount && !c.lesson.hidesrefraction(); ++i) {
        const double refractbottomx = rayhitx[i] + rayhity[i] * s.tant;
        line(c.surface, rayhitx[i], rayhity[i], refractbottomx, 0);
    }

    // Reflected rays take the boundary points after the refracted ones: 3 refracted and 7
    // reflected use points 1 to 3, then 4 to 10.
    for (int j = 1; j <= reflectcount; ++j) {
        const int k = refractcount + j;
        const double reflecttopx = rayhitx[k] + (height - rayhity[k]) * s.tani;
        if (!(reflecttopx > farright)) {
            line(c.surface, rayhitx[k], rayhity[k], reflecttopx, height);
        }
    }
}

void diagram(const Context& c, const Words& wording, bool clear) {
    optics::State& s = c.state;
    s.pi = optics::pivalue();
    if (clear) {
        c.surface.Cls();
    }
    s.incidencedeg = c.anglebar.value();
    s.thetai = optics::radians(s.incidencedeg, s.pi);
    // The upper speed is fixed at 1; the lower speed comes from the lesson's fixed ratio or,
    // failing that, the ratio bar.
    s.speed1 = 1;
    s.speed2 = speedof(c.ratiobar.value(), s.speed1, c.lesson);

    const auto criticaldeg = optics::criticalangle(s);
    c.criticallabel.setvisible(criticaldeg.has_value());
    // The read-out's critical angle is copied even when there is none, so that an old value
    // doesn't linger.
    c.readouts.critical = criticaldeg;
    if (criticaldeg) {
        c.criticallabel.setcaption(readout(wording.critical, *criticaldeg, "0.00", c.decimalmark));
    }

    double sine = optics::refractsine(s);
    // Equal media or a denser lower one have no total reflection, so no snap;
    // beyond the critical angle a lesson may keep the angle set.
    if (sine >= 0.99 && criticaldeg && !c.lesson.beyond) {
        // May run the incidence handler nested, before the set returns.
        c.anglebar.setvalue(static_cast<int>(std::floor(*criticaldeg)));
        // The bar gets the critical angle rounded down, and the incidence is set just under the
        // bar's integer. θi, though, uses the exact critical angle. For example, 41.81 sets the
        // bar to 41, the incidence to 40.999 and θi to 41.81°.
        s.incidencedeg = c.anglebar.value() - 0.001;
        s.thetai = optics::radians(*criticaldeg, s.pi);
        sine = optics::refractsine(s);
    }
    optics::wavekinematics(s, sine);
    c.incidencebox.settext(readout(wording.incidence, s.incidencedeg, "0", c.decimalmark));
    c.readouts.incidence = s.incidencedeg;

    // The amplitude coefficients drive the ray counts even in energy lessons, where the labels
    // show energy shares.
    const auto [rs, ts] = optics::fresnelcoefficients(s);
    const bool energy = c.lesson.energy;
    const auto [reflected, refracted] = shares(s, energy);
    c.reflectedlabel.setcaption(readout(energy ? wording.reflectedenergy : wording.reflected,
                                        reflected, "0.00", c.decimalmark));
    c.refractedlabel.setcaption(readout(energy ? wording.refractedenergy : wording.refracted,
                                        refracted, "0.00", c.decimalmark));
    c.readouts.reflected = reflected;
    c.readouts.refracted = refracted;
    c.readouts.energy = energy;

    drawrays(c, ts, rs);
    // The line width is set back to 1 after the rays.
    c.surface.DrawWidth(1);
    if (c.drawn) {
        c.drawn();
    }
}

}  // namespace

std::string reflectedwords(Wording wording, bool energy) {
    const Words& words = wordsof(wording);
    return std::string(energy ? words.reflectedenergy : words.reflected);
}

std::string refractedwords(Wording wording, bool energy) {
    const Words& words = wordsof(wording);
    return std::string(energy ? words.refractedenergy : words.refracted);
}

// Without energy the percentages are the amplitude coefficients times 100. With energy, a
// refraction sine of 1 or more is total reflection, 100 and 0; otherwise they are the unpolarised
// reflectance and transmittance at the angle in degrees and the speed ratio.
Shares shares(const optics::State& state, bool energy) {
    if (!energy) {
        const auto [rs, ts] = optics::fresnelcoefficients(state);
        return {rs * 100, ts * 100};
    }
    if (optics::refractsine(state) >= 1) return {100, 0};
    const auto v = optics::fresnelat(state.thetai * 180 / state.pi, state.speed1 / state.speed2);
    return {100 * v.unpolarisedR(), 100 * v.unpolarisedT()};
}

double ratioof(int ratiobar, const optics::Lesson& lesson) {
    // A lesson's fixed ratio overrides the bar.
    return lesson.ratio.value_or(optics::indexratio(ratiobar));
}

double speedof(int ratiobar, int speed1, const optics::Lesson& lesson) {
    // With a fixed ratio of 1.5, a speed1 of 1 gives 0.667.
    if (lesson.ratio) return speed1 / *lesson.ratio;
    return optics::speedfromratio(ratiobar, speed1);
}

RayCounts raycounts(const optics::Fresnel& coefficients) {
    const int refracted = raysfor(coefficients.ts);
    // Rounding could ask for more than the ten boundary points; those rays have none.
    return {refracted, std::min(raysfor(coefficients.rs), raycount - refracted)};
}

void drawdiagram(const Context& context) {
    // No clear here: what is already on the surface stays under the new rays.
    diagram(context, diagramwords, false);
}

void anglechanged(const Context& context) {
    diagram(context, changewords, true);
}

void ratiochanged(const Context& context) {
    // The clear comes first because drawdiagram() doesn't clear.
    context.surface.Cls();
    const double ratio = ratioof(context.ratiobar.value(), context.lesson);
    context.ratiolabel.setcaption(readout(ratiotext, ratio, "0.00", context.decimalmark));
    context.readouts.ratio = ratio;
    drawdiagram(context);
}

}  // namespace rays
