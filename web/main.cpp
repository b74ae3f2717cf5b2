// The web edition: the program over the page's toolkit, and the trace
// interpreter, called by the page's script.

#include <emscripten.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "app/program.h"
#include "classroom/pace.h"
#include "tools/trace.h"
#include "web/lessons.h"
#include "web/page.h"

// clang-format off
EM_JS(void, page_describe, (const char* text), { Module.page.describe(UTF8ToString(text)); });
EM_JS(void, page_changed, (int event), { Module.page.changed(event); });
// clang-format on

namespace {

// Keeps the picture's description current, as the desktop's canvas does,
// and tells the page's lesson tools to look again.
class Watcher final : public app::Observer {
public:
    explicit Watcher(web::Lessons& lessons) : lessons(lessons) {}
    void changed(app::Event event, const app::Snapshot& snapshot) override {
        lessons.changed(event, snapshot);
        describe();
        page_changed(static_cast<int>(event));
    }
    void describe() {
        const std::string text = lessons.description();
        if (text != described) {
            described = text;
            page_describe(described.c_str());
        }
    }

private:
    web::Lessons& lessons;
    std::string described;
};

struct Edition {
    Edition(double width, double height, const std::string& mark)
        : toolkit(width, height, mark), program(toolkit), lessons(toolkit, mark), watcher(lessons) {
        program.addobserver(watcher);
    }
    web::PageToolkit toolkit;
    app::Program program;
    web::Lessons lessons;
    Watcher watcher;
    int fastestms = platform::shortestinterval;  // the timer's own pace
};

std::unique_ptr<Edition> edition;
std::string traced;
std::string answer;
std::array<int, 4> changedarea{};

const char* answerwith(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void wavebend_start(double screenwidth, double screenheight,
                                         const char* decimalmark) {
    edition = std::make_unique<Edition>(screenwidth, screenheight, decimalmark);
    edition->program.Main();
    edition->fastestms = edition->program.pace();
}

// The chosen language's translations, as PageToolkit::setlanguage takes them:
// every text of the program is shown again in it, and nothing else changes.
EMSCRIPTEN_KEEPALIVE void wavebend_language(const char* entries, int length) {
    if (!edition) return;
    edition->toolkit.setlanguage(std::string_view(entries, static_cast<std::size_t>(length)));
    edition->program.retranslate();
    edition->watcher.describe();
}

EMSCRIPTEN_KEEPALIVE int wavebend_input(int id, int value) {
    return edition && edition->toolkit.input(id, value) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int wavebend_text(int id, const char* text) {
    return edition && edition->toolkit.text(id, text) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void wavebend_resize(int width, int height, double ratio) {
    if (edition) edition->toolkit.picture().resize(width, height, ratio);
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* wavebend_pixels() {
    return edition ? edition->toolkit.picture().pixels() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int wavebend_width() {
    return edition ? edition->toolkit.picture().width() : 0;
}

EMSCRIPTEN_KEEPALIVE int wavebend_height() {
    return edition ? edition->toolkit.picture().height() : 0;
}

// Left, top, right, bottom of what changed since the last call.
EMSCRIPTEN_KEEPALIVE const int* wavebend_changed() {
    const web::Area area = edition ? edition->toolkit.picture().takechanged() : web::Area{};
    changedarea = {area.left, area.top, area.right, area.bottom};
    return changedarea.data();
}

// A script of length bytes, NUL among them if it has any: 0 and the output,
// or 2 and the message of the input refused or of an output longer than the
// page takes (tools::pageoutput). The last output's memory goes first.
EMSCRIPTEN_KEEPALIVE int wavebend_trace(const char* script, int length) {
    std::string().swap(traced);
    try {
        traced = tools::runscript(std::string_view(script, static_cast<std::size_t>(length)),
                                  tools::pageoutput);
        return 0;
    } catch (const tools::Refused& refused) {
        traced = refused.what();
        return 2;
    }
}

EMSCRIPTEN_KEEPALIVE const char* wavebend_traced() {
    return traced.c_str();
}

EMSCRIPTEN_KEEPALIVE int wavebend_tracedlength() {
    return static_cast<int>(traced.size());
}

// The page has the output as its own string: its memory goes back to the heap.
EMSCRIPTEN_KEEPALIVE void wavebend_tracedread() {
    std::string().swap(traced);
}

// The lesson tools, as JSON.
EMSCRIPTEN_KEEPALIVE const char* wavebend_fresnel(int mode) {
    return answerwith(edition ? edition->lessons.fresnel(mode) : "null");
}

EMSCRIPTEN_KEEPALIVE const char* wavebend_media() {
    return answerwith(edition ? edition->lessons.media() : "null");
}

// The marks at the first ray's boundary point, the middle of the world, with
// arcs of the radius given in CSS pixels.
EMSCRIPTEN_KEEPALIVE const char* wavebend_marks(double radius) {
    if (!edition) return answerwith("null");
    const auto& picture = edition->toolkit.picture();
    const auto& state = edition->program.simulation();
    return answerwith(edition->lessons.marks(
        picture.worldtopixelx(state.worldwidth / 2.0),
        picture.worldtopixely(state.worldheight / 2.0),
        std::fabs(picture.worldtopixelx(1) - picture.worldtopixelx(0)),
        std::fabs(picture.worldtopixely(1) - picture.worldtopixely(0)), radius));
}

// Huygens' construction and the rays' arrowheads, in the picture's CSS pixels.
EMSCRIPTEN_KEEPALIVE const char* wavebend_huygens(int arrows) {
    if (!edition) return answerwith("null");
    const auto& picture = edition->toolkit.picture();
    const double x0 = picture.worldtopixelx(0);
    const double y0 = picture.worldtopixely(0);
    return answerwith(edition->lessons.huygens(x0, picture.worldtopixelx(1) - x0, y0,
                                               picture.worldtopixely(1) - y0, arrows != 0));
}

// The check box: the picture's description says what is shown.
EMSCRIPTEN_KEEPALIVE void wavebend_showhuygens(int on) {
    if (!edition) return;
    edition->lessons.showhuygens(on != 0);
    edition->watcher.describe();
}

// ΕΝΑ ΒΗΜΑ: the timer's own step, while the animation is stopped.
EMSCRIPTEN_KEEPALIVE void wavebend_onestep() {
    if (edition) edition->program.onestep();
}

// The pace control's level, from a step a second to the timer's own pace.
EMSCRIPTEN_KEEPALIVE void wavebend_pace(int level) {
    if (edition) edition->program.setpace(classroom::paceinterval(level, edition->fastestms));
}

EMSCRIPTEN_KEEPALIVE int wavebend_pairfor(int n1overn2) {
    return edition ? edition->lessons.pairfor(n1overn2) : -1;
}

EMSCRIPTEN_KEEPALIVE int wavebend_pairvalue(int index) {
    return edition ? edition->lessons.pairvalue(index) : -1;
}

EMSCRIPTEN_KEEPALIVE int wavebend_swapped(int n1overn2) {
    return edition ? edition->lessons.swapped(n1overn2) : n1overn2;
}
}
