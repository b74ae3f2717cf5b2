#pragma once

#include "optics/lesson.h"
#include "optics/state.h"
#include "rays/diagram.h"

namespace app {

// What the program has just done.
enum class Event {
    startup,  // the first read-outs are written; nothing is drawn yet
    step,     // an animation step has drawn
    diagram,  // a ray diagram has written its read-outs and drawn (a nested one too)
};

// The shared state after an event, with the controls it was computed from
// and the numbers the read-outs show.
struct Snapshot {
    const optics::State& state;
    int anglebar;  // the incidence scroll bar's value
    int ratiobar;  // the index-ratio scroll bar's value
    bool reflected;
    const rays::Readouts& readouts;
    const optics::Lesson& lesson;
    // n2/n1 exactly: the real media's, or the bar's value / 100.
    double ratio;
};

// A feature beyond the two windows, told what the program does. It draws
// nothing on the drawing surface and changes no control of the program's own.
class Observer {
public:
    virtual ~Observer() = default;
    // Both windows are loaded, not yet shown: a feature adds its own controls here.
    virtual void loaded() {}
    virtual void changed(Event event, const Snapshot& snapshot) = 0;
    // After the two windows have taken the language the toolkit now speaks.
    virtual void retranslate() {}
};

}  // namespace app
