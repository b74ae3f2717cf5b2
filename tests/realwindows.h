#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QSize>
#include <QWidget>
#include <optional>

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

}  // namespace testing_support
