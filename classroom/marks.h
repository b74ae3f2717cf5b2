#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/observer.h"

namespace classroom {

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

    bool operator==(const Drawn&) const = default;
};

// A source text, which is Greek, in the chosen language.
using Translate = std::function<std::string(const char* context, const char* source)>;
// The source itself: Greek.
std::string untranslated(const char* context, const char* source);

// pattern with %1, %2 ... replaced by the values, in one pass: a value that
// holds a "%2" keeps it.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// The picture an event has just drawn. Start-up reports the animation about
// to begin.
Drawn drawnby(app::Event event, const app::Snapshot& snapshot);

// "θ₁ = 30,0°": one decimal, in the user's decimal mark.
std::string anglelabel(std::string_view symbol, double radians, std::string_view decimalmark);

// An arc from the normal to a ray, in the degrees QPainter::drawArc takes
// (0 at three o'clock, counter-clockwise on the screen). The world's x and
// y scales may differ, so the arc follows the ray as drawn, not the angle.
struct ArcSpan {
    double startdeg;
    double spandeg;
};
// xscale and yscale: pixels per world unit across and up.
ArcSpan incidentarc(double thetai, double xscale, double yscale);
ArcSpan refractedarc(double thetat, double xscale, double yscale);
ArcSpan reflectedarc(double thetai, double xscale, double yscale);

// What a screen reader says of the picture.
std::string description(const Drawn& drawn, std::string_view decimalmark,
                        const Translate& translate = untranslated);

}  // namespace classroom
