#pragma once

#include <functional>
#include <optional>
#include <string>

#include "optics/formulas.h"
#include "optics/lesson.h"
#include "optics/state.h"
#include "platform/controls.h"
#include "platform/surface.h"

namespace rays {

// The numbers the controls window's read-outs show, as they were last written.
struct Readouts {
    double incidence = 0;            // degrees
    std::optional<double> critical;  // degrees; none while its label is hidden
    double reflected = 0;            // percent of the amplitude, or of the energy
    double refracted = 0;            // the same
    double ratio = 0;                // n2/n1
    bool energy = false;             // the two percentages are of the energy

    bool operator==(const Readouts&) const = default;
};

// The read-outs' words before their numbers: the ray diagram's, the angle
// change's, and start-up's, each for the amplitude and for the energy.
enum class Wording { diagram, change, startup };
std::string reflectedwords(Wording wording, bool energy);
std::string refractedwords(Wording wording, bool energy);

// The percentages the read-outs show at the state's angles: 100 |r| and
// 100 |t| of the s-wave (r signed, t after the 2 - t rule), or with energy
// 100 R and 100 T of unpolarised light.
struct Shares {
    double reflected;
    double refracted;
};
Shares shares(const optics::State& state, bool energy);

// n2/n1 as the program computes with it: the media's exact ratio, or else
// the ratio bar's value / 100 in single precision.
double ratioof(int ratiobar, const optics::Lesson& lesson);
// speed2 from it: speed1 / n2/n1, in single precision for the bar's value.
double speedof(int ratiobar, int speed1, const optics::Lesson& lesson);

// What the diagram and the two scroll-bar handlers read and write.
struct Context {
    optics::State& state;
    platform::Surface& surface;
    platform::ScrollBar& anglebar;
    platform::ScrollBar& ratiobar;
    platform::TextBox& incidencebox;
    platform::Label& reflectedlabel;
    platform::Label& refractedlabel;
    platform::Label& ratiolabel;
    platform::Label& criticallabel;
    Readouts& readouts;
    const optics::Lesson& lesson;
    std::string decimalmark;
    // Runs once the diagram has written its read-outs and drawn, nested runs included.
    std::function<void()> drawn;
};

// How many of the ten rays the diagram draws refracted and reflected: tenths
// of each coefficient, halves to even, the reflected ones only on the
// boundary points the refracted ones leave.
struct RayCounts {
    int refracted;
    int reflected;
};
RayCounts raycounts(const optics::Fresnel& coefficients);

// Recomputes the optics from the two scroll bars, writes the read-outs and
// draws ten incident rays split between refraction and reflection. Snaps the
// incidence scroll bar to the critical angle near total reflection.
void drawdiagram(const Context& context);

// The incidence scroll bar's change: the same diagram on a cleared window,
// with partly Greek read-outs.
void anglechanged(const Context& context);

// The index-ratio scroll bar's change: clears, rewrites the ratio read-out and
// draws the diagram.
void ratiochanged(const Context& context);

}  // namespace rays
