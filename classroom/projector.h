#pragma once

#include <QObject>
#include <QSize>
#include <functional>

namespace app {
class Program;
}

namespace platform {
class QtDrawingWindow;
}

namespace classroom {

// How much larger a projector shows the picture's pens and the menu bar than
// a window does, on a screen of that size: they grow with the screen, to be
// seen from the back of a class.
struct ProjectorScale {
    int pen;      // times the pen DrawWidth sets
    double menu;  // times the menu bar's font
};
ProjectorScale projectorscale(QSize screen);

// The drawing window full screen, for a projector. There the arrow keys move
// the angle (left, right) and the ratio (down, up) scroll bars as their own
// keys would, and Escape returns, unless the menu bar has the keyboard.
class Projector final : public QObject {
    Q_OBJECT

public:
    // switched runs after every change of mode.
    Projector(platform::QtDrawingWindow& rixo, app::Program& program,
              std::function<void()> switched);
    void toggle();
    bool on() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Thick lines and a large menu bar on, or the window's own back.
    void scale(bool on);

    platform::QtDrawingWindow& rixo;
    app::Program& program;
    std::function<void()> switched;
};

}  // namespace classroom
