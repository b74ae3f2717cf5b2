#include "classroom/marks.h"

#include <cmath>

#include "optics/formulas.h"
#include "platform/format.h"
#include "rays/diagram.h"
#include "waves/wavestep.h"

namespace classroom {

namespace {

double degrees(double radians) {
    return radians * 180 / optics::pivalue();
}

std::string angle(double radians, std::string_view decimalmark) {
    return platform::Format(degrees(radians), "0.0", decimalmark) + "°";
}

// From the normal to the ray as the screen shows it.
double screenangle(double theta, double xscale, double yscale) {
    return degrees(std::atan2(std::sin(theta) * xscale, std::cos(theta) * yscale));
}

}  // namespace

Drawn drawnby(app::Event event, const app::Snapshot& snapshot) {
    const optics::State& s = snapshot.state;
    const optics::Fresnel coefficients = optics::fresnelcoefficients(s);
    Drawn drawn{.thetai = s.thetai, .thetat = s.thetat};
    if (event == app::Event::diagram) {
        const auto [refracted, reflected] = rays::raycounts(coefficients);
        drawn.diagram = true;
        drawn.incidentrays = 10;
        drawn.refractedrays = refracted;
        drawn.reflectedrays = reflected;
        drawn.refracted = refracted > 0;
        drawn.reflected = reflected > 0;
    } else {
        drawn.refracted = waves::drawnwave(coefficients.ts);
        drawn.reflected = snapshot.reflected && waves::drawnwave(coefficients.rs);
    }
    return drawn;
}

std::string anglelabel(std::string_view symbol, double radians, std::string_view decimalmark) {
    return std::string(symbol) + " = " + angle(radians, decimalmark);
}

ArcSpan incidentarc(double thetai, double xscale, double yscale) {
    return {90, screenangle(thetai, xscale, yscale)};
}

ArcSpan refractedarc(double thetat, double xscale, double yscale) {
    return {270, screenangle(thetat, xscale, yscale)};
}

ArcSpan reflectedarc(double thetai, double xscale, double yscale) {
    return {90, -screenangle(thetai, xscale, yscale)};
}

std::string description(const Drawn& d, std::string_view decimalmark) {
    const std::string incidence = "γωνία πρόσπτωσης " + angle(d.thetai, decimalmark);
    const std::string opening = "Γωνία πρόσπτωσης " + angle(d.thetai, decimalmark);
    const std::string refraction = "γωνία διάθλασης " + angle(d.thetat, decimalmark);
    if (d.diagram) {
        std::string text = "Διάγραμμα ακτίνων: " + std::to_string(d.incidentrays) +
                           " προσπίπτουσες ακτίνες, " + std::to_string(d.refractedrays) +
                           " διαθλώμενες, " + std::to_string(d.reflectedrays) + " ανακλώμενες. " +
                           opening;
        if (d.refracted) text += ", " + refraction;
        return text + ".";
    }
    std::string text = "Κίνηση κυμάτων: προσπίπτον κύμα με " + incidence;
    text += d.refracted ? ", διαθλώμενο κύμα με " + refraction : ", χωρίς διαθλώμενο κύμα";
    if (d.reflected) text += ", ανακλώμενο κύμα";
    return text + ".";
}

}  // namespace classroom
