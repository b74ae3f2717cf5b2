/*
 * Carries messages and text measurement between the C++ and the page's script. Under Emscripten,
 * post hands the finished JSON text to Module.page.receive, and measure asks Module.page.measure.
 * Built natively, post keeps each message for takeposted, and measure falls back to roughextent.
 */
#include "platform/web/bridge.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
EM_JS(void, page_receive, (const char* message), {
    Module.page.receive(UTF8ToString(message));
});
// The height comes back through a pointer into the wasm heap: height >> 3 turns its byte address
// into an index into HEAPF64.
EM_JS(double, page_measure, (const char* text, int length, double pixels, double* height), {
    const extent = Module.page.measure(UTF8ToString(text, length), pixels);
    HEAPF64[height >> 3] = extent.height;
    return extent.width;
});
// clang-format on
#endif

namespace web {

namespace {

// A function-local static, so the store exists on first use whatever order static objects are made
// in.
std::vector<std::string>& kept() {
    static std::vector<std::string> messages;
    return messages;
}

#ifdef __EMSCRIPTEN__
constexpr bool onpage = true;
#else
constexpr bool onpage = false;
void page_receive(const char* message) {
    kept().emplace_back(message);
}
double page_measure(const char* text, int length, double pixels, double* height) {
    const platform::Extent extent =
        platform::roughextent(std::string_view(text, static_cast<std::size_t>(length)), pixels);
    *height = extent.height;
    return extent.width;
}
#endif

}  // namespace

platform::Json message(std::string_view op) {
    platform::Json json;
    json.object().key("op").string(op);
    return json;
}

void post(platform::Json message) {
    // Closes the object that message opened before its text is taken; message must not be closed
    // already.
    message.end();
    page_receive(message.text().c_str());
}

platform::Extent measure(std::string_view text, double pixels) {
    double height = 0;
    // The text is passed with its length, so it need not end in a NUL.
    const double width = page_measure(text.data(), static_cast<int>(text.size()), pixels, &height);
    return {width, height};
}

std::vector<std::string> takeposted() {
    // On the page nothing is ever kept, so there is nothing to return.
    if constexpr (onpage) return {};
    // Returns the kept messages and leaves the store empty, so each call sees only what was posted
    // since the last.
    return std::exchange(kept(), {});
}

}  // namespace web
