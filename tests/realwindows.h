#pragma once

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace testing_support {

// The screen size a test gives the toolkit: a real screen is used as it is,
// the offscreen one is given 1024x768.
inline std::optional<QSize> testscreen() {
    return QGuiApplication::platformName() == "offscreen" ? std::optional<QSize>(QSize(1024, 768))
                                                          : std::nullopt;
}

// A window, or a widget in any window, by its object name; nullptr if none.
template <typename T>
T* findwidget(const char* name) {
    for (auto* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name) return qobject_cast<T*>(top);
        if (auto* child = top->findChild<T*>(name)) return child;
    }
    return nullptr;
}

// The widget or action of that name in the controls window, else in the
// drawing window; a test that cannot find it stops there, naming it.
template <typename T>
T& incontrolsordrawing(const QWidget& controls, const QWidget& drawing, const char* name) {
    T* found = controls.findChild<T*>(name);
    if (found == nullptr) found = drawing.findChild<T*>(name);
    if (found == nullptr) throw std::runtime_error(std::string("no widget ") + name);
    return *found;
}

// Makes window the active one, once a window manager has settled where the
// focus of the newly shown windows goes.
inline void activate(QWidget* window) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        window->activateWindow();
        // Without a window manager the X server may leave the focus elsewhere.
        if (!QTest::qWaitForWindowActive(window, 1000)) QApplication::setActiveWindow(window);
        QTest::qWait(100);
        if (window->isActiveWindow()) return;
    }
}

// How many pixels of the image have exactly that colour.
inline int count(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

// How many pixels of the image are near that colour: their three channels
// differ from it by less than within in all.
inline int countnear(const QImage& image, const QColor& colour, int within) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int off = std::abs(c.red() - colour.red()) +
                            std::abs(c.green() - colour.green()) +
                            std::abs(c.blue() - colour.blue());
            n += off < within ? 1 : 0;
        }
    }
    return n;
}

}  // namespace testing_support
