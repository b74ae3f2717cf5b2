#include "rays/diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "optics/formulas.h"
#include "platform/format.h"
#include "platform/words.h"

namespace rays {

namespace {

struct Wording {
    std::string_view critical;
    std::string_view incidence;
    std::string_view reflected;
    std::string_view refracted;
};

using platform::translatable;

constexpr Wording diagramwording{
    translatable("wavebend", "Critical Angle="), translatable("wavebend", "Incidence Angle = "),
    translatable("wavebend", "Reflected= "), translatable("wavebend", "Refracted= ")};
constexpr Wording changewording{
    translatable("wavebend", "ΚΡΙΣΙΜΗ ΓΩΝΙΑ= "), translatable("wavebend", "Incidence Angle= "),
    translatable("wavebend", "ΑΝΑΚΛΩΜΕΝΟ = "), translatable("wavebend", "ΔΙΑΘΛΩΜΕΝΟ = ")};

// The Latin T, O, Y, K, A, T and the two spaces are the read-out's own.
constexpr std::string_view ratiotext =
    translatable("wavebend", "n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = ");

constexpr int raycount = 10;
constexpr double farleft = -100000;
constexpr double farright = 100000;

std::string readout(std::string_view text, double value, const char* pattern,
                    const std::string& decimalmark) {
    return std::string(text) + platform::Format(value, pattern, decimalmark);
}

// Tenths of the ray bundle, halves to even; a non-finite share draws nothing.
int raysfor(double coefficient) {
    const double tenths = std::nearbyint(10 * std::fabs(coefficient));
    return std::isfinite(tenths) ? static_cast<int>(std::fmin(tenths, raycount)) : 0;
}

void line(platform::Surface& rixo, double x1, double y1, double x2, double y2) {
    rixo.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
              static_cast<float>(y2));
}

void drawrays(const Context& c, double ts, double rs) {
    const optics::State& s = c.state;
    const double width = s.worldwidth;
    const double height = s.worldheight;
    const double rayspacing = width / 50;

    std::array<double, raycount + 1> rayhitx{};
    std::array<double, raycount + 1> rayhity{};
    std::array<double, raycount + 1> raytopx{};
    for (int i = 1; i <= raycount; ++i) {
        rayhity[i] = height / 2;
        rayhitx[i] = width / 2 + (i - 1) * rayspacing;
        raytopx[i] = rayhitx[i] - (height - rayhity[i]) * s.tani;
        if (!(raytopx[i] < farleft)) {
            line(c.rixo, rayhitx[i], rayhity[i], raytopx[i], height);
        }
    }

    const auto [refractcount, reflectcount] = raycounts({rs, ts});
    for (int i = 1; i <= refractcount; ++i) {
        const double refractbottomx = rayhitx[i] + rayhity[i] * s.tant;
        line(c.rixo, rayhitx[i], rayhity[i], refractbottomx, 0);
    }

    for (int j = 1; j <= reflectcount; ++j) {
        const int k = refractcount + j;
        const double reflecttopx = rayhitx[k] + (height - rayhity[k]) * s.tani;
        if (!(reflecttopx > farright)) {
            line(c.rixo, rayhitx[k], rayhity[k], reflecttopx, height);
        }
    }
}

void diagram(const Context& c, const Wording& wording, bool clear) {
    optics::State& s = c.state;
    s.pi = optics::pivalue();
    if (clear) {
        c.rixo.Cls();
    }
    s.incidencedeg = c.prosptosi.value();
    s.thetai = optics::radians(s.incidencedeg, s.pi);
    s.speed1 = 1;
    s.speed2 = optics::speedfromratio(c.n1overn2.value(), s.speed1);

    const auto criticaldeg = optics::criticalangle(s);
    c.Label5.setvisible(criticaldeg.has_value());
    c.readouts.critical = criticaldeg;
    if (criticaldeg) {
        c.Label5.setcaption(readout(wording.critical, *criticaldeg, "0.00", c.decimalmark));
    }

    double sine = optics::refractsine(s);
    // Equal media or a denser lower one have no total reflection, so no snap.
    if (sine >= 0.99 && criticaldeg) {
        // May run the incidence handler nested, before the set returns.
        c.prosptosi.setvalue(static_cast<int>(std::floor(*criticaldeg)));
        s.incidencedeg = c.prosptosi.value() - 0.001;
        s.thetai = optics::radians(*criticaldeg, s.pi);
        sine = optics::refractsine(s);
    }
    optics::wavekinematics(s, sine);
    c.Text1.settext(readout(wording.incidence, s.incidencedeg, "0", c.decimalmark));
    c.readouts.incidence = s.incidencedeg;

    const auto [rs, ts] = optics::fresnelcoefficients(s);
    c.Label1.setcaption(readout(wording.reflected, rs * 100, "0.00", c.decimalmark));
    c.Label2.setcaption(readout(wording.refracted, ts * 100, "0.00", c.decimalmark));
    c.readouts.reflected = rs * 100;
    c.readouts.refracted = ts * 100;

    drawrays(c, ts, rs);
    c.rixo.DrawWidth(1);
    if (c.drawn) {
        c.drawn();
    }
}

}  // namespace

RayCounts raycounts(const optics::Fresnel& coefficients) {
    const int refracted = raysfor(coefficients.ts);
    // Rounding could ask for more than the ten boundary points; those rays have none.
    return {refracted, std::min(raysfor(coefficients.rs), raycount - refracted)};
}

void aktinasxedio(const Context& context) {
    diagram(context, diagramwording, false);
}

void prosptosi_Change(const Context& context) {
    diagram(context, changewording, true);
}

void n1overn2_Change(const Context& context) {
    context.rixo.Cls();
    const double ratio = optics::indexratio(context.n1overn2.value());
    context.Label4.setcaption(readout(ratiotext, ratio, "0.00", context.decimalmark));
    context.readouts.ratio = ratio;
    aktinasxedio(context);
}

}  // namespace rays
