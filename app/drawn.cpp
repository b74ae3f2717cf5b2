/*
 * Derives from a snapshot what the event just drew: the angles it used and which waves appear. A
 * diagram event takes its ray counts from the Fresnel coefficients, with the refracted rays zeroed
 * while the lesson hides the refraction. Any other event decides each wave by whether
 * waves::drawnwave would draw it for that coefficient.
 */
#include "app/drawn.h"

#include "optics/formulas.h"
#include "rays/diagram.h"
#include "waves/wavestep.h"

namespace app {

Drawn drawnby(Event event, const Snapshot& snapshot) {
    const optics::State& s = snapshot.state;
    const optics::Fresnel coefficients = optics::fresnelcoefficients(s);
    Drawn drawn{
        .thetai = s.thetai, .thetat = s.thetat, .predicting = snapshot.lesson.hidesrefraction()};
    if (event == Event::diagram) {
        const auto [refracted, reflected] = rays::raycounts(coefficients);
        drawn.diagram = true;
        // A diagram always shows 10 incident rays.
        drawn.incidentrays = 10;
        drawn.refractedrays = drawn.predicting ? 0 : refracted;
        drawn.reflectedrays = reflected;
        drawn.refracted = drawn.refractedrays > 0;
        drawn.reflected = reflected > 0;
    } else {
        drawn.refracted = waves::drawnwave(coefficients.ts);
        // The reflected wave counts only when the check box asks for it and the wave is strong
        // enough to be drawn.
        drawn.reflected = snapshot.reflected && waves::drawnwave(coefficients.rs);
    }
    return drawn;
}

}  // namespace app
