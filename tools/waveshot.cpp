// Runs the real program on the screen, driven by a script on standard input,
// and saves pictures of what the screen shows (for the docs).

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QPixmap>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/features.h"
#include "app/program.h"
#include "huygens/feature.h"
#include "language/qt/choice.h"
#include "platform/qt/qtpanel.h"
#include "platform/qt/qttoolkit.h"

namespace {

// Any error in a script; script catches it, prints its message and returns status 2.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the next whitespace-separated token as T; a missing or unreadable value throws Failure,
// naming the command.
template <typename T>
T argument(std::istringstream& args, const std::string& command) {
    T value{};
    if (!(args >> value)) {
        throw Failure("'" + command + "' needs a number");
    }
    return value;
}

std::string word(std::istringstream& args, const std::string& command) {
    std::string value;
    if (!(args >> value)) {
        throw Failure("'" + command + "' needs an argument");
    }
    return value;
}

// Each top-level window is matched by its own name and type first, then searched among its
// descendants; the first match wins. A top-level window with the right name but the wrong type
// falls through to its children.
template <typename T>
T& find(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name)) {
            if (auto* widget = qobject_cast<T*>(top)) return *widget;
        }
        if (auto* child = top->findChild<T*>(QLatin1String(name))) return *child;
    }
    throw Failure(std::string("no widget named ") + name);
}

// Runs the event loop for a while; a nested loop, so the program's own
// timers and repaints run exactly as they do under QApplication::exec.
void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// done is checked before the deadline, so a condition that is already true returns at once.
// Between checks, events are processed in 5 ms slices so that the condition can change.
bool waituntil(const std::function<bool()>& done, int timeoutms) {
    const QDeadlineTimer deadline(timeoutms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        spin(5);
    }
    return true;
}

// Both windows are looked up when the object is built, so they must already exist, or find throws.
class Shots {
public:
    Shots(const app::Program& program, const huygens::Feature& construction)
        : program(program),
          construction(construction),
          rixo(find<QMainWindow>("rixo")),
          rixotext(find<QWidget>("rixotext")) {}

    void mapped() const;
    // False when the program has ended.
    bool run(const std::string& command, std::istringstream& args);

private:
    // The program counts as ended once both its windows are hidden.
    bool ended() const { return !rixo.isVisible() && !rixotext.isVisible(); }
    void steps(int count) const;
    void shot(const std::string& file, const std::string& what) const;
    void grow(double share) const;

    const app::Program& program;
    const huygens::Feature& construction;
    QMainWindow& rixo;
    QWidget& rixotext;
};

bool exposed(const QWidget& window) {
    return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
}

void Shots::mapped() const {
    if (!waituntil([&] { return exposed(rixo) && exposed(rixotext); }, 10000)) {
        throw Failure("the windows never appeared on the screen");
    }
}

void Shots::steps(int count) const {
    // A step every 16 ms; a slow machine or a busy X server may take far longer.
    const double start = program.simulation().tick;
    const double target = start + 10.0 * count;
    if (!waituntil([&] { return program.simulation().tick >= target; }, 10000 + 100 * count)) {
        throw Failure("timed out waiting for " + std::to_string(count) +
                      " steps (the animation is stopped?)");
    }
}

void Shots::shot(const std::string& file, const std::string& what) const {
    // Lets pending repaints reach the X server; the grab then sees them.
    spin(50);
    // The default area is both program windows together; "screen" means the whole primary screen,
    // and any other word means that named widget's frame.
    QRect area = rixo.frameGeometry().united(rixotext.frameGeometry());
    if (what == "screen") {
        area = QGuiApplication::primaryScreen()->geometry();
    } else if (!what.empty()) {
        area = find<QWidget>(what.c_str()).frameGeometry();
    } else {
        // Every window on the screen: a feature's own too.
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            // Only plain windows are added, so dialogs, popups and tooltips are left out of the
            // area.
            if (top->isVisible() && top->isWindow() && top->windowType() == Qt::Window) {
                area = area.united(top->frameGeometry());
            }
        }
    }
    // Window id 0 grabs straight from the screen at the area's coordinates, so overlapping windows
    // appear as they are shown.
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
        0, area.x(), area.y(), area.width(), area.height());
    if (picture.isNull() || !picture.save(QString::fromStdString(file), "PNG")) {
        throw Failure("cannot save " + file);
    }
    // Reports each saved file and its size on standard output.
    std::cout << file << ' ' << picture.width() << 'x' << picture.height() << '\n';
}

// One step at a time, as a teacher walks through it, until the shown
// construction is growing and has grown to that share of itself.
void Shots::grow(double share) const {
    auto* step = rixo.findChild<QAction*>(QStringLiteral("enabima"));
    if (step == nullptr) throw Failure("no command named enabima");
    // The figure is checked before each step, so no step is taken if it has already grown far
    // enough. For example, share 0.5 of a duration of 20 stops once t is in [10, 20); a finished
    // construction keeps stepping, up to 1000 times.
    for (int i = 0; i < 1000; ++i) {
        const huygens::Figure& figure = construction.figure();
        if (figure.construction && figure.t >= share * figure.construction->duration &&
            figure.t < figure.construction->duration) {
            return;
        }
        step->trigger();
    }
    throw Failure("the construction never grew that far (not shown, or the animation runs?)");
}

bool Shots::run(const std::string& command, std::istringstream& args) {
    if (command == "steps") {
        steps(argument<int>(args, command));
    } else if (command == "wait") {
        spin(argument<int>(args, command));
    } else if (command == "angle" || command == "ratio") {
        // "angle" drives the bar named prosptosi and "ratio" the one named n1overn2; values
        // outside the bar's range are refused instead of clamped.
        auto& bar = find<QScrollBar>(command == "angle" ? "prosptosi" : "n1overn2");
        const int value = argument<int>(args, command);
        if (value < bar.minimum() || value > bar.maximum()) {
            throw Failure("'" + command + "' goes from " + std::to_string(bar.minimum()) + " to " +
                          std::to_string(bar.maximum()));
        }
        bar.setValue(value);
    } else if (command == "reflected" || command == "normal" || command == "huygens") {
        static const std::map<std::string, const char*> boxes{
            {"reflected", "reflected"}, {"normal", "kathetos"}, {"huygens", "huygens"}};
        // The map holds all three names this branch accepts, so at cannot miss.
        find<QCheckBox>(boxes.at(command)).setChecked(argument<int>(args, command) != 0);
    } else if (command == "fresnel") {
        const bool shown = argument<int>(args, command) != 0;
        find<QCheckBox>("showfresnel").setChecked(shown);
        // Waits for the window only when it is being shown; hiding does not wait.
        if (shown && !waituntil([] { return exposed(find<QWidget>("fresnel")); }, 10000)) {
            throw Failure("the FRESNEL window never appeared on the screen");
        }
    } else if (command == "fresnelscreen") {
        // fresnelscreen 1: the FRESNEL window's large form, as F11 there gives.
        auto* window = dynamic_cast<platform::QtPanel*>(&find<QWidget>("fresnel"));
        if (window == nullptr) {
            throw Failure("'fresnelscreen' needs the FRESNEL window: 'fresnel 1' first");
        }
        window->setfullscreen(argument<int>(args, command) != 0);
        spin(300);
    } else if (command == "graph") {
        const std::string mode = word(args, command);
        if (mode != "amplitude" && mode != "energy" && mode != "phase") {
            throw Failure("'graph' is amplitude, energy or phase, not '" + mode + "'");
        }
        // The radio button's object name is the mode itself.
        find<QRadioButton>(mode.c_str()).click();
    } else if (command == "grown") {
        grow(argument<double>(args, command));
    } else if (command == "action") {
        // The drawing window's own commands beyond the menu bar, by name.
        const std::string name = word(args, command);
        auto* action = rixo.findChild<QAction*>(QString::fromStdString(name));
        if (action == nullptr) {
            throw Failure("no command named " + name);
        }
        action->trigger();
    } else if (command == "key") {
        // key KEYS: pressed where the keyboard is, as "?", "K", "Left", "Ctrl+S".
        const QKeySequence keys(QString::fromStdString(word(args, command)),
                                QKeySequence::PortableText);
        if (keys.isEmpty()) throw Failure("no such keys");
        const QKeyCombination pressed = keys[0];
        // Sent where the keyboard is: the focus widget, else the active window, else the drawing
        // window.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) target = QApplication::activeWindow();
        if (target == nullptr) target = &rixo;
        // Only printable ASCII keys carry text, the character whose code equals the key: "K" gives
        // the text "K". Other keys carry none.
        const QString text = (pressed.key() >= Qt::Key_Space && pressed.key() <= Qt::Key_AsciiTilde)
                                 ? QString(QChar(pressed.key()))
                                 : QString();
        QKeyEvent press(QEvent::KeyPress, pressed.key(), pressed.keyboardModifiers(), text);
        QKeyEvent release(QEvent::KeyRelease, pressed.key(), pressed.keyboardModifiers(), text);
        // sendEvent delivers at once, so the press is handled before the release.
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        spin(100);
    } else if (command == "resize") {
        // resize WIDTH HEIGHT: the drawing window made that large by its user.
        const int width = argument<int>(args, command);
        // The width is read in its own statement, because the order in which two argument calls
        // inside one call expression are evaluated is unspecified.
        rixo.resize(width, argument<int>(args, command));
        spin(300);
    } else if (command == "scroll") {
        // scroll SHARE: the controls window's page that far down, 0 to 1.
        auto* area = rixotext.findChild<QScrollArea*>();
        if (area == nullptr) throw Failure("the controls window does not scroll");
        QScrollBar* bar = area->verticalScrollBar();
        // The share is truncated against the bar's maximum: 0.5 with a maximum of 801 gives 400.
        bar->setValue(static_cast<int>(argument<double>(args, command) * bar->maximum()));
        spin(200);
    } else if (command == "maximise") {
        rixo.showMaximized();
        spin(1000);
    } else if (command == "language") {
        // language CODE: chosen in the controls window's language menu.
        const std::string code = word(args, command);
        find<QAction>(("language_" + code).c_str()).trigger();
        spin(100);
    } else if (command == "menu") {
        static const std::map<std::string, const char*> actions{
            {"stop", "Endof"}, {"waves", "TIMERSTART"}, {"ray", "aktina"}, {"end", "telos"}};
        const std::string which = word(args, command);
        const auto it = actions.find(which);
        if (it == actions.end()) {
            throw Failure("unknown menu command '" + which + "'");
        }
        auto* action = rixo.findChild<QAction*>(QLatin1String(it->second));
        if (action == nullptr) {
            throw Failure(std::string("no menu command ") + it->second);
        }
        action->trigger();
        // After "end" both windows are hidden, so false stops the script.
        return !ended();
    } else if (command == "print") {
        // print FILE.pdf: Ctrl+P, to a PDF file instead of the dialog.
        const QString file = QString::fromStdString(word(args, command));
        auto& drawing = static_cast<platform::QtDrawingWindow&>(rixo);
        // The callback sends the printout to the named PDF file and returns true so printing goes
        // ahead without the dialog.
        drawing.setprintsetup([file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        });
        find<QAction>("ektyposi").trigger();
        // The file must exist once the action returns, or the print counts as failed.
        if (!QFileInfo(file).isFile())
            throw Failure("nothing was printed to " + file.toStdString());
    } else if (command == "shot") {
        // shot FILE [screen | WINDOW]: every window unless told otherwise.
        const std::string file = word(args, command);
        std::string what;
        // The target is optional; if it is absent, what stays empty and shot uses both program
        // windows and any plain windows.
        args >> what;
        shot(file, what);
    } else {
        throw Failure("unknown command '" + command + "'");
    }
    return true;
}

int script(const app::Program& program, const huygens::Feature& construction) {
    try {
        Shots shots(program, construction);
        shots.mapped();
        std::string text;
        while (std::getline(std::cin, text)) {
            // Drops everything from '#' onwards, so a line holding only a comment or blanks reads
            // no command and is skipped.
            text = text.substr(0, text.find('#'));
            std::istringstream args(text);
            std::string command;
            if (!(args >> command)) continue;
            // Stops reading as soon as the program has ended.
            if (!shots.run(command, args)) break;
        }
    } catch (const Failure& failure) {
        std::cerr << "waveshot: " << failure.what() << '\n';
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("wavebend");
    platform::QtToolkit toolkit;
    app::Program program(toolkit);
    // Every script starts in the program's own language and leaves no choice behind.
    const QTemporaryDir settingsfolder;
    QSettings settings(settingsfolder.filePath("wavebend.conf"), QSettings::IniFormat);
    toolkit.setsettings(settings);
    language::Choice choice(toolkit, program, settings);
    // An empty request leaves the program in its own language.
    choice.start({});
    program.addobserver(choice);
    app::Features features(program, toolkit);
    app::addall(features);
    program.Main();
    // The script runs inside the program's event loop, so 'menu end' quits it
    // the way it quits the program.
    int status = 0;
    // The zero-delay timer runs the script once exec has started the loop, and exit ends that loop
    // with the script's status.
    QTimer::singleShot(0, &application, [&] {
        status = script(program, *features.find<huygens::Feature>());
        QCoreApplication::exit(status);
    });
    const int loop = QApplication::exec();
    // A non-zero script status takes precedence over the loop's own result.
    return status != 0 ? status : loop;
}
