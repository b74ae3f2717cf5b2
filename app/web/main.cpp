// The page's entry points: the program and its features over the page's
// toolkit, and the trace interpreter, called by the page's script. Built
// natively too, where nothing calls them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/features.h"
#include "app/program.h"
#include "platform/web/page.h"
#include "trace/trace.h"

namespace {

struct Edition {
    Edition(double width, double height, const std::string& mark)
        : toolkit(width, height, mark), program(toolkit), features(program, toolkit) {
        app::addall(features);
    }
    web::PageToolkit toolkit;
    app::Program program;
    app::Features features;
};

std::unique_ptr<Edition> edition;
std::string traced;
std::string setuptext;
std::array<int, 4> changedarea{};

std::string_view bytes(const char* text, int length) {
    return {text, static_cast<std::size_t>(length)};
}

}  // namespace

// [[gnu::used]]: kept for the script, which is all that calls them.
extern "C" {

// remembered: what the browser kept, as PageToolkit::setremembered takes it.
[[gnu::used]] void wavebend_start(double screenwidth, double screenheight, const char* decimalmark,
                                  const char* remembered, int length) {
    edition = std::make_unique<Edition>(screenwidth, screenheight, decimalmark);
    edition->toolkit.setremembered(bytes(remembered, length));
    edition->program.Main();
}

// The languages the page has, each code ended by a NUL, the program's own
// first; and the page's address without its fragment, for links.
[[gnu::used]] void wavebend_languages(const char* codes, int length, const char* address,
                                      int addresslength) {
    if (!edition) return;
    edition->toolkit.setlanguages(bytes(codes, length));
    edition->toolkit.setaddress(std::string(bytes(address, addresslength)));
}

// The language the page speaks from now on: its code, then its translations
// as PageToolkit::setlanguage takes them; every text is shown again in it
// (retranslate 1), or not yet where the program asked for it itself.
[[gnu::used]] void wavebend_spoken(const char* code, int length, const char* entries,
                                   int entrieslength, int retranslate) {
    if (!edition) return;
    edition->toolkit.setspoken(std::string(bytes(code, length)));
    edition->toolkit.setlanguage(bytes(entries, entrieslength));
    if (retranslate == 0) return;
    edition->program.retranslate();
    // Once every feature has its words: a layer may show another's.
    edition->toolkit.relayer();
}

// The lesson's set-up as it is now, for the page's address.
[[gnu::used]] const char* wavebend_setup() {
    setuptext = edition ? edition->features.setup() : std::string();
    return setuptext.c_str();
}

// A set-up from the page's address, applied whole: 0, or 2 and why it was
// refused (wavebend_setuptext), nothing changed.
[[gnu::used]] int wavebend_applysetup(const char* text, int length) {
    if (!edition) return 2;
    const app::Checked checked = edition->features.checksetup(bytes(text, length));
    if (!checked.apply) {
        setuptext = checked.refusal;
        return 2;
    }
    checked.apply();
    return 0;
}

// What wavebend_setup or wavebend_applysetup said last.
[[gnu::used]] const char* wavebend_setuptext() {
    return setuptext.c_str();
}

[[gnu::used]] int wavebend_input(int id, int value) {
    return edition && edition->toolkit.input(id, value) ? 1 : 0;
}

// Text of length bytes, UTF-8 as the script made it.
[[gnu::used]] int wavebend_text(int id, const char* text, int length) {
    return edition && edition->toolkit.text(id, std::string(bytes(text, length))) ? 1 : 0;
}

[[gnu::used]] void wavebend_fullscreen(int on) {
    if (edition) edition->toolkit.fullscreenchanged(on != 0);
}

[[gnu::used]] void wavebend_resize(int width, int height, double ratio) {
    if (edition) edition->toolkit.resize(width, height, ratio);
}

[[gnu::used]] const std::uint8_t* wavebend_pixels() {
    return edition ? edition->toolkit.picture().pixels() : nullptr;
}

[[gnu::used]] int wavebend_width() {
    return edition ? edition->toolkit.picture().width() : 0;
}

[[gnu::used]] int wavebend_height() {
    return edition ? edition->toolkit.picture().height() : 0;
}

// Left, top, right, bottom of what changed since the last call.
[[gnu::used]] const int* wavebend_changed() {
    const web::Area area = edition ? edition->toolkit.picture().takechanged() : web::Area{};
    changedarea = {area.left, area.top, area.right, area.bottom};
    return changedarea.data();
}

// A script of length bytes, NUL among them if it has any: 0 and the output,
// or 2 and the message of the input refused or of an output longer than the
// page takes (trace::pageoutput). The last output's memory goes first.
[[gnu::used]] int wavebend_trace(const char* script, int length) {
    std::string().swap(traced);
    try {
        traced = trace::runscript(bytes(script, length), trace::pageoutput);
        return 0;
    } catch (const trace::Refused& refused) {
        traced = refused.what();
        return 2;
    }
}

[[gnu::used]] const char* wavebend_traced() {
    return traced.c_str();
}

[[gnu::used]] int wavebend_tracedlength() {
    return static_cast<int>(traced.size());
}

// The page has the output as its own string: its memory goes back to the heap.
[[gnu::used]] void wavebend_tracedread() {
    std::string().swap(traced);
}
}
