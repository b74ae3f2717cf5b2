#include "platform/qt/qtdrawingwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/qt/qtaccess.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtformwindow.h"
#include "platform/qt/qtgraph.h"

namespace platform {

namespace {

// The caption's first letter is its keyboard key; an ampersand of its own stays one.
QString menutext(const std::string& caption) {
    QString text = qstring(caption);
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (!text.isEmpty()) text.prepend(QLatin1Char('&'));
    return text;
}

// Not every style lets a lone Alt open the menu bar (Fusion does not), and
// Fusion marks a command only while its menu is open: the command Return
// would run from the keyboard looks like the others. It gets the pressed look.
class AltNavigation final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item != nullptr && (item->state & State_Selected) &&
            widget != nullptr && widget->hasFocus()) {
            QStyleOptionMenuItem selected = *item;
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// One for the whole run, owned by the application: it must outlive every bar.
QStyle* altnavigation() {
    static QPointer<QStyle> style;
    if (style == nullptr) {
        style = new AltNavigation;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// As written on a keyboard: "F11", "Ctrl+S", ".".
QKeySequence keysof(const std::string& keys) {
    return {qstring(keys), QKeySequence::PortableText};
}

// The Latin letter on the key that gives a Greek capital on a Greek keyboard.
Qt::Key latinkey(int key) {
    // Α to Ω, the unassigned U+03A2 among them.
    constexpr std::string_view latin = "ABGDEZHUIKLMNJOPR STYFXCV";
    const int at = key - 0x0391;
    if (at < 0 || at >= static_cast<int>(latin.size()) || latin[at] == ' ') return Qt::Key(key);
    return Qt::Key(latin[at]);
}

// The keys a press stands for: as pressed, a symbol without the Shift that
// made it ("+", "?"), a Greek letter as the Latin one of its key.
std::vector<QKeySequence> pressedkeys(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const auto key = Qt::Key(event.key());
    std::vector<QKeySequence> keys{QKeySequence(QKeyCombination(modifiers, key))};
    const bool symbol = !event.text().isEmpty() && !event.text().at(0).isLetterOrNumber();
    if (symbol && (modifiers & Qt::ShiftModifier)) {
        keys.emplace_back(QKeyCombination(modifiers & ~Qt::ShiftModifier, key));
    }
    if (const Qt::Key latin = latinkey(key); latin != key) {
        keys.emplace_back(QKeyCombination(modifiers, latin));
    }
    return keys;
}

}  // namespace

ProjectorScale projectorscale(QSize screen) {
    // A 1-px line on a 1080-line projector is some 1.5 mm wide on a 3-m
    // screen: three are seen across a classroom.
    const double lines = screen.height();
    return {std::max(1, static_cast<int>(std::lround(lines / 360))), std::max(1.0, lines / 540)};
}

QtTimer::QtTimer(const Identity& identity, int intervalms, Handler tick) : tick(std::move(tick)) {
    timer.setObjectName(qstring(identity.name));
    timer.setTimerType(Qt::PreciseTimer);
    setinterval(intervalms);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
        if (ticking) return;
        ticking = true;
        this->tick();
        ticking = false;
    });
    timer.start();
}

void QtTimer::setinterval(int intervalms) {
    timer.setInterval(std::max(intervalms, shortestinterval));
}

void QtTimer::setenabled(bool enabled) {
    if (!enabled) {
        timer.stop();
    } else if (!timer.isActive()) {
        timer.start();
    }
}

QtDrawingWindow::QtDrawingWindow(const Identity& identity, TwipScale twips, Handler closed,
                                 QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      twips(twips),
      placer(twips, false),
      closed(std::move(closed)),
      drawing(new Canvas(this)) {
    // A main window is always made a window of its own.
    if (parent != nullptr) setWindowFlags(Qt::Widget);
    platform::setidentity(*this, identity);
    setCentralWidget(drawing);
    reframing.setSingleShot(true);
    reframing.setInterval(0);
    connect(&reframing, &QTimer::timeout, this, [this] {
        if (!full && !settling.hasExpired() && !isMaximized() && geometry() != normal) {
            setGeometry(normal);
        }
    });
    copykeys = new QShortcut(QKeySequence::Copy, this);
    connect(copykeys, &QShortcut::activated, this, &QtDrawingWindow::copypicture);
    announceas(*drawing, QAccessible::Graphic);
}

QtDrawingWindow::~QtDrawingWindow() {
    for (const auto& layer : layers) drawing->removeoverlay(layer.get());
}

void QtDrawingWindow::setcaption(const std::string& caption) {
    setWindowTitle(qstring(caption));
}

void QtDrawingWindow::setplace(const Twips& outer) {
    placer.place(*this, outer);
}

void QtDrawingWindow::show() {
    QMainWindow::show();
    window()->show();
    raise();
    activateWindow();
}

void QtDrawingWindow::setbackcolor(Colour colour) {
    drawing->setbackcolor(colour);
}

void QtDrawingWindow::addmenucommand(const Identity& identity, const std::string& caption,
                                     Handler click) {
    QMenuBar* bar = menuBar();
    if (bar->actions().isEmpty()) setupmenubar(*bar);
    QAction* action = bar->addAction(menutext(caption));
    action->setObjectName(qstring(identity.name));
    connect(action, &QAction::triggered, this, [bar, click = std::move(click)] {
        // Keyboard navigation ends with the command: a later key press must
        // never run a command that the bar does not show as selected.
        if (bar->hasFocus()) bar->clearFocus();
        click();
    });
}

void QtDrawingWindow::setmenucaption(const std::string& name, const std::string& caption) {
    if (auto* action = menuBar()->findChild<QAction*>(qstring(name))) {
        action->setText(menutext(caption));
        fitmenubar();
    }
}

void QtDrawingWindow::setidentity(const Identity& identity) {
    renameidentity(*this, identity);
    for (const auto& entry : entries) {
        if (entry->command.identity.name == identity.name) entry->command.identity = identity;
    }
}

std::vector<Command> QtDrawingWindow::commands() const {
    std::vector<Command> all;
    for (const auto& entry : entries) all.push_back(entry->command);
    return all;
}

void QtDrawingWindow::setupmenubar(QMenuBar& bar) {
    // The same geometry everywhere, also where menus usually go to a global bar.
    bar.setNativeMenuBar(false);
    bar.setStyle(altnavigation());
    bar.installEventFilter(this);
    drawing->installEventFilter(this);
    // F10 does what a lone Alt does: Qt's own keyboard navigation of the bar,
    // which highlights the command it would run and ends with Escape.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, &bar, [this, &bar] {
        if (bar.hasFocus()) {
            bar.clearFocus();
            return;
        }
        // Modifiers as the window system reports them: the state before the key.
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(this, &release);
    });
}

void QtDrawingWindow::fitmenubar() {
    QMenuBar* bar = menuBar();
    const QList<QAction*> commands = bar->actions();
    if (commands.isEmpty() || bar->width() == fittedwidth) return;
    fittedwidth = bar->width();
    const auto fits = [&] { return bar->actionGeometry(commands.back()).right() < bar->width(); };
    bar->setFont(QFont());
    const qreal usual = bar->font().pointSizeF() * menuscale;
    if (menuscale != 1) {
        QFont large = font();
        large.setPointSizeF(usual);
        bar->setFont(large);
    }
    // A narrow window (a large scale on a small screen) takes smaller type
    // rather than hide commands behind the bar's overflow arrow.
    for (qreal points = usual - 0.5; !fits() && points >= usual / 2; points -= 0.5) {
        QFont smaller = font();
        smaller.setPointSizeF(points);
        bar->setFont(smaller);
    }
}

void QtDrawingWindow::setmenuscale(double factor) {
    menuscale = factor;
    fittedwidth = -1;
    fitmenubar();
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

QtTimer* QtDrawingWindow::timer(const std::string& name) const {
    for (const auto& timer : timers) {
        if (timer->name() == qstring(name)) return timer.get();
    }
    return nullptr;
}

void QtDrawingWindow::setfullscreen(bool on) {
    if (on == full) return;
    full = on;
    const ProjectorScale scale =
        on ? projectorscale(screen()->size()) : ProjectorScale{.pen = 1, .menu = 1};
    // Set while the picture is at the size it is drawn again for.
    if (on) {
        drawing->setpenscale(scale.pen);
        setmenuscale(scale.menu);
    }
    QWidget& top = *window();
    if (on) {
        // The window the user made of it, maximised or not, to come back to.
        maximised = isMaximized();
        normal = maximised ? normalGeometry() : geometry();
        // Fixed at the screen's size: never resizable on the way, or a window
        // manager would frame it for resizing and we would read that frame.
        const QRect whole = screen()->geometry();
        // A maximised window is framed for resizing already, and one fixed at
        // another size than it has may be refused the screen.
        if (!maximised) setFixedSize(whole.size());
        if (&top == this) {
            // Without a window manager nobody else would make it fill the
            // screen. A maximised window has one, and keeps the place it had
            // before for when it is no longer maximised.
            if (!maximised) setGeometry(whole);
            showFullScreen();
        } else {
            // Over the windows beside it in the one that holds them.
            move(0, 0);
            top.showFullScreen();
        }
        raise();
        activateWindow();
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (&top != this) {
            top.showNormal();
        } else if (maximised) {
            // Straight back: the window manager keeps where it was before.
            setWindowState(Qt::WindowMaximized);
        } else {
            showNormal();
        }
        // The client area it had before, wherever the user had put it: the
        // frame's margins read now could still be those of the full screen.
        // Beside the other window in one, back to its place there.
        if (!maximised && &top == this) {
            // Settling first: the window's own state change may already put
            // back Qt's idea of it while ours is being set.
            settling.setRemainingTime(3000);
            setGeometry(normal);
        } else if (!maximised) {
            placer.restore(*this);
            if (normal.size() != placer.client()) resize(normal.size());
        }
        drawing->setpenscale(scale.pen);
        setmenuscale(scale.menu);
    }
    // A watcher may add one: the copies outlive that.
    const auto watchers = fullscreenwatchers;
    for (const auto& watcher : watchers) watcher(on);
}

void QtDrawingWindow::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window itself only when no control of it has the
    // keyboard: the menu bar keeps its own arrows and Escape.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (full) {
        for (const QKeySequence& pressed : pressedkeys(*event)) {
            for (const auto& entry : entries) {
                if (entry->command.fullscreenkeys && entry->keys == pressed) {
                    entry->run();
                    return;
                }
            }
        }
        if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            setfullscreen(false);
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void QtDrawingWindow::addcommand(const Command& command, Handler run) {
    auto made = std::make_unique<Entry>();
    Entry& entry = *made;
    entry.command = command;
    entry.run = std::move(run);
    entry.keys = keysof(command.keys);
    // The window's own Ctrl+C runs the command: shown, not bound twice, or
    // Qt would run neither.
    const bool copy = entry.keys == QKeySequence(QKeySequence::Copy) && !command.fullscreenkeys;
    if (copy) {
        copykeys->disconnect();
        connect(copykeys, &QShortcut::activated, this, [&entry] { entry.run(); });
    }
    entry.shownonly = command.fullscreenkeys || copy;
    entry.action = new QAction(this);
    entry.action->setObjectName(qstring(command.identity.name));
    entry.action->setCheckable(command.checkable);
    if (!entry.shownonly && !entry.keys.isEmpty()) entry.action->setShortcut(entry.keys);
    connect(entry.action, &QAction::triggered, this, [&entry](bool checked) {
        // The mark shows what the program says, as setcommandchecked tells it.
        if (entry.command.checkable) entry.action->setChecked(!checked);
        entry.run();
    });
    if (command.caption.empty()) {
        // Keys alone: on the window, out of the menu.
        addAction(entry.action);
    } else {
        if (drawing->actions().isEmpty()) drawing->setContextMenuPolicy(Qt::ActionsContextMenu);
        // A setting stands apart from the actions before it.
        if (command.checkable && !drawing->actions().isEmpty()) {
            auto* line = new QAction(drawing);
            line->setSeparator(true);
            drawing->addAction(line);
        }
        drawing->addAction(entry.action);
    }
    showcommand(entry);
    entries.push_back(std::move(made));
    for (const QPointer<QWidget>& window : keywindows) {
        if (window != nullptr) bindkeys(entry, *window);
    }
    if (buttonwindow != nullptr && !command.caption.empty()) {
        buttonwindow->addcommandbutton(command.identity, *entry.action);
    }
}

void QtDrawingWindow::showcommand(const Entry& entry) {
    QString text = qstring(entry.command.caption);
    // Qt shows the keys of a shortcut it binds; these it would not.
    if (entry.action->shortcut().isEmpty() && !entry.keys.isEmpty()) {
        text += QLatin1Char('\t') + entry.keys.toString(QKeySequence::NativeText);
    }
    entry.action->setText(text);
}

void QtDrawingWindow::bindkeys(const Entry& entry, QWidget& window) {
    // Windows inside one that holds them all (Wayland) share its shortcuts.
    if (entry.keys.isEmpty() || entry.command.fullscreenkeys || window.window() == this->window())
        return;
    auto* shortcut = new QShortcut(entry.keys, &window);
    connect(shortcut, &QShortcut::activated, entry.action, [&entry] { entry.run(); });
}

void QtDrawingWindow::sharebuttons(QtFormWindow& window) {
    buttonwindow = &window;
    for (const auto& entry : entries) {
        if (!entry->command.caption.empty()) {
            window.addcommandbutton(entry->command.identity, *entry->action);
        }
    }
}

void QtDrawingWindow::sharekeys(QWidget& window) {
    keywindows.emplace_back(&window);
    for (const auto& entry : entries) bindkeys(*entry, window);
}

void QtDrawingWindow::setcommandcaption(const std::string& name, const std::string& caption) {
    for (const auto& entry : entries) {
        if (entry->command.identity.name != name) continue;
        entry->command.caption = caption;
        showcommand(*entry);
    }
}

void QtDrawingWindow::setcommandchecked(const std::string& name, bool checked) {
    if (QAction* action = command(name)) action->setChecked(checked);
}

QAction* QtDrawingWindow::command(const std::string& name) const {
    for (const auto& entry : entries) {
        if (entry->command.identity.name == name) return entry->action;
    }
    return nullptr;
}

void QtDrawingWindow::addlayer(const Layer& layer) {
    layers.push_back(std::make_unique<LayerOverlay>(*drawing, layer));
    drawing->addoverlay(layers.back().get());
}

void QtDrawingWindow::layerchanged(const Layer& layer) {
    for (const auto& overlay : layers) {
        if (&overlay->layer() == &layer) overlay->changed();
    }
}

const LayerOverlay* QtDrawingWindow::overlay(const Layer& layer) const {
    for (const auto& overlay : layers) {
        if (&overlay->layer() == &layer) return overlay.get();
    }
    return nullptr;
}

void QtDrawingWindow::describe(const std::string& part, const std::string& text) {
    const auto it = std::find_if(descriptions.begin(), descriptions.end(),
                                 [&](const auto& each) { return each.first == part; });
    if (it == descriptions.end()) {
        descriptions.emplace_back(part, text);
    } else {
        it->second = text;
    }
    QString joined;
    for (const auto& [name, said] : descriptions) {
        if (said.empty()) continue;
        if (!joined.isEmpty()) joined += QLatin1Char(' ');
        joined += qstring(said);
    }
    if (drawing->accessibleDescription() != joined) drawing->setAccessibleDescription(joined);
}

bool QtDrawingWindow::eventFilter(QObject* watched, QEvent* event) {
    QMenuBar* bar = menuBar();
    // A click in the picture ends the keyboard menu, as a click anywhere else
    // does: keys typed after it are meant for what was clicked, never for the
    // command the bar still shows selected.
    if (watched == drawing && event->type() == QEvent::MouseButtonPress && bar->hasFocus()) {
        bar->clearFocus();
    }
    if (watched != bar) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Resize:
            fitmenubar();
            break;
        case QEvent::FocusIn:
            shown = nullptr;
            // The keyboard starts at the first command, never at the one last
            // used or under the pointer: F10, Right, Return runs ΚΥΜΑΤΑ.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason &&
                !bar->actions().isEmpty()) {
                bar->setActiveAction(bar->actions().first());
            }
            break;
        case QEvent::MouseButtonPress:
            pressed = bar->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonRelease: {
            // A command runs when the button goes down and up on it: a press
            // that slides onto another command, ΤΕΛΟΣ say, runs nothing. The
            // bar is told of a release away from every command instead.
            const auto* release = static_cast<QMouseEvent*>(event);
            if (bar->actionAt(release->position().toPoint()) == pressed) break;
            pressed = nullptr;
            QMouseEvent away(QEvent::MouseButtonRelease, QPointF(-1, -1), release->globalPosition(),
                             release->button(), release->buttons(), release->modifiers());
            QCoreApplication::sendEvent(bar, &away);
            return true;
        }
        case QEvent::Paint: {
            QAction* active = bar->hasFocus() ? bar->activeAction() : nullptr;
            if (active == nullptr) {
                shown = nullptr;
            } else if (static_cast<QPaintEvent*>(event)->region().intersects(
                           bar->actionGeometry(active))) {
                shown = active;
            }
            break;
        }
        case QEvent::KeyPress: {
            if (!bar->hasFocus()) break;
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Escape leaves the bar altogether: Qt keeps the keyboard on it when
            // no other control had the focus before.
            if (key == Qt::Key_Escape) {
                bar->clearFocus();
                return true;
            }
            // Keys typed ahead of the screen: the bar shows the command it would
            // run before a key may run it.
            const bool runs = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
            if (runs && bar->activeAction() != shown) {
                bar->update();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool QtDrawingWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (!full) placer.follow(*this, *event);
    // Ours again, where the window manager put its own back after it; once
    // the event is through, as it may come from inside our own setGeometry.
    const bool reframed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (reframed && !full && !settling.hasExpired()) reframing.start();
    return handled;
}

void QtDrawingWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    closed();
}

void QtDrawingWindow::copypicture() {
    QApplication::clipboard()->setImage(drawing->grab().toImage());
}

Drawing QtDrawingWindow::picture() {
    Canvas* canvas = drawing;
    return {QSizeF(canvas->size()), [canvas](QPainter& painter) { canvas->render(painter); }};
}

void QtDrawingWindow::complain(const QString& message) {
    if (complaint) {
        complaint(message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("wavebend"), message, QMessageBox::Ok,
                    this);
    beside(box, *this);
    box.exec();
}

void QtDrawingWindow::savepicture() {
    const QImage shown = drawing->grab().toImage();
    const QString suggested =
        QDir(startfolder()).filePath(picturename(QDateTime::currentDateTime()));
    QString path = chooser ? chooser(suggested) : choosefile(suggested);
    if (path.isEmpty()) return;
    path = withsuffix(path);
    remember(path);
    if (const auto failure = platform::savepicture(path, shown, picture())) {
        complain(
            QCoreApplication::translate("toolkit",
                                        "Η εικόνα δεν αποθηκεύτηκε στο %1: %2.\n"
                                        "Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.")
                .arg(QDir::toNativeSeparators(path), *failure));
    }
}

void QtDrawingWindow::namesavedialog(QFileDialog& dialog) const {
    dialog.setWindowTitle(QCoreApplication::translate("toolkit", "ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ"));
    // The kind chosen stays chosen in another language.
    const qsizetype kind =
        std::max<qsizetype>(0, dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    const QStringList kinds{QCoreApplication::translate("toolkit", "Εικόνα PNG (*.png)"),
                            QCoreApplication::translate("toolkit", "Εικόνα JPEG (*.jpg *.jpeg)"),
                            QCoreApplication::translate("toolkit", "Σχέδιο SVG (*.svg)")};
    if (dialog.nameFilters() == kinds) return;
    dialog.setNameFilters(kinds);
    dialog.selectNameFilter(kinds.at(kind));
}

QString QtDrawingWindow::choosefile(const QString& suggested) {
    // One dialog for the whole lesson: every new file dialog keeps some of
    // its memory after it closes.
    if (savedialog == nullptr) {
        auto* dialog = new QFileDialog(this);
        dialog->setObjectName(QStringLiteral("savepicture"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QStringLiteral("png"));
        // A name typed without a suffix takes the chosen kind's.
        connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
            dialog->setDefaultSuffix(filter.contains(QLatin1String("*.jpg")) ? QStringLiteral("jpg")
                                     : filter.contains(QLatin1String("*.svg"))
                                         ? QStringLiteral("svg")
                                         : QStringLiteral("png"));
        });
        savedialog = dialog;
    }
    QFileDialog& dialog = *savedialog;
    // Named now, in the language chosen since it was last shown.
    namesavedialog(dialog);
    dialog.selectFile(suggested);
    beside(dialog, *this);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

void QtDrawingWindow::printpicture(const Printout& printout) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("wavebend"));
    if (printsetup) {
        if (!printsetup(printer)) return;
    } else {
        QPrintDialog dialog(&printer, this);
        beside(dialog, *this);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat) remember(printer.outputFileName());
    Page page{picture(), {}, {}};
    for (const std::string& line : printout.lines) page.lines << qstring(line);
    // The date as the user's locale writes it.
    page.lines << QCoreApplication::translate("toolkit", "Ημερομηνία: ") +
                      QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    for (const Table& table : printout.tables) page.tables << tablerows(table);
    // Drawn as a graph view draws it, by one that is never shown.
    std::vector<std::unique_ptr<QtGraphView>> graphs;
    for (const Graph& graph : printout.graphs) {
        auto& view = *graphs.emplace_back(std::make_unique<QtGraphView>(nullptr));
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(960, 600);
        view.setgraph(graph);
        view.show();
        const QImage image = view.picture(2);
        const QSizeF size = QSizeF(image.size()) / 2;
        page.graphs << Drawing{size, [image, size](QPainter& painter) {
                                   painter.drawImage(QRectF(QPointF(0, 0), size), image);
                               }};
    }
    const auto failure = print(printer, page);
    if (!failure) return;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        complain(
            QCoreApplication::translate("toolkit",
                                        "Το PDF δεν γράφτηκε στο %1: %2.\n"
                                        "Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.")
                .arg(QDir::toNativeSeparators(printer.outputFileName()), *failure));
    } else {
        complain(QCoreApplication::translate("toolkit", "Η εκτύπωση δεν έγινε: %1.").arg(*failure));
    }
}

}  // namespace platform
