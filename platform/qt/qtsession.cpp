/*
 * Reads the session's display variables and command-line arguments, then picks the Qt platform
 * plugin. A plugin named in a variable or an argument wins. A Wayland session that also has an X
 * display is steered to X first.
 */
#include "platform/qt/qtsession.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

std::string environment(const char* name) {
    // An unset variable and an empty one both come back as an empty string, so the checks below
    // treat them alike.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool namesplatform(std::string_view argument) {
    return argument == "-platform" || argument == "--platform" ||
           argument.starts_with("-platform=") || argument.starts_with("--platform=");
}

}  // namespace

Session Session::current(int argc, const char* const* argv) {
    Session session{environment("QT_QPA_PLATFORM"),
                    environment("WAYLAND_DISPLAY"),
                    environment("XDG_SESSION_TYPE"),
                    environment("DISPLAY"),
                    {}};
    // argv[0], the program's own name, is skipped.
    for (int i = 1; i < argc; ++i) session.arguments.emplace_back(argv[i]);
    return session;
}

std::optional<std::string> preferredplatform(const Session& session) {
    if (!session.askedplatform.empty()) return std::nullopt;
    // Matches -platform or --platform, whether given as a separate word or joined with =.
    if (std::ranges::any_of(session.arguments, namesplatform)) return std::nullopt;
    const bool wayland = !session.waylanddisplay.empty() || session.sessiontype == "wayland";
    // Wayland still, should the X server not answer.
    if (wayland && !session.x11display.empty()) return "xcb;wayland";
    return std::nullopt;
}

bool nativewayland() {
    // Plugin names such as "wayland-egl" count too.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace platform
