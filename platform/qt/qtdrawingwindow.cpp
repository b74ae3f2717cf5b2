#include "platform/qt/qtdrawingwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

namespace platform {

QtTimer::QtTimer(const Identity& identity, int intervalms, Handler tick) : tick(std::move(tick)) {
    timer.setObjectName(qstring(identity.name));
    timer.setTimerType(Qt::PreciseTimer);
    // 1 ms means "as often as you can"; a steady frame rate looks smoother.
    timer.setInterval(std::max(intervalms, 16));
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
        if (ticking) return;
        ticking = true;
        this->tick();
        ticking = false;
    });
    timer.start();
}

void QtTimer::setenabled(bool enabled) {
    if (!enabled) {
        timer.stop();
    } else if (!timer.isActive()) {
        timer.start();
    }
}

QtDrawingWindow::QtDrawingWindow(const Identity& identity, TwipScale twips, Handler closed)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      twips(twips),
      placer(twips, true),
      closed(std::move(closed)),
      drawing(new Canvas(this)) {
    setidentity(*this, identity);
    setCentralWidget(drawing);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &QtDrawingWindow::copypicture);
}

void QtDrawingWindow::setcaption(const std::string& caption) {
    setWindowTitle(qstring(caption));
}

void QtDrawingWindow::setplace(const Twips& outer) {
    placer.place(*this, outer);
}

void QtDrawingWindow::show() {
    QMainWindow::show();
    raise();
    activateWindow();
}

void QtDrawingWindow::setbackcolor(Colour colour) {
    drawing->setbackcolor(colour);
}

void QtDrawingWindow::addmenucommand(const Identity& identity, const std::string& caption,
                                     Handler click) {
    QMenuBar* bar = menuBar();
    if (bar->actions().isEmpty()) {
        // The same geometry everywhere, also where menus usually go to a global bar.
        bar->setNativeMenuBar(false);
        // A lone Alt opens the bar through the style; F10 needs doing by hand.
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
        connect(f10, &QShortcut::activated, bar, [bar] {
            if (bar->actions().isEmpty()) return;
            bar->setFocus(Qt::MenuBarFocusReason);
            bar->setActiveAction(bar->actions().first());
        });
    }
    QString text = qstring(caption);
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (!text.isEmpty()) text.prepend(QLatin1Char('&'));
    QAction* action = bar->addAction(text);
    action->setObjectName(qstring(identity.name));
    connect(action, &QAction::triggered, this, [click = std::move(click)] { click(); });
}

Timer& QtDrawingWindow::addtimer(const Identity& identity, int intervalms, Handler tick) {
    timers.push_back(std::make_unique<QtTimer>(identity, intervalms, std::move(tick)));
    return *timers.back();
}

Shape& QtDrawingWindow::addshape(const ShapeSettings& settings) {
    return drawing->addband(settings, twips);
}

void QtDrawingWindow::stoptimers() {
    for (const auto& timer : timers) timer->setenabled(false);
}

bool QtDrawingWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    placer.follow(*this, *event);
    return handled;
}

void QtDrawingWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    closed();
}

void QtDrawingWindow::copypicture() {
    QApplication::clipboard()->setImage(drawing->grab().toImage());
}

}  // namespace platform
