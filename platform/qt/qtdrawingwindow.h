#pragma once

#include <QMainWindow>
#include <QTimer>

class QAction;
class QMenuBar;
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qtcommon.h"

namespace platform {

// Runs its tick at most every 16 ms (about 62 a second); a tick that comes
// while the last one still runs (a nested event loop) is dropped, not queued.
class QtTimer final : public Timer {
public:
    QtTimer(const Identity& identity, int intervalms, Handler tick);
    bool enabled() const override { return timer.isActive(); }
    void setenabled(bool enabled) override;
    QString name() const { return timer.objectName(); }
    // Never under 16 ms.
    int interval() const override { return timer.interval(); }
    void setinterval(int intervalms) override;

private:
    QTimer timer;
    Handler tick;
    bool ticking = false;
};

// A fixed-size window with a menu bar of commands over the drawing canvas.
class QtDrawingWindow final : public QMainWindow, public DrawingWindow {
    Q_OBJECT

public:
    // closed runs when the user closes the window with its close box. With a
    // parent it is no window of its own, only placed like one in the parent.
    QtDrawingWindow(const Identity& identity, TwipScale twips, Handler closed,
                    QWidget* parent = nullptr);

    void setcaption(const std::string& caption) override;
    void setplace(const Twips& outer) override;
    Twips place() const override { return placer.outer(); }
    void show() override;

    void setbackcolor(Colour colour) override;
    Surface& surface() override { return *drawing; }
    void addmenucommand(const Identity& identity, const std::string& caption,
                        Handler click) override;
    void setmenucaption(const std::string& name, const std::string& caption) override;
    Timer& addtimer(const Identity& identity, int intervalms, Handler tick) override;
    Shape& addshape(const ShapeSettings& settings) override;
    void setidentity(const Identity& identity) override;

    Canvas& canvas() { return *drawing; }
    void stoptimers();
    // The timer made with that name; nullptr if none.
    QtTimer* timer(const std::string& name) const;
    // The picture, as the canvas shows it, to the clipboard.
    void copypicture();

    // Full screen, for a projector; back to the place and fixed size it had.
    void setfullscreen(bool on);
    bool fullscreen() const { return full; }
    // The menu bar's type as a multiple of the usual size; still smaller
    // where the window is too narrow for it.
    void setmenuscale(double factor);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupmenubar(QMenuBar& bar);
    void fitmenubar();

    TwipScale twips;
    FramePlacer placer;
    Handler closed;
    // Before the canvas: its construction already sends the window events.
    bool full = false;
    // The command the bar last drew as the keyboard's choice.
    const QAction* shown = nullptr;
    // The command under the last press on the bar.
    const QAction* pressed = nullptr;
    int fittedwidth = -1;
    double menuscale = 1;
    Canvas* drawing;  // owned by the window as its central widget
    // Members go before the base class deletes the canvas the ticks draw on.
    std::vector<std::unique_ptr<QtTimer>> timers;
};

}  // namespace platform
