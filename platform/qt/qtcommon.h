#pragma once

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "platform/colour.h"
#include "platform/controls.h"

class QEvent;
class QLabel;
class QWidget;

namespace platform {

inline QString qstring(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
inline std::string utf8(const QString& s) {
    return s.toStdString();
}
inline QColor qcolour(Colour c) {
    return {red(c), green(c), blue(c)};
}
inline QColor qcolour(const Paint& paint) {
    return {red(paint.colour), green(paint.colour), blue(paint.colour), paint.alpha};
}

// A caption as the controls window shows text: plain, wrapped, from the top left.
QLabel& plainlabel(QWidget& parent, const QString& text);

// objectName for tests and tools, accessible name and description for screen readers.
void setidentity(QWidget& widget, const Identity& identity);
// A new accessible name and description for the window, or for its widget of
// the identity's name; false when there is none.
bool renameidentity(QWidget& window, const Identity& identity);

// Twips to whole pixels at the screen's resolution.
class TwipScale {
public:
    explicit TwipScale(float twipsperpixel) : tpp(twipsperpixel) {}
    float twipsperpixel() const { return tpp; }
    int pixels(float twips) const;
    QRect rect(const Twips& place) const;

private:
    float tpp;
};

// Keeps a top-level window's outer frame where it was placed. The frame a
// window manager adds is known only after the window is shown, so the window
// hands it every event (follow); it re-fits only when the
// frame differs from the one last fitted to, and leaves user moves alone.
class FramePlacer {
public:
    FramePlacer(TwipScale scale, bool fixedsize) : scale(scale), fixedsize(fixedsize) {}
    void place(QWidget& window, const Twips& outer);
    // After the window's own handling of an event: a show, move or resize may
    // bring a new frame, and the outer size must stay as placed.
    void follow(QWidget& window, const QEvent& event);
    // Back to the place, in the frame last fitted to, whatever the window
    // reports now (on leaving full screen).
    void restore(QWidget& window);
    Twips outer() const { return last; }
    // The client area the place leaves inside the frame last fitted to;
    // empty before the window is placed.
    QSize client() const { return placed ? inside : QSize(); }

private:
    void check(QWidget& window);
    void recheck(QWidget& window);
    void fit(QWidget& window);
    void apply(QWidget& window);

    TwipScale scale;
    bool fixedsize;
    bool placed = false;
    Twips last;
    QMargins frame;
    QSize inside;
};

}  // namespace platform
