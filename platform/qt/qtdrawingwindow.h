#pragma once

#include <QDeadlineTimer>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qtcommon.h"
#include "platform/qt/qtlayer.h"
#include "platform/qt/qtpicture.h"

class QAction;
class QFileDialog;
class QMenuBar;
class QPrinter;
class QShortcut;

namespace platform {

class QtFormWindow;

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

// How much larger a projector shows the picture's pens and the menu bar than
// a window does, on a screen of that size: they grow with the screen, to be
// seen from the back of a class.
struct ProjectorScale {
    int pen;      // times the pen DrawWidth sets
    double menu;  // times the menu bar's font
};
ProjectorScale projectorscale(QSize screen);

// A window with a menu bar of commands over the drawing canvas, and the
// picture's context menu of commands; resized or maximised, the canvas shows
// the same world at one scale across and down.
class QtDrawingWindow final : public QMainWindow, public DrawingWindow {
    Q_OBJECT

public:
    // closed runs when the user closes the window with its close box. With a
    // parent it is no window of its own, only placed like one in the parent.
    QtDrawingWindow(const Identity& identity, TwipScale twips, Handler closed,
                    QWidget* parent = nullptr);
    ~QtDrawingWindow() override;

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
    void hide() override { QMainWindow::hide(); }

    // In the context menu when it has a caption; its keys in this window and
    // in every window it shares them with.
    void addcommand(const Command& command, Handler run) override;
    void setcommandcaption(const std::string& name, const std::string& caption) override;
    void setcommandchecked(const std::string& name, bool checked) override;
    std::vector<Command> commands() const override;
    void addlayer(const Layer& layer) override;
    void layerchanged(const Layer& layer) override;
    void describe(const std::string& part, const std::string& text) override;
    void watchfullscreen(std::function<void(bool on)> watcher) override {
        fullscreenwatchers.push_back(std::move(watcher));
    }
    // Asks where, in a file dialog made once; PNG, JPEG or SVG, whole or not at all.
    void savepicture() override;
    // The print dialog, then the page: the picture, the lines, the tables.
    void printpicture(const Printout& printout) override;

    // The commands' keys work in that window too (the controls window).
    void sharekeys(QWidget& window);
    // The commands with captions are buttons in that window too, but for
    // those a control of their name stands for already: within a click.
    void sharebuttons(QtFormWindow& window);
    // The command of that name; nullptr if none.
    QAction* command(const std::string& name) const;
    // The layer's overlay on the canvas; nullptr for a layer never added.
    const LayerOverlay* overlay(const Layer& layer) const;
    // Where a picture goes: empty to cancel. A file dialog unless replaced.
    using Chooser = std::function<QString(const QString& suggested)>;
    void setchooser(Chooser choose) { chooser = std::move(choose); }
    // How a failure is told. A message box unless replaced.
    using Complaint = std::function<void(const QString& message)>;
    void setcomplaint(Complaint complain) { complaint = std::move(complain); }
    // Sets up the printer: false to cancel. The print dialog unless replaced.
    using PrintSetup = std::function<bool(QPrinter& printer)>;
    void setprintsetup(PrintSetup setup) { printsetup = std::move(setup); }

    Canvas& canvas() { return *drawing; }
    void stoptimers();
    // The timer made with that name; nullptr if none.
    QtTimer* timer(const std::string& name) const;
    // The picture, as the canvas shows it, to the clipboard.
    void copypicture() override;

    // Full screen, for a projector, with thick pens and a large menu bar;
    // back to the place and size it had, maximised again if it was. Escape
    // there leaves it.
    void setfullscreen(bool on) override;
    bool fullscreen() const override { return full; }
    // The menu bar's type as a multiple of the usual size; still smaller
    // where the window is too narrow for it.
    void setmenuscale(double factor);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Entry {
        Command command;
        Handler run;
        QKeySequence keys;
        QAction* action = nullptr;  // owned by the window
        bool shownonly = false;     // keys the window takes itself, or only in full screen
    };
    void setupmenubar(QMenuBar& bar);
    void fitmenubar();
    void showcommand(const Entry& entry);
    void bindkeys(const Entry& entry, QWidget& window);
    QString choosefile(const QString& suggested);
    void namesavedialog(QFileDialog& dialog) const;
    void complain(const QString& message);
    Drawing picture();

    TwipScale twips;
    FramePlacer placer;
    Handler closed;
    // Before the canvas: its construction already sends the window events.
    bool full = false;
    // A while after full screen, when a window manager may still put back
    // its own idea of the window.
    QDeadlineTimer settling;
    QTimer reframing;
    // The window before it went full screen.
    QRect normal;
    bool maximised = false;
    // The command the bar last drew as the keyboard's choice.
    const QAction* shown = nullptr;
    // The command under the last press on the bar.
    const QAction* pressed = nullptr;
    int fittedwidth = -1;
    double menuscale = 1;
    Canvas* drawing;      // owned by the window as its central widget
    QShortcut* copykeys;  // the window's own Ctrl+C, owned by it
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<QPointer<QWidget>> keywindows;
    QtFormWindow* buttonwindow = nullptr;
    std::vector<std::unique_ptr<LayerOverlay>> layers;
    std::vector<std::pair<std::string, std::string>> descriptions;
    std::vector<std::function<void(bool)>> fullscreenwatchers;
    QPointer<QFileDialog> savedialog;
    Chooser chooser;
    Complaint complaint;
    PrintSetup printsetup;
    // Members go before the base class deletes the canvas the ticks draw on.
    std::vector<std::unique_ptr<QtTimer>> timers;
};

}  // namespace platform
