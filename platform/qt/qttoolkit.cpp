/*
 * Creates and owns the program's Qt windows: drawing windows, controls windows, panels, document
 * windows and one code window. It also answers the toolkit's questions about the screen, locale,
 * settings, clipboard and files. On native Wayland, drawing and controls windows are made children
 * of one Desk so they keep their places side by side. Each new drawing or controls window is
 * linked to the other kind's keys as it is made, whichever comes first. Closing a main window
 * calls End, which stops timers, hides every window and quits the event loop.
 */
#include "platform/qt/qttoolkit.h"

#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtsession.h"
#include "platform/qt/qtwhole.h"

namespace platform {

namespace {

float screentwipsperpixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 1440 twips make an inch, so 96 logical DPI gives 15 twips per pixel. With no screen, 96 is
    // assumed.
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return static_cast<float>(1440.0 / dpi);
}

QSize screensize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Used only when there is no primary screen.
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

// One top-level window that holds the program's windows at the places they
// were given on the screen. A Wayland compositor places every window itself,
// and would stack the controls window over the drawing window; inside this
// one they sit side by side as they would on the screen. It is only as large
// as what they show: Qt copies the whole window at every frame where the
// compositor keeps the last one (pixman), and most of the controls window is
// empty.
class Desk final : public QWidget {
public:
    // closed runs when the desk itself is closed; QtToolkit passes End.
    explicit Desk(std::function<void()> closed) : closed(std::move(closed)) {
        setObjectName(QStringLiteral("desk"));
    }

protected:
    void childEvent(QChildEvent* event) override {
        if (event->added() && event->child()->isWidgetType()) {
            // Every widget child is watched, so fit runs again whenever one is shown, moved or
            // resized.
            event->child()->installEventFilter(this);
        }
        QWidget::childEvent(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (watched->parent() == this &&
            (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
            fit();
        }
        return QWidget::eventFilter(watched, event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        closed();
    }

private:
    void fit() {
        if (isFullScreen()) return;  // the drawing window alone, as large as the screen
        QRect extent;
        // Each visible child adds the area that holds its controls, in desk coordinates, to one
        // bounding rectangle.
        for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden()) continue;
            // A window's controls, not the empty room it was given around them
            // (a controls window's are on the page inside its scroll area).
            const auto* form = dynamic_cast<const QtFormWindow*>(child);
            const QRect controls =
                form != nullptr ? form->page().childrenRect() : child->childrenRect();
            const QRect shown =
                controls.isEmpty() ? child->rect() : QRect(QPoint(0, 0), controls.bottomRight());
            // A child at (10, 20) whose controls end at (300, 200) covers (10, 20) to (310, 220).
            extent |= shown.intersected(child->rect()).translated(child->pos());
        }
        // With nothing visible, the desk keeps its size.
        if (extent.isEmpty()) return;
        const int margin = fontMetrics().height();
        // Continuing: with a 16-pixel margin the size is 327 by 237. Then it is capped at the
        // screen's available size.
        QSize size(extent.right() + 1 + margin, extent.bottom() + 1 + margin);
        if (const QScreen* place = screen()) size = size.boundedTo(place->availableSize());
        resize(size);
    }

    std::function<void()> closed;
};

// A document in a window of its own: the help.
class DocumentWindow final : public QWidget {
public:
    // Qt::Window keeps it a top-level window even with a parent. It opens at five eighths of the
    // available width and three quarters of the height, centred on that area.
    explicit DocumentWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
        text = new QTextBrowser(this);
        text->setObjectName(QStringLiteral("document"));
        // Links are not handed to the system's browser.
        text->setOpenExternalLinks(false);
        text->document()->setDocumentMargin(12);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        const QRect screen = QGuiApplication::primaryScreen() != nullptr
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 1024, 768);
        resize(screen.width() * 5 / 8, screen.height() * 3 / 4);
        move(screen.center() - rect().center());
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        // close only hides this widget, so the same window is reopened later with its document.
        connect(escape, &QShortcut::activated, this, &QWidget::close);
    }

    void open(const Identity& identity, const QString& title, const QString& html) {
        // open fills the window and brings it forward; fill alone, as setdocument uses it, updates
        // a window without showing it.
        fill(identity, title, html);
        show();
        raise();
        activateWindow();
    }

    void fill(const Identity& identity, const QString& title, const QString& html) {
        setidentity(*this, identity);
        setWindowTitle(title);
        text->setAccessibleName(title);
        // The same document keeps the place it was read to.
        if (html != shown) {
            text->setHtml(html);
            shown = html;
        }
    }

private:
    QTextBrowser* text;
    QString shown;
};

}  // namespace

QtToolkit::QtToolkit(std::optional<QSize> screenpixels)
    : twips(screentwipsperpixel()), screen(screenpixels.value_or(screensize())) {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/platform/wavebend.svg")));
}

QtToolkit::~QtToolkit() = default;

QWidget* QtToolkit::deskfornewwindow() {
    // A desk exists only on native Wayland; elsewhere each window is top-level. It is made on
    // first need, and closing it ends the program.
    if (!nativewayland()) return nullptr;
    if (desk == nullptr) desk = std::make_unique<Desk>([this] { End(); });
    return desk.get();
}

float QtToolkit::screenwidth() const {
    return static_cast<float>(screen.width()) * twipsperpixel();
}

float QtToolkit::screenheight() const {
    return static_cast<float>(screen.height()) * twipsperpixel();
}

std::string QtToolkit::decimalmark() const {
    return utf8(QLocale().decimalPoint());
}

QtDrawingWindow& QtToolkit::newdrawingwindow(const Identity& identity) {
    QWidget* parent = deskfornewwindow();
    drawings.push_back(std::make_unique<QtDrawingWindow>(
        identity, twips, [this] { End(); }, parent));
    QtDrawingWindow& window = *drawings.back();
    window.canvas().setscreenheight(screen.height());
    // A drawing window made after controls windows shares keys with each of them; newformwindow
    // handles the other order.
    for (const auto& form : forms) window.sharekeys(*form);
    // Only the first drawing window's title is copied, and only when there is a desk.
    if (parent != nullptr && drawings.size() == 1) {
        // The desk bears the caption of the window that holds the picture.
        QObject::connect(&window, &QWidget::windowTitleChanged, parent, &QWidget::setWindowTitle);
    }
    return window;
}

// The larger of windowtext's size for the screen height and a floor of 160 twips, which is about
// 10.7 pixels at 15 twips per pixel.
double QtToolkit::wordpixels() const {
    // To be read from the back of a room, never under the 8 points they had.
    return std::max(windowtext(screen.height()), 160.0 / twips.twipsperpixel());
}

QtFormWindow& QtToolkit::newformwindow(const Identity& identity) {
    forms.push_back(std::make_unique<QtFormWindow>(
        identity, twips, [this] { End(); }, deskfornewwindow(), wordpixels()));
    for (const auto& drawing : drawings) {
        drawing->sharekeys(*forms.back());
        // Within a click in the first, the controls window, as on the page.
        if (forms.size() == 1) drawing->sharebuttons(*forms.back());
    }
    return *forms.back();
}

QtPanel& QtToolkit::newpanel(const Identity& identity, const Twips& place, Handler closed) {
    // Panels get no parent, so they stay top-level windows even when there is a desk.
    panels.push_back(
        std::make_unique<QtPanel>(identity, twips, place, std::move(closed), wordpixels()));
    return *panels.back();
}

void QtToolkit::showdocument(const Identity& identity, const std::string& title,
                             const std::string& html) {
    // One window per identity name. operator[] adds a null entry on first use, and the QPointer
    // turns null again if its window is destroyed, so a new one is made.
    QPointer<QWidget>& made = documents[identity.name];
    if (made == nullptr) {
        // With no drawing window to parent it, the toolkit owns the window through owndocuments.
        // Otherwise Qt deletes it along with the first drawing window.
        if (drawings.empty()) {
            made = owndocuments.emplace_back(std::make_unique<DocumentWindow>(nullptr)).get();
        } else {
            made = new DocumentWindow(drawings.front().get());
        }
    }
    static_cast<DocumentWindow*>(made.data())->open(identity, qstring(title), qstring(html));
}

void QtToolkit::setdocument(const Identity& identity, const std::string& title,
                            const std::string& html) {
    const auto found = documents.find(identity.name);
    // Only refreshes a window already made; it never creates or shows one.
    if (found == documents.end() || found->second == nullptr) return;
    static_cast<DocumentWindow*>(found->second.data())
        ->fill(identity, qstring(title), qstring(html));
}

std::string QtToolkit::remembered(const std::string& key) const {
    // With a settings store, values go through QSettings. Without one, they live in kept for this
    // run only. A missing key gives an empty string either way.
    if (settings != nullptr) return settings->value(qstring(key)).toString().toStdString();
    const auto found = kept.find(key);
    return found == kept.end() ? std::string() : found->second;
}

void QtToolkit::remember(const std::string& key, const std::string& value) {
    if (settings != nullptr) {
        settings->setValue(qstring(key), qstring(value));
    } else {
        kept[key] = value;
    }
}

QtPanel* QtToolkit::panel(const std::string& name) const {
    for (const auto& made : panels) {
        // A linear search by object name; nullptr if no panel has it.
        if (made->objectName() == qstring(name)) return made.get();
    }
    return nullptr;
}

QWidget* QtToolkit::document(const std::string& name) const {
    const auto found = documents.find(name);
    return found == documents.end() ? nullptr : found->second.data();
}

QtPanel* QtToolkit::qtpanel(const FormWindow& window) const {
    for (const auto& made : panels) {
        // Matches by address after conversion to the FormWindow base, so only a panel made here is
        // found.
        if (static_cast<const FormWindow*>(made.get()) == &window) return made.get();
    }
    return nullptr;
}

QtDrawingWindow* QtToolkit::drawingwindow(const std::string& name) const {
    for (const auto& window : drawings) {
        if (window->objectName() == qstring(name)) return window.get();
    }
    return nullptr;
}

QtFormWindow* QtToolkit::formwindow(const std::string& name) const {
    for (const auto& window : forms) {
        if (window->objectName() == qstring(name)) return window.get();
    }
    return nullptr;
}

std::vector<std::string> QtToolkit::languages() const {
    // Each language hook, when set, replaces the base Toolkit's answer; speak without a hook does
    // nothing.
    return choice.known ? choice.known() : Toolkit::languages();
}

std::string QtToolkit::language() const {
    return choice.spoken ? choice.spoken() : Toolkit::language();
}

void QtToolkit::speak(const std::string& language) {
    if (choice.speak) choice.speak(language);
}

void QtToolkit::copytext(const std::string& text) {
    QGuiApplication::clipboard()->setText(qstring(text));
}

void QtToolkit::savetext(const TextFile& file) {
    // Dialogs and message boxes sit over the first drawing window, or over no window if there is
    // none.
    QWidget* owner = drawings.empty() ? nullptr : drawings.front().get();
    const QString suggested = QDir(startfolder()).filePath(qstring(file.name));
    const QString suffix = QFileInfo(suggested).suffix();
    QString path;
    if (textchooser) {
        path = textchooser(suggested);
    } else {
        path = QFileDialog::getSaveFileName(
            owner, QCoreApplication::translate("toolkit", "ΑΠΟΘΗΚΕΥΣΗ ΑΡΧΕΙΟΥ"), suggested,
            suffix.toUpper() + QStringLiteral(" (*.") + suffix + QLatin1Char(')'));
    }
    // An empty path is a cancelled choice: nothing is written or reported.
    if (path.isEmpty()) return;
    // The name tells what the file holds.
    if (!suffix.isEmpty() && QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0) {
        path += QLatin1Char('.') + suffix;
    }
    platform::remember(path);
    const QByteArray bytes = QByteArray::fromStdString(file.text);
    const auto failure =
        writewhole(path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
    if (!failure) return;
    const QString message =
        QCoreApplication::translate("toolkit",
                                    "Το αρχείο δεν αποθηκεύτηκε στο %1: %2.\n"
                                    "Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.")
            .arg(QDir::toNativeSeparators(path), *failure);
    // When a complaint hook is set, it takes the message instead of a modal box.
    if (textcomplaint) {
        textcomplaint(message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("wavebend"), message, QMessageBox::Ok,
                    owner);
    if (owner != nullptr) beside(box, *owner);
    box.exec();
}

void QtToolkit::showcode(const Identity& identity, const std::string& title,
                         const std::string& text) {
    if (code == nullptr) {
        // One code window for the run, made on first use under the first drawing window. With no
        // drawing window, it deletes itself when closed.
        code = new QtCodeWindow(drawings.empty() ? nullptr : drawings.front().get());
        if (drawings.empty()) code->setAttribute(Qt::WA_DeleteOnClose);
    }
    code->open(identity, qstring(title), text);
}

std::string QtToolkit::translate(const char* context, const char* source) const {
    // Looked up through Qt's installed translators and returned as UTF-8.
    return utf8(QCoreApplication::translate(context, source));
}

QtDrawingWindow* QtToolkit::qtwindow(const DrawingWindow& window) const {
    for (const auto& made : drawings) {
        if (static_cast<const DrawingWindow*>(made.get()) == &window) return made.get();
    }
    return nullptr;
}

QtFormWindow* QtToolkit::qtwindow(const FormWindow& window) const {
    for (const auto& made : forms) {
        if (static_cast<const FormWindow*>(made.get()) == &window) return made.get();
    }
    return nullptr;
}

// Stops, hides and quits but deletes no window; the toolkit's unique_ptrs still own them
// afterwards.
void QtToolkit::End() {
    for (const auto& window : drawings) window->stoptimers();
    for (const auto& window : drawings) window->hide();
    for (const auto& window : forms) window->hide();
    for (const auto& window : panels) window->hide();
    for (const auto& [name, window] : documents) {
        if (window != nullptr) window->hide();
    }
    if (desk != nullptr) desk->hide();
    // A loop level above zero means an event loop is running on this thread.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    } else {
        // exit() does nothing before the loop runs; this quits it as soon as it does.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
}

}  // namespace platform
