// The web edition: the program over the page's toolkit, and the trace
// interpreter, called by the page's script.

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/program.h"
#include "classroom/marks.h"
#include "optics/fresnel.h"
#include "tools/trace.h"
#include "web/page.h"

// clang-format off
EM_JS(char*, page_decimalmark, (const char* name), {
    const mark = Module.page.decimalmark(UTF8ToString(name));
    if (mark === null) return 0;
    const size = lengthBytesUTF8(mark) + 1;
    const text = _malloc(size);
    stringToUTF8(mark, text, size);
    return text;
});
EM_JS(void, page_describe, (const char* text), { Module.page.describe(UTF8ToString(text)); });
EM_JS(void, page_changed, (int event, int prosptosi, int n1overn2, int reflected,
                           double incidencedeg), {
    Module.page.changed(event, prosptosi, n1overn2, reflected, incidencedeg);
});
// clang-format on

namespace {

// Keeps the picture's description current, as the desktop's canvas does,
// and tells the page's own tools the settings.
class Watcher final : public app::Observer {
public:
    explicit Watcher(std::string decimalmark) : mark(std::move(decimalmark)) {}
    void changed(app::Event event, const app::Snapshot& snapshot) override {
        const classroom::Drawn drawn = classroom::drawnby(event, snapshot);
        const std::string text = classroom::description(drawn, mark);
        if (text != described) {
            described = text;
            page_describe(described.c_str());
        }
        page_changed(static_cast<int>(event), snapshot.prosptosi, snapshot.n1overn2,
                     snapshot.reflected ? 1 : 0, snapshot.state.incidencedeg);
    }

private:
    std::string mark;
    std::string described;
};

struct Edition {
    Edition(double width, double height, const std::string& mark)
        : toolkit(width, height, mark), program(toolkit), watcher(mark) {
        program.addobserver(watcher);
    }
    web::PageToolkit toolkit;
    app::Program program;
    Watcher watcher;
};

std::unique_ptr<Edition> edition;
std::string traced;
std::array<int, 4> changedarea{};

std::optional<std::string> decimalmark(const std::string& name) {
    char* mark = page_decimalmark(name.c_str());
    if (mark == nullptr) return std::nullopt;
    std::string text(mark);
    std::free(mark);
    return text;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void wavebend_start(double screenwidth, double screenheight,
                                         const char* decimalmark) {
    edition = std::make_unique<Edition>(screenwidth, screenheight, decimalmark);
    edition->program.Main();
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

// 0 and the output, or 2 and the message of the input refused.
EMSCRIPTEN_KEEPALIVE int wavebend_trace(const char* script) {
    try {
        traced = tools::runscript(script, decimalmark);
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

// The FRESNEL values at theta1 degrees for the ratio n1overn2 / 100, in the
// order of optics::FresnelValues, NaN where one does not exist.
EMSCRIPTEN_KEEPALIVE const double* wavebend_fresnel(double theta1, int n1overn2) {
    static std::array<double, 15> values{};
    const auto v = optics::fresnelat(theta1, optics::exactratio(n1overn2));
    const auto put = [](const std::optional<double>& x) {
        return x.value_or(std::numeric_limits<double>::quiet_NaN());
    };
    values = {put(v.n),   put(v.theta1),  put(v.theta2),  put(v.s.r),      put(v.p.r),
              put(v.s.t), put(v.p.t),     put(v.s.R),     put(v.p.R),      put(v.s.T),
              put(v.p.T), put(v.s.phase), put(v.p.phase), put(v.brewster), put(v.critical)};
    return values.data();
}
}
