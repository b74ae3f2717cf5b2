#pragma once

#include "platform/colour.h"

namespace platform {

// What the animation and the ray diagram draw on, in the world coordinates
// that Scale sets. End points may lie far outside the window.
class Surface {
public:
    virtual ~Surface() = default;

    // The client area's upper-left corner becomes (x1, y1), its lower-right (x2, y2).
    virtual void Scale(float x1, float y1, float x2, float y2) = 0;
    // Erases the drawing; background and band show again.
    virtual void Cls() = 0;
    // A segment in the window's foreground colour.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    virtual void Line(float x1, float y1, float x2, float y2, Colour colour) = 0;
    // Pen width in pixels.
    virtual void DrawWidth(int width) = 0;
};

}  // namespace platform
