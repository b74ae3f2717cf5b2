#pragma once

#include <map>
#include <string>

#include "app/features.h"
#include "harness.h"

namespace testing_support {

// The real program over the recording toolkit with the features a test adds
// before start().
struct Featured : Harness {
    using Harness::Harness;

    // Speaks a language of those words from now on, as a change of language does.
    void speak(std::map<std::string, std::string> words) {
        toolkit.setwords(std::move(words));
        program.retranslate();
    }
    // The picture as the drawing window shows it at that size: the world
    // stretched to fill it, y up.
    platform::View view(double width, double height) const {
        const optics::State& s = program.simulation();
        return {.width = width,
                .height = height,
                .x0 = 0,
                .xscale = width / s.worldwidth,
                .y0 = height,
                .yscale = -height / s.worldheight};
    }
    // The scene of the drawing window's layer at that place.
    platform::Scene scene(const platform::View& view, std::size_t layer = 0) {
        return toolkit.drawingwindow("rixo").scenes(view).at(layer);
    }

    app::Features features{program, toolkit};
};

}  // namespace testing_support
