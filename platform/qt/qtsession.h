#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the desktop session offers and what the user asked for.
struct Session {
    std::string askedplatform;   // QT_QPA_PLATFORM
    std::string waylanddisplay;  // WAYLAND_DISPLAY
    std::string sessiontype;     // XDG_SESSION_TYPE
    std::string x11display;      // DISPLAY
    std::vector<std::string> arguments;

    // From the environment and the command line.
    static Session current(int argc, const char* const* argv);
};

// The platform plugin to start Qt on, or nullopt to leave Qt its own choice.
// A Wayland session that also offers an X server (XWayland) runs on X: only
// there can the two windows be placed side by side, and only there do lines
// go to the screen without a repaint. A platform the user named wins.
std::optional<std::string> preferredplatform(const Session& session);

// Whether Qt runs on Wayland itself, where the compositor places every
// window: the two windows then share one.
bool nativewayland();

}  // namespace platform
