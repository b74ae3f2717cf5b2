#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/colour.h"

namespace platform {

// What a feature draws over the picture, as plain data: each front end only
// paints it. Places are the picture's pixels from its top-left corner, y down.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    Point centre() const { return {left + width / 2, top + height / 2}; }
    bool overlaps(const Rect& other) const {
        return left < other.right() && other.left < right() && top < other.bottom() &&
               other.top < bottom();
    }
};

// A colour and how opaque it is, 0 to 255.
struct Paint {
    Colour colour = 0;
    int alpha = 255;

    bool operator==(const Paint&) const = default;
};

enum class Dash { solid, dashed, dashdot };

struct Pen {
    Paint paint;
    double width = 1;
    Dash dash = Dash::solid;

    bool operator==(const Pen&) const = default;
};

// A line through the points, ends flat.
struct Polyline {
    std::vector<Point> points;
    Pen pen;

    bool operator==(const Polyline&) const = default;
};

// Part of an ellipse's outline: angles in degrees, counter-clockwise on the
// screen from three o'clock.
struct Arc {
    Point centre;
    double rx = 0;
    double ry = 0;
    double startdeg = 0;
    double spandeg = 0;
    Pen pen;

    bool operator==(const Arc&) const = default;
};

// A filled polygon: an arrowhead.
struct Fill {
    std::vector<Point> corners;
    Paint paint;

    bool operator==(const Fill&) const = default;
};

enum class Align { centre, left };

// Lines of text in a box, each line as tall as the font's line spacing, the
// lines together in the middle of the box; left-aligned ones start half the
// font's height (Extent::height / 2) in from its left edge. The box may have
// a card behind it with an outline and round corners.
struct Text {
    Rect box;
    std::vector<std::string> lines;
    double pixels = 13;  // the font's size
    Paint ink;
    Paint card{0, 0};  // clear: none
    Pen outline{{0, 0}, 0};
    double radius = 0;
    Align align = Align::centre;

    bool operator==(const Text&) const = default;
};

using Item = std::variant<Polyline, Arc, Fill, Text>;

// Painted in order: a later item over an earlier one.
struct Scene {
    std::vector<Item> items;

    bool operator==(const Scene&) const = default;
    bool empty() const { return items.empty(); }
};

// How wide and tall a line of text is in the front end's font.
struct Extent {
    double width = 0;
    double height = 0;  // the font's line spacing
};
using Measure = std::function<Extent(std::string_view text, double pixels)>;

// A rough measure, for tests and where no front end measures: 0.6 em a character.
Extent roughextent(std::string_view text, double pixels);

// What a layer knows of the picture it is drawn over: its size, how the
// drawing window's world maps onto it, and how text measures there.
struct View {
    double width = 0;  // pixels
    double height = 0;
    // pixel x = x0 + xscale · world x; pixel y = y0 + yscale · world y
    double x0 = 0;
    double xscale = 1;
    double y0 = 0;
    double yscale = -1;
    Measure measure = roughextent;
    // The height of the screen, in the same pixels; 0 for a picture that is
    // the screen.
    double screen = 0;

    Point pixel(double worldx, double worldy) const {
        return {x0 + xscale * worldx, y0 + yscale * worldy};
    }
};

// Capitals' height as a share of the font's size, in the fonts the front
// ends use (DejaVu Sans first).
inline constexpr double capitals = 0.729;
// The font size for words in a window, to be read from the back of a room:
// capitals 1.5 % of the screen's height (16 pixels on 1080 lines), and never
// under the 8 points at 96 dots an inch the controls had.
double windowtext(double screenheight);
// The font size for words over the picture: as in a window, and capitals 3 %
// of the picture's height where that is larger, as on a projector.
double picturetext(const View& view);

// Something drawn over the drawing window's picture and never into it: the
// picture's lines and Cls never touch it. The window asks for the scene
// whenever it paints at a new size or is told the layer changed.
class Layer {
public:
    virtual ~Layer() = default;
    virtual Scene scene(const View& view) const = 0;
};

}  // namespace platform
