/*
 * Tests platform::preferredplatform, which looks at a Session's environment values and arguments
 * and returns a Qt platform list to force, or nullopt to leave Qt's choice alone. It also tests
 * Session::current, which builds the argument list from argc and argv.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/qt/qtsession.h"

namespace {

using platform::preferredplatform;
using platform::Session;

struct Case {
    const char* what;
    Session session;
    std::optional<std::string> expected;
};

TEST(Session, PreferredPlatform) {
    // X11 first, with Wayland as the fallback.
    const std::optional<std::string> x11 = "xcb;wayland";
    // xcb is forced only when a Wayland display or session type comes with an X display. A first
    // field set by the user, or a -platform argument with one or two dashes or with =value, leaves
    // the choice to Qt. -platformtheme does not count as that argument.
    const Case cases[] = {
        {"Wayland with XWayland", {"", "wayland-0", "", ":0", {}}, x11},
        {"a Wayland session type with XWayland", {"", "", "wayland", ":1", {}}, x11},
        {"Wayland only", {"", "wayland-0", "wayland", "", {}}, std::nullopt},
        {"X11 alone", {"", "", "x11", ":0", {}}, std::nullopt},
        {"no session at all", {"", "", "", "", {}}, std::nullopt},
        {"the user's variable", {"wayland", "wayland-0", "wayland", ":0", {}}, std::nullopt},
        {"the user's argument",
         {"", "wayland-0", "", ":0", {"-platform", "wayland"}},
         std::nullopt},
        {"the argument with two dashes",
         {"", "wayland-0", "", ":0", {"--platform", "wayland"}},
         std::nullopt},
        {"the argument with its value",
         {"", "wayland-0", "", ":0", {"-platform=wayland"}},
         std::nullopt},
        {"another argument", {"", "wayland-0", "", ":0", {"-style", "fusion"}}, x11},
        {"a value that only looks like the argument",
         {"", "wayland-0", "", ":0", {"-platformtheme"}},
         x11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(preferredplatform(c.session), c.expected) << c.what;
    }
}

TEST(Session, ReadsTheCommandLineAfterTheProgramName) {
    // Here the program's name is itself "-platform", yet only "fusion" is kept.
    const char* argv[] = {"-platform", "fusion"};
    // The first argument is the program's own name, whatever it is.
    EXPECT_EQ(Session::current(2, argv).arguments, std::vector<std::string>{"fusion"});
}

}  // namespace
