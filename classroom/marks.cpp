/*
 * Turns a snapshot into the summary of what the last picture showed, and builds the angle labels,
 * arc spans and written description from it. Angles arrive in radians and are shown in degrees
 * with one decimal and the given decimal mark. Arc spans are in drawArc degrees as the screen
 * shows them, so unequal axis scales change them.
 */
#include "classroom/marks.h"

#include <cmath>

#include "optics/formulas.h"
#include "platform/format.h"
#include "platform/words.h"
#include "rays/diagram.h"
#include "waves/wavestep.h"

namespace classroom {

namespace {

double degrees(double radians) {
    return radians * 180 / optics::pivalue();
}

// For example 0.5236 radians gives "30.0°" with "." as the mark and "30,0°" with ",".
std::string angle(double radians, std::string_view decimalmark) {
    return platform::Format(degrees(radians), "0.0", decimalmark) + "°";
}

// From the normal to the ray as the screen shows it.
double screenangle(double theta, double xscale, double yscale) {
    // With equal scales this gives theta in degrees; with 45° and an x scale twice the y scale it
    // gives atan2(2, 1), about 63.4°.
    return degrees(std::atan2(std::sin(theta) * xscale, std::cos(theta) * yscale));
}

}  // namespace

Drawn drawnby(app::Event event, const app::Snapshot& snapshot) {
    const optics::State& s = snapshot.state;
    const optics::Fresnel coefficients = optics::fresnelcoefficients(s);
    Drawn drawn{.thetai = s.thetai, .thetat = s.thetat};
    // In the diagram ten incident rays are always counted, and a refracted or reflected beam
    // counts as drawn only when it has at least one ray.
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
        // In the wave picture the reflected wave needs both the snapshot's reflected flag and a
        // drawn wave for the reflection coefficient.
        drawn.reflected = snapshot.reflected && waves::drawnwave(coefficients.rs);
    }
    return drawn;
}

std::string anglelabel(std::string_view symbol, double radians, std::string_view decimalmark) {
    return std::string(symbol) + " = " + angle(radians, decimalmark);
}

ArcSpan incidentarc(double thetai, double xscale, double yscale) {
    // Spans start at the normal: 90 is straight up and 270 straight down; the reflected span turns
    // the other way from the same start.
    return {90, screenangle(thetai, xscale, yscale)};
}

ArcSpan refractedarc(double thetat, double xscale, double yscale) {
    return {270, screenangle(thetat, xscale, yscale)};
}

ArcSpan reflectedarc(double thetai, double xscale, double yscale) {
    return {90, -screenangle(thetai, xscale, yscale)};
}

std::string untranslated(const char* /*context*/, const char* source) {
    return source;
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A character below '1' wraps to a huge size_t, so the size check rejects it too. Only %1
        // to %9 are placeholders, and one beyond the values stays literal: "%2 of %1" with
        // {"a","b"} gives "b of a", and "%3" with two values stays "%3".
        const auto n = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && n < values.size()) {
            text += *(values.begin() + n);
            // Skips the digit that was just replaced.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string description(const Drawn& d, std::string_view decimalmark, const Translate& translate) {
    const auto words = [&](const char* source) { return translate("classroom", source); };
    const std::string incidence = angle(d.thetai, decimalmark);
    const std::string refraction = angle(d.thetat, decimalmark);
    if (d.diagram) {
        std::string text = filled(
            words(platform::translatable("classroom",
                                         "Διάγραμμα ακτίνων: %1 προσπίπτουσες ακτίνες, %2 "
                                         "διαθλώμενες, %3 ανακλώμενες. Γωνία πρόσπτωσης %4")),
            {std::to_string(d.incidentrays), std::to_string(d.refractedrays),
             std::to_string(d.reflectedrays), incidence});
        if (d.refracted) {
            text += filled(words(platform::translatable("classroom", ", γωνία διάθλασης %1")),
                           {refraction});
        }
        return text + ".";
    }
    std::string text =
        filled(words(platform::translatable(
                   "classroom", "Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης %1")),
               {incidence});
    // Either the refraction angle or the phrase for no refracted wave is always added; the
    // reflected phrase follows only when that wave was drawn.
    text += d.refracted ? filled(words(platform::translatable(
                                     "classroom", ", διαθλώμενο κύμα με γωνία διάθλασης %1")),
                                 {refraction})
                        : words(platform::translatable("classroom", ", χωρίς διαθλώμενο κύμα"));
    if (d.reflected) text += words(platform::translatable("classroom", ", ανακλώμενο κύμα"));
    return text + ".";
}

}  // namespace classroom
