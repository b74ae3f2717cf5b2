#include "classroom/projector.h"

#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "platform/qt/qtdrawingwindow.h"

namespace classroom {

Projector::Projector(platform::QtDrawingWindow& rixo, app::Program& program,
                     std::function<void()> switched)
    : QObject(&rixo), rixo(rixo), program(program), switched(std::move(switched)) {
    // Keys reach the window itself only when no control of it has the
    // focus: the menu bar keeps its own arrows and Escape.
    rixo.installEventFilter(this);
}

void Projector::toggle() {
    const bool on = !rixo.fullscreen();
    // Set while the picture is at the size it is drawn again for.
    if (on) scale(true);
    rixo.setfullscreen(on);
    if (!on) scale(false);
    switched();
}

void Projector::scale(bool on) {
    const ProjectorScale factor =
        on ? projectorscale(rixo.screen()->size()) : ProjectorScale{.pen = 1, .menu = 1};
    rixo.canvas().setpenscale(factor.pen);
    rixo.setmenuscale(factor.menu);
}

bool Projector::on() const {
    return rixo.fullscreen();
}

bool Projector::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &rixo || event->type() != QEvent::KeyPress || !on()) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
        return false;
    }
    switch (key->key()) {
        case Qt::Key_Escape:
            toggle();
            return true;
        case Qt::Key_Left:
            program.setangle(program.angle() - 1);
            return true;
        case Qt::Key_Right:
            program.setangle(program.angle() + 1);
            return true;
        case Qt::Key_Down:
            program.setratio(program.ratio() - 1);
            return true;
        case Qt::Key_Up:
            program.setratio(program.ratio() + 1);
            return true;
        default:
            return false;
    }
}

}  // namespace classroom
