#pragma once

#include <optional>

#include "app/observer.h"

namespace fresnel {

// The angle and ratio the controls window's read-outs were last computed for.
struct Reading {
    double theta1 = 30;  // degrees
    double ratio = 1.5;  // n2/n1, exactly: the bar's value / 100 or the real media's

    bool operator==(const Reading&) const = default;
};

// After the start-up and after every ray diagram; none after an animation
// step, whose own back-off the read-outs never show. After a snap, the
// critical angle of the exact ratio: the read-outs show total reflection there.
std::optional<Reading> readingof(app::Event event, const app::Snapshot& snapshot);

}  // namespace fresnel
