#pragma once

#include <optional>

namespace optics {

// What a teacher may ask of the program beyond its own behaviour; all of it
// off by default, where the program behaves exactly as it always has.
struct Lesson {
    // Total reflection at any angle: no snap to the critical angle, no back-off.
    bool beyond = false;
    // The read-outs and the ray diagram in energy, of unpolarised light.
    bool energy = false;
    // The wave train never ends, and its trails leave both media as they were.
    bool continuous = false;
    // n2/n1 of two real media, exactly; none while the ratio bar's own value holds.
    std::optional<double> ratio;
    // The lower medium is a mystery: no read-out shows n2/n1, the critical
    // angle or the media until it is revealed.
    bool mystery = false;
    // θ₂ is the pupils' to predict: the refracted rays and θ₂ stay hidden
    // until a prediction is in for the angle and ratio shown.
    bool predict = false;
    bool predicted = false;
    bool hidesrefraction() const { return predict && !predicted; }

    bool operator==(const Lesson&) const = default;
};

}  // namespace optics
