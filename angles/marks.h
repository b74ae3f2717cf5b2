#pragma once

#include <string>
#include <string_view>

#include "app/drawn.h"
#include "platform/colour.h"
#include "platform/scene.h"

namespace angles {

// The marks' colours, apart from every colour the pictures use; the
// projector's read-outs wear them too.
inline constexpr platform::Colour ink = platform::rgb(0, 110, 40);
inline constexpr platform::Colour text = platform::rgb(20, 20, 20);
inline constexpr platform::Paint card{platform::rgb(255, 255, 225), 235};

// "θ₁ = 30,0°": one decimal, in the user's decimal mark.
std::string anglelabel(std::string_view symbol, double radians, std::string_view decimalmark);

// An arc from the normal to a ray, in the degrees a scene's Arc takes (0 at
// three o'clock, counter-clockwise on the screen). The world's x and y scales
// may differ, so the arc follows the ray as drawn, not the angle.
struct ArcSpan {
    double startdeg;
    double spandeg;
};
// xscale and yscale: pixels per world unit across and up.
ArcSpan incidentarc(double thetai, double xscale, double yscale);
ArcSpan refractedarc(double thetat, double xscale, double yscale);
ArcSpan reflectedarc(double thetai, double xscale, double yscale);

// What the marks stand on: the last picture's angles over a world of that size.
struct Marked {
    app::Drawn drawn;
    double worldwidth = 0;
    double worldheight = 0;
    std::string decimalmark;

    bool operator==(const Marked&) const = default;
};

// The dashed normal at the first ray's boundary point, and an arc with its
// label for each angle drawn. Sizes follow the picture's height, so the marks
// read as well on a projector as in the window.
platform::Scene marks(const Marked& marked, const platform::View& view);

}  // namespace angles
