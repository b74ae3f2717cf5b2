#include "classroom/projector.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "platform/qt/qtdrawingwindow.h"

namespace classroom {

Projector::Projector(platform::QtDrawingWindow& rixo, QScrollBar& prosptosi, QScrollBar& n1overn2,
                     std::function<void()> switched)
    : QObject(&rixo),
      rixo(rixo),
      prosptosi(prosptosi),
      n1overn2(n1overn2),
      switched(std::move(switched)) {
    // Keys reach the window itself only when no control of it has the
    // focus: the menu bar keeps its own arrows and Escape.
    rixo.installEventFilter(this);
}

void Projector::toggle() {
    rixo.setfullscreen(!rixo.fullscreen());
    switched();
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
            prosptosi.triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        case Qt::Key_Right:
            prosptosi.triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        case Qt::Key_Down:
            n1overn2.triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        case Qt::Key_Up:
            n1overn2.triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        default:
            return false;
    }
}

}  // namespace classroom
