#include "platform/qt/qttoolkit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMetaObject>
#include <QScreen>
#include <QThread>

namespace platform {

namespace {

float screentwipsperpixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return static_cast<float>(1440.0 / dpi);
}

QSize screensize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

}  // namespace

QtToolkit::QtToolkit(std::optional<QSize> screenpixels)
    : twips(screentwipsperpixel()), screen(screenpixels.value_or(screensize())) {}

QtToolkit::~QtToolkit() = default;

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
    drawings.push_back(std::make_unique<QtDrawingWindow>(identity, twips, [this] { End(); }));
    return *drawings.back();
}

QtFormWindow& QtToolkit::newformwindow(const Identity& identity) {
    forms.push_back(std::make_unique<QtFormWindow>(identity, twips, [this] { End(); }));
    return *forms.back();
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

void QtToolkit::End() {
    for (const auto& window : drawings) window->stoptimers();
    for (const auto& window : drawings) window->hide();
    for (const auto& window : forms) window->hide();
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    } else {
        // exit() does nothing before the loop runs; this quits it as soon as it does.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
}

}  // namespace platform
