#pragma once

#include "optics/state.h"
#include "platform/recording.h"
#include "rays/diagram.h"

namespace testing_support {

// The controls window's scroll bars, check box and read-outs on their own,
// set to any values without raising their handlers, around any surface.
struct Panel {
    Panel(int angle, int ratio, optics::State& state, platform::Surface& surface)
        : prosptosi({.min = 1, .max = 90, .value = angle},
                    [this] { rays::prosptosi_Change(context); }),
          n1overn2({.min = 50, .max = 300, .value = ratio}, [] {}),
          context{state,  surface, prosptosi, n1overn2, Text1,  Label1,
                  Label2, Label4,  Label5,    readouts, lesson, "."} {}
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    platform::RecordingScrollBar prosptosi;
    platform::RecordingScrollBar n1overn2;
    platform::RecordingCheckBox reflected;
    platform::RecordingTextBox Text1;
    platform::RecordingLabel Label1{""};
    platform::RecordingLabel Label2{""};
    platform::RecordingLabel Label4{""};
    platform::RecordingLabel Label5{""};
    rays::Readouts readouts;
    optics::Lesson lesson;
    rays::Context context;
};

}  // namespace testing_support
