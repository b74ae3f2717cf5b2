// The desktop canvas's picture for a screen, a canvas size and a few user
// actions, as raw RGB bytes on standard output: what the page's canvas is
// held against.
// usage: desktop_picture SCREENW SCREENH CANVASW CANVASH [ACTION VALUE]...
// ACTION: angle, ratio, reflected, tick (a count), menu (Endof, TIMERSTART, aktina).

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "platform/qt/qtcanvas.h"
#include "platform/recording.h"

namespace {}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5 || argc % 2 == 0) {
        std::fprintf(stderr,
                     "usage: desktop_picture SCREENW SCREENH CANVASW CANVASH [ACTION VALUE]...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::Canvas canvas;
    canvas.resize(std::atoi(argv[3]), std::atoi(argv[4]));
    canvas.setbackcolor(platform::rgb(255, 255, 200));
    auto& band =
        canvas.addband({.place = {-360, 0, 8655, 3255}, .fill = platform::rgb(255, 224, 192)},
                       platform::TwipScale(15));
    platform::RecordingToolkit toolkit(
        std::atoi(argv[1]), std::atoi(argv[2]), ".",
        [&](const platform::Op& op) { platform::replay(canvas, op); });
    app::Program program(toolkit);
    program.Main();
    band.settop(toolkit.shape("Shape1").top());
    for (int i = 5; i + 1 < argc; i += 2) {
        const std::string action = argv[i];
        const std::string value = argv[i + 1];
        if (action == "angle") {
            toolkit.scrollbar("prosptosi").setvalue(std::stoi(value));
        } else if (action == "ratio") {
            toolkit.scrollbar("n1overn2").setvalue(std::stoi(value));
        } else if (action == "reflected") {
            toolkit.checkbox("reflected").setchecked(value == "1");
        } else if (action == "tick") {
            for (int n = std::stoi(value); n > 0; --n) toolkit.timer("Timer1").tick();
        } else if (action == "menu") {
            toolkit.click(value);
        } else {
            std::fprintf(stderr, "desktop_picture: unknown action '%s'\n", action.c_str());
            return 2;
        }
    }
    const QImage picture = canvas.picture().convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        std::fwrite(picture.constScanLine(y), 3, picture.width(), stdout);
    }
    return 0;
}
