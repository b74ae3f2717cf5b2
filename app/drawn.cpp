#include "app/drawn.h"

#include "optics/formulas.h"
#include "rays/diagram.h"
#include "waves/wavestep.h"

namespace app {

Drawn drawnby(Event event, const Snapshot& snapshot) {
    const optics::State& s = snapshot.state;
    const optics::Fresnel coefficients = optics::fresnelcoefficients(s);
    Drawn drawn{.thetai = s.thetai, .thetat = s.thetat};
    if (event == Event::diagram) {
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

}  // namespace app
