#pragma once

// One animation step of the real program drawn into the page's picture: the
// work the web edition does each frame, the same source native and in wasm.

#include <memory>

#include "app/program.h"
#include "platform/recording.h"
#include "platform/web/picture.h"

namespace webbench {

struct Case {
    const char* name;
    int angle;
    int ratio;
    bool reflected;
};

inline constexpr Case cases[] = {
    {"startup", 30, 150, false},
    {"reflected", 60, 150, true},
    {"grazing", 90, 150, true},
};

// The program of a 1024x768 screen, its picture 960x720 pixels; steps from
// ΚΥΜΑΤΑ on, and again from ΚΥΜΑΤΑ after every thousand.
class Stepper {
public:
    explicit Stepper(const Case& c)
        : toolkit(1024, 768, ".",
                  [this](const platform::Op& op) { platform::replay(picture, op); }),
          program(toolkit) {
        picture.resize(960, 720, 1);
        picture.setbackcolor(platform::rgb(255, 255, 200));
        picture.setbandfill(platform::rgb(255, 224, 192));
        program.Main();
        picture.setbandtop(toolkit.shape("Shape1").top());
        toolkit.checkbox("reflected").setchecked(c.reflected);
        toolkit.scrollbar("prosptosi").setvalue(c.angle);
        toolkit.scrollbar("n1overn2").setvalue(c.ratio);
        toolkit.click("TIMERSTART");
    }

    void step() {
        if (++steps % 1000 == 0) toolkit.click("TIMERSTART");
        toolkit.timer("Timer1").tick();
        picture.takechanged();
    }

    const web::Picture& drawn() const { return picture; }

private:
    web::Picture picture;
    platform::RecordingToolkit toolkit;
    app::Program program;
    long steps = 0;
};

}  // namespace webbench
