#include "platform/qt/qtpanel.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/qt/qtaccess.h"
#include "platform/qt/qtgraph.h"
#include "platform/qt/qttable.h"

namespace platform {

namespace {

// Text of at least 24 pixels on a 1080-line screen, as large on any other,
// readable from the back of a classroom on a projector.
int projectorpixels(const QScreen& screen) {
    return static_cast<int>(std::lround(24.0 * screen.geometry().height() / 1080));
}

QFont withpixels(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

bool endsinstretch(const QBoxLayout& line) {
    return line.count() > 0 && line.itemAt(line.count() - 1)->spacerItem() != nullptr;
}

}  // namespace

QtPanel::QtPanel(const Identity& identity, TwipScale twips, const Twips& place, Handler closed,
                 double textpixels)
    : placer(twips, false), closed(std::move(closed)) {
    // Made once every member holds its value: the layout already sends the window events.
    rows = new QVBoxLayout(this);
    platform::setidentity(*this, identity);
    // The controls window keeps the keyboard: its controls drive this one.
    setAttribute(Qt::WA_ShowWithoutActivating);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(4);
    windowfont = font();
    if (textpixels > 0) {
        windowfont.setPixelSize(static_cast<int>(std::lround(textpixels)));
        setFont(windowfont);
    }
    announceas(*this, QAccessible::Window);
    placer.place(*this, place);
}

void QtPanel::setcaption(const std::string& caption) {
    setWindowTitle(qstring(caption));
}

void QtPanel::setplace(const Twips& outer) {
    placer.place(*this, outer);
}

void QtPanel::show() {
    QWidget::show();
    raise();
}

void QtPanel::setidentity(const Identity& identity) {
    if (!renameidentity(*this, identity)) return;
    renamelabel(identity);
}

void QtPanel::settaborder(const std::vector<std::string>& names) {
    QWidget* previous = nullptr;
    for (const std::string& name : names) {
        auto* control = findChild<QWidget*>(qstring(name));
        if (control == nullptr) continue;
        if (previous != nullptr) setTabOrder(previous, control);
        previous = control;
    }
}

QHBoxLayout& QtPanel::currentrow() {
    if (row == nullptr) {
        row = new QHBoxLayout;
        // Controls from the left; a table or graph takes the stretch's place.
        row->addStretch();
        rows->addLayout(row);
    }
    return *row;
}

void QtPanel::put(QWidget& control, const Identity& identity, const Twips& /*place*/, Kind kind) {
    platform::setidentity(control, identity);
    // A line of read-outs and captions, each on one line.
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    QHBoxLayout& line = currentrow();
    if (kind == Kind::grows) {
        if (endsinstretch(line)) delete line.takeAt(line.count() - 1);
        line.addWidget(&control);
        // The last table or graph takes the room left; one before it keeps its rows' height.
        if (growing != nullptr) rows->setStretchFactor(growing, 0);
        if (auto* table = qobject_cast<QtTableView*>(grower)) {
            table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        rows->setStretchFactor(&line, 1);
        if (auto* table = qobject_cast<QtTableView*>(&control)) {
            table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        }
        growing = &line;
        grower = &control;
    } else {
        line.insertWidget(endsinstretch(line) ? line.count() - 1 : line.count(), &control);
    }
    spacerows();
    if (isVisible()) control.show();
}

void QtPanel::spacerows() {
    // Read-outs in a line stand well apart; other controls at the style's spacing.
    const int apart = QFontMetrics(font()).averageCharWidth() * 3;
    for (int i = 0; i < rows->count(); ++i) {
        auto* line = qobject_cast<QHBoxLayout*>(rows->itemAt(i)->layout());
        if (line == nullptr) continue;
        bool labels = true;
        for (int j = 0; j < line->count(); ++j) {
            QWidget* widget = line->itemAt(j)->widget();
            if (widget != nullptr && qobject_cast<QLabel*>(widget) == nullptr) labels = false;
        }
        line->setSpacing(labels ? apart : -1);
    }
}

void QtPanel::settextsize() {
    const int normal = QFontInfo(windowfont).pixelSize();
    const int pixels = large ? std::max(normal, projectorpixels(*screen())) : normal;
    const double scale = static_cast<double>(pixels) / normal;
    setFont(large ? withpixels(windowfont, pixels) : windowfont);
    spacerows();
    for (QtGraphView* graph : graphviews()) graph->settextsize(large ? pixels : 0, scale);
}

void QtPanel::setfullscreen(bool on) {
    if (on == large) return;
    large = on;
    if (on) {
        settextsize();
        showFullScreen();
        // Without a window manager nobody else would make it fill the screen.
        setGeometry(screen()->geometry());
        raise();
    } else {
        showNormal();
        // Smaller text first, so that the window fits its place again.
        settextsize();
        if (QLayout* box = layout()) box->activate();
        placer.restore(*this);
    }
}

void QtPanel::keyPressEvent(QKeyEvent* event) {
    // Keys no control in the window takes: F11 in and out of the large form,
    // Escape out of it.
    if (event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && large)) {
        setfullscreen(event->key() == Qt::Key_F11 && !large);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool QtPanel::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The whole screen is no frame to keep.
    if (!large) placer.follow(*this, *event);
    return handled;
}

void QtPanel::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed) closed();
}

}  // namespace platform
