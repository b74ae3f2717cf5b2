#include "platform/qt/qtcommon.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace platform {

QLabel& plainlabel(QWidget& parent, const QString& text) {
    auto* label = new QLabel(&parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return *label;
}

void setidentity(QWidget& widget, const Identity& identity) {
    widget.setObjectName(qstring(identity.name));
    widget.setAccessibleName(qstring(identity.accessiblename));
    widget.setAccessibleDescription(qstring(identity.description));
}

bool renameidentity(QWidget& window, const Identity& identity) {
    const QString name = qstring(identity.name);
    QWidget* widget = window.objectName() == name ? &window : window.findChild<QWidget*>(name);
    if (widget == nullptr) return false;
    widget->setAccessibleName(qstring(identity.accessiblename));
    widget->setAccessibleDescription(qstring(identity.description));
    return true;
}

int TwipScale::pixels(float twips) const {
    return static_cast<int>(std::lround(static_cast<double>(twips) / tpp));
}

QRect TwipScale::rect(const Twips& place) const {
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

namespace {

QMargins framemargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

void FramePlacer::place(QWidget& window, const Twips& outer) {
    last = outer;
    placed = true;
    fit(window);
}

void FramePlacer::follow(QWidget& window, const QEvent& event) {
    const auto type = event.type();
    const bool reframed = type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize;
    if (reframed) check(window);
    if (type == QEvent::Show) recheck(window);
}

void FramePlacer::restore(QWidget& window) {
    if (!placed) return;
    apply(window);
    recheck(window);
}

void FramePlacer::check(QWidget& window) {
    // A window resized or maximised since keeps the frame and size it was
    // given: the window manager may tell the state after the new size.
    constexpr Qt::WindowStates given =
        Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if (window.windowState() & given) return;
    if (!fixedsize && placed && window.size() != inside) return;
    if (placed && framemargins(window) != frame) fit(window);
}

void FramePlacer::recheck(QWidget& window) {
    // A window manager may tell the frame it adds after the last move or
    // resize it causes, which no event reports: look again a little later.
    for (const int ms : {100, 300, 1000}) {
        QTimer::singleShot(ms, &window, [this, &window] { check(window); });
    }
}

void FramePlacer::fit(QWidget& window) {
    frame = framemargins(window);
    apply(window);
}

void FramePlacer::apply(QWidget& window) {
    const QRect outer = scale.rect(last);
    const QSize client(std::max(0, outer.width() - frame.left() - frame.right()),
                       std::max(0, outer.height() - frame.top() - frame.bottom()));
    inside = client;
    if (fixedsize) {
        window.setFixedSize(client);
    } else {
        // The place includes the frame: a minimum set before the frame was
        // known must not push the window past it (off a small screen).
        window.setMinimumSize(window.minimumSize().boundedTo(client));
        window.resize(client);
    }
    // move() places the frame's corner, not the client area's.
    window.move(outer.topLeft());
    // Lay the children out now, so that a drawing made before the window is
    // first shown already has the final canvas size.
    if (QLayout* layout = window.layout()) layout->activate();
}

}  // namespace platform
