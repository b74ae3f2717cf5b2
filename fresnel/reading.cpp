#include "fresnel/reading.h"

#include "optics/formulas.h"
#include "optics/fresnel.h"

namespace fresnel {

std::optional<Reading> readingof(app::Event event, const app::Snapshot& snapshot) {
    if (event == app::Event::step) {
        return std::nullopt;
    }
    const optics::State& s = snapshot.state;
    // The single-precision critical angle the diagram snapped to may lie a
    // hair either side of the exact ratio's, where t still exists.
    const auto snappedto = optics::criticalangle(s);
    if (snappedto && s.thetai == optics::radians(*snappedto, s.pi)) {
        const auto critical = optics::criticaldegrees(snapshot.ratio);
        if (critical) {
            return Reading{*critical, snapshot.ratio};
        }
    }
    return Reading{s.incidencedeg, snapshot.ratio};
}

}  // namespace fresnel
