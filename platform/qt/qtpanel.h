#pragma once

#include <QFont>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/qtformwindow.h"

class QHBoxLayout;
class QVBoxLayout;

namespace platform {

// A feature's own window: its controls flow left to right in rows, the last
// table or graph taking the room left. It shows without taking the keyboard
// from the controls window, whose controls drive it. F11 gives its large
// form for a projector, Escape takes it back.
class QtPanel final : public QWidget, public QtForm {
    Q_OBJECT

public:
    // place is the outer frame; closed runs when the user closes the window.
    // Its words are textpixels high (0: the application's own).
    QtPanel(const Identity& identity, TwipScale twips, const Twips& place, Handler closed,
            double textpixels = 0);

    void setcaption(const std::string& caption) override;
    void setplace(const Twips& outer) override;
    Twips place() const override { return placer.outer(); }
    void show() override;
    void hide() override { QWidget::hide(); }
    void setidentity(const Identity& identity) override;
    void settaborder(const std::vector<std::string>& names) override;
    void newrow() override { row = nullptr; }

    // The whole screen with text a class reads from the back; and back to
    // the place it had.
    void setfullscreen(bool on);
    bool fullscreen() const { return large; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QWidget& holder() override { return *this; }
    void put(QWidget& control, const Identity& identity, const Twips& place, Kind kind) override;
    bool flows() const override { return true; }

private:
    QHBoxLayout& currentrow();
    void spacerows();
    void settextsize();

    FramePlacer placer;
    Handler closed;
    QVBoxLayout* rows = nullptr;     // owned by the window
    QHBoxLayout* row = nullptr;      // where the next control goes; none: a new row
    QHBoxLayout* growing = nullptr;  // the row of the last table or graph
    QWidget* grower = nullptr;       // that table or graph
    bool large = false;
    QFont windowfont;  // of the window form
};

}  // namespace platform
