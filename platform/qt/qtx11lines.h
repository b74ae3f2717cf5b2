#pragma once

#include <QPoint>
#include <QRegion>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <span>

class QWidget;

namespace platform {

// A pixel of the window in device pixels, laid out as the X protocol's point.
struct ScreenPoint {
    std::int16_t x;
    std::int16_t y;
};

// Puts the pixels of new lines straight onto the canvas's X window, in one
// request a line: a step then costs the X server a few requests, not a
// repaint of the canvas. The canvas's own picture holds the same pixels, so
// whatever Qt repaints later shows the same.
class X11Lines {
public:
    // None unless the application runs on X11.
    static std::unique_ptr<X11Lines> connect();
    virtual ~X11Lines() = default;

    // Whether lines can go to the screen now: the canvas is exposed on a
    // true-colour window at a whole-number scale.
    virtual bool ready(const QWidget& canvas) = 0;
    // Where the canvas's corner lies in its window, in device pixels, as of
    // the last ready.
    virtual QPoint origin() const = 0;
    // Keeps lines off part of the canvas (its device pixels), where something
    // is drawn over the picture; an empty region lets them go anywhere.
    virtual void exclude(const QRegion& area) = 0;
    // One line's pixels in window coordinates, in the order drawn; only after ready.
    virtual void draw(std::span<const ScreenPoint> points, QRgb colour) = 0;
    // Sends what is queued to the server.
    virtual void flush() = 0;
};

}  // namespace platform
