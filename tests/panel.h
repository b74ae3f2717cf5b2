#pragma once

#include "optics/state.h"
#include "platform/recording.h"
#include "rays/diagram.h"

namespace testing_support {

// The controls window's scroll bars, check box and read-outs on their own,
// set to any values without raising their handlers, around any surface.
struct Panel {
    Panel(int angle, int ratio, optics::State& state, platform::Surface& surface)
        : anglebar({.min = 1, .max = 90, .value = angle}, [this] { rays::anglechanged(context); }),
          ratiobar({.min = 50, .max = 300, .value = ratio}, [] {}),
          context{state,          surface,    anglebar,      ratiobar, incidencebox, reflectedlabel,
                  refractedlabel, ratiolabel, criticallabel, readouts, lesson,       "."} {}
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    platform::RecordingScrollBar anglebar;
    platform::RecordingScrollBar ratiobar;
    platform::RecordingCheckBox reflected;
    platform::RecordingTextBox incidencebox;
    platform::RecordingLabel reflectedlabel{""};
    platform::RecordingLabel refractedlabel{""};
    platform::RecordingLabel ratiolabel{""};
    platform::RecordingLabel criticallabel{""};
    rays::Readouts readouts;
    optics::Lesson lesson;
    rays::Context context;
};

}  // namespace testing_support
