#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace platform {

// A graph as plain data: each front end draws it with its own means, the
// same curves, names and colours.
struct Axis {
    std::string title;
    double low = 0;  // the labelled range
    double high = 1;
    double tick = 1;  // between labelled ticks, from low
    int minor = 0;    // unlabelled grid lines between two ticks
    int decimals = 0;
    double pad = 0;  // drawn beyond the labelled range at each end

    bool operator==(const Axis&) const = default;
};

struct Series {
    std::string name;   // object name, for tests and tools
    std::string title;  // in the legend
    Pen pen;
    std::vector<Point> points;  // in the axes' units
    bool dots = false;          // the points alone, not joined

    bool operator==(const Series&) const = default;
};

// An upright line across the graph at x, named above the frame.
struct Marker {
    std::string name;
    std::string label;
    double x = 0;
    Pen pen;
    bool labelleft = false;  // the name to the left of the line

    bool operator==(const Marker&) const = default;
};

// The range of x from `from` to the right edge, shaded, listed first in the legend.
struct Shade {
    std::string name;
    std::string title;
    double from = 0;
    Paint paint;

    bool operator==(const Shade&) const = default;
};

struct Graph {
    Axis x;
    Axis y;
    std::optional<Shade> shade;
    std::vector<Series> series;  // in the order drawn: a later one over an earlier
    std::vector<Marker> markers;
    std::optional<double> cursor;  // a black upright line: where the reading is
    std::string title;             // above a copied or saved graph

    bool operator==(const Graph&) const = default;
};

// A table with a heading row and rows that begin with their own heading cell.
struct TableRow {
    std::string heading;
    std::vector<std::string> cells;

    bool operator==(const TableRow&) const = default;
};

struct Table {
    std::string corner;  // the heading row's first cell
    std::vector<std::string> columns;
    std::vector<TableRow> rows;

    bool operator==(const Table&) const = default;
};

}  // namespace platform
