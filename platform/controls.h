#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/surface.h"

namespace platform {

// Window places and sizes, in twips.
struct Twips {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// Name (for tests and tools), and what a screen reader says of a control.
struct Identity {
    std::string name;
    std::string accessiblename;
    std::string description;
};

using Handler = std::function<void()>;

class ScrollBar {
public:
    virtual ~ScrollBar() = default;
    virtual int value() const = 0;
    // Runs the change handler before returning, and only when the value differs.
    virtual void setvalue(int value) = 0;
};

class Label {
public:
    virtual ~Label() = default;
    virtual std::string caption() const = 0;
    virtual void setcaption(const std::string& caption) = 0;
    virtual bool visible() const = 0;
    virtual void setvisible(bool visible) = 0;
};

class TextBox {
public:
    virtual ~TextBox() = default;
    virtual std::string text() const = 0;
    virtual void settext(const std::string& text) = 0;
};

class CheckBox {
public:
    virtual ~CheckBox() = default;
    // 1 when checked.
    virtual int value() const = 0;
};

// The shortest interval a timer on a screen keeps, in milliseconds: 1 ms asks
// for "as often as you can", and a steady frame rate looks smoother.
inline constexpr int shortestinterval = 16;

class Timer {
public:
    virtual ~Timer() = default;
    virtual bool enabled() const = 0;
    virtual void setenabled(bool enabled) = 0;
    // How often it ticks, in milliseconds; a stopped timer stays stopped.
    virtual int interval() const = 0;
    virtual void setinterval(int intervalms) = 0;
};

// A filled rectangle whose top edge follows the window's world scale.
class Shape {
public:
    virtual ~Shape() = default;
    virtual void settop(float worldy) = 0;
};

struct ScrollBarSettings {
    Identity identity;
    Twips place;
    int min = 0;
    int max = 0;
    int value = 0;
    int largechange = 1;
    int smallchange = 1;
};

struct ShapeSettings {
    Identity identity;
    Twips place;  // left and size physical; top set later in world units
    Colour fill = 0;
};

class Window {
public:
    virtual ~Window() = default;
    virtual void setcaption(const std::string& caption) = 0;
    // Outer frame, in twips.
    virtual void setplace(const Twips& outer) = 0;
    virtual Twips place() const = 0;
    // Modeless; a visible window comes to the front.
    virtual void show() = 0;
    // What a screen reader says of the window itself, or of its control of
    // that name, once the language has changed.
    virtual void setidentity(const Identity& identity) = 0;
};

// The window the pictures are drawn on: menu bar, timer, band, drawing surface.
class DrawingWindow : public Window {
public:
    virtual void setbackcolor(Colour colour) = 0;
    virtual Surface& surface() = 0;
    virtual void addmenucommand(const Identity& identity, const std::string& caption,
                                Handler click) = 0;
    // The menu command of that name shows another caption.
    virtual void setmenucaption(const std::string& name, const std::string& caption) = 0;
    virtual Timer& addtimer(const Identity& identity, int intervalms, Handler tick) = 0;
    virtual Shape& addshape(const ShapeSettings& settings) = 0;
};

// A window of ordinary controls placed in twips within its client area.
class FormWindow : public Window {
public:
    virtual CheckBox& addcheckbox(const Identity& identity, const Twips& place,
                                  const std::string& caption) = 0;
    virtual Label& addlabel(const Identity& identity, const Twips& place,
                            const std::string& caption, bool windowbackground) = 0;
    virtual ScrollBar& addscrollbar(const ScrollBarSettings& settings, Handler change) = 0;
    virtual TextBox& addtextbox(const Identity& identity, const Twips& place) = 0;
    // Keyboard focus follows the order of the names given.
    virtual void settaborder(const std::vector<std::string>& names) = 0;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;
    // Screen size in twips.
    virtual float screenwidth() const = 0;
    virtual float screenheight() const = 0;
    // The user's decimal mark, for Format.
    virtual std::string decimalmark() const = 0;
    virtual DrawingWindow& newdrawingwindow(const Identity& identity) = 0;
    virtual FormWindow& newformwindow(const Identity& identity) = 0;
    // Ends the program at once: no further events.
    virtual void End() = 0;
    // The chosen language's text for a source text, which is its Greek; the
    // source itself where the language has none.
    virtual std::string translate(const char* /*context*/, const char* source) const {
        return source;
    }
};

}  // namespace platform
