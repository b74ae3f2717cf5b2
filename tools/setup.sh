# Sourced by run.sh and test.sh: installs what is missing, then configures and builds.
# BUILD_DIR and CMAKE_ARGS may be set by the caller.

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins libqt6svg6 libgl-dev libxcb1-dev
    # Qt's own dialogs in the user's language; lrelease compiles the program's translations.
    qt6-translations-l10n qt6-l10n-tools
    # Qt Charts' CMake files need Qt OpenGL's, which its package leaves out.
    qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
    libgtest-dev libbenchmark-dev
    python3 xvfb xauth x11-utils openbox imagemagick librsvg2-bin poppler-utils fonts-dejavu-core
    at-spi2-core python3-pyatspi dbus-daemon
    # A headless Wayland compositor with XWayland and Qt's Wayland platform, for the Wayland tests.
    weston xwayland qt6-wayland
    desktop-file-utils appstream dpkg-dev file libxml2-utils
    # The web edition: its compiler, and the browsers and protocol client that test it.
    emscripten chromium firefox-esr python3-websocket
    # QR codes of a lesson's link: Nayuki's C++ generator for the desktop, and
    # Kazuhiko Arase's script for the page.
    libqrcodegencpp-dev node-qrcode-generator
    # A reader of QR codes, that tests read them back with.
    zbar-tools
)

source "$(dirname "${BASH_SOURCE[0]}")/install.sh"
installmissing "${packages[@]}"

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
