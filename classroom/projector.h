#pragma once

#include <QObject>
#include <QSize>
#include <functional>

#include "platform/qt/qtdrawingwindow.h"

namespace app {
class Program;
}

namespace classroom {

using platform::ProjectorScale;
using platform::projectorscale;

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
