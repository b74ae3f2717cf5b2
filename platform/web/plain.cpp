/*
 * Serialises the toolkit's plain drawing and control data into JSON for the page's script, through
 * a chained Json builder whose object() and array() calls each need a matching end(). The
 * file-local writers handle the small pieces: paints, pens, point lists, text lists and axes. The
 * public writers combine those pieces into identities, tables, graphs, views and scenes. A scene
 * is an array of objects. The scene writer opens each object and closes it, and Item fills it by
 * visiting the item's variant, writing a "type" key and that kind's fields.
 */
#include "platform/web/plain.h"

#include <string>
#include <variant>
#include <vector>

namespace web {

namespace {

using platform::Json;

// A paint becomes a four-number array: the colour's red, green and blue components, then the
// paint's own alpha.
void write(Json& json, const platform::Paint& paint) {
    json.array()
        .number(platform::red(paint.colour))
        .number(platform::green(paint.colour))
        .number(platform::blue(paint.colour))
        .number(paint.alpha)
        .end();
}

void write(Json& json, const platform::Pen& pen) {
    // The dash is written by name, indexed by the enum's integer value, so enum value 0 comes out
    // as "solid", 1 as "dashed" and 2 as "dashdot".
    static constexpr const char* dashes[] = {"solid", "dashed", "dashdot"};
    json.object().key("paint");
    write(json, pen.paint);
    json.key("width").number(pen.width).key("dash").string(dashes[static_cast<int>(pen.dash)]);
    json.end();
}

// Points flatten into one array of alternating coordinates: (1, 2) then (3, 4) give [1, 2, 3, 4],
// and no points give [].
void write(Json& json, const std::vector<platform::Point>& points) {
    json.array();
    for (const platform::Point& p : points) json.number(p.x).number(p.y);
    json.end();
}

void write(Json& json, const std::vector<std::string>& texts) {
    json.array();
    for (const std::string& text : texts) json.string(text);
    json.end();
}

void write(Json& json, const platform::Axis& axis) {
    json.object()
        .key("title")
        .string(axis.title)
        .key("low")
        .number(axis.low)
        .key("high")
        .number(axis.high)
        .key("tick")
        .number(axis.tick)
        .key("minor")
        .number(axis.minor)
        .key("decimals")
        .number(axis.decimals)
        .key("pad")
        .number(axis.pad)
        .end();
}

// Writes only keys and values into an object its caller has already opened. It opens and closes no
// object of its own, so the caller's end() closes what it writes.
struct Item {
    Json& json;

    void operator()(const platform::Polyline& line) const {
        json.key("type").string("polyline").key("points");
        write(json, line.points);
        json.key("pen");
        write(json, line.pen);
    }
    void operator()(const platform::Arc& arc) const {
        json.key("type").string("arc").key("centre");
        // The single centre is wrapped in a one-element vector so that it comes out as the same
        // flat [x, y] list as other points.
        write(json, std::vector{arc.centre});
        json.key("rx").number(arc.rx).key("ry").number(arc.ry);
        json.key("start").number(arc.startdeg).key("span").number(arc.spandeg).key("pen");
        write(json, arc.pen);
    }
    void operator()(const platform::Fill& fill) const {
        json.key("type").string("fill").key("corners");
        write(json, fill.corners);
        json.key("paint");
        write(json, fill.paint);
    }
    void operator()(const platform::Text& text) const {
        const platform::Rect& b = text.box;
        json.key("type").string("text").key("box");
        // The box is a four-number array in the order left, top, width, height, not an object.
        json.array().number(b.left).number(b.top).number(b.width).number(b.height).end();
        json.key("lines");
        write(json, text.lines);
        json.key("pixels").number(text.pixels).key("ink");
        write(json, text.ink);
        json.key("card");
        write(json, text.card);
        json.key("outline");
        write(json, text.outline);
        json.key("radius").number(text.radius);
        // Every alignment other than left is written as "centre".
        json.key("align").string(text.align == platform::Align::left ? "left" : "centre");
    }
};

}  // namespace

void write(Json& json, const platform::Identity& identity) {
    json.object()
        .key("name")
        .string(identity.name)
        .key("accessible")
        .string(identity.accessiblename)
        .key("description")
        .string(identity.description)
        .end();
}

void write(Json& json, const platform::Table& table) {
    // A table is an object holding its corner text, its column headings and a rows array, with one
    // object per row.
    json.object().key("corner").string(table.corner).key("columns");
    write(json, table.columns);
    json.key("rows").array();
    for (const platform::TableRow& row : table.rows) {
        json.object().key("heading").string(row.heading).key("cells");
        write(json, row.cells);
        json.end();
    }
    // The first end() closes the rows array and the second closes the table object.
    json.end().end();
}

void write(Json& json, const platform::Graph& graph) {
    json.object().key("x");
    write(json, graph.x);
    json.key("y");
    write(json, graph.y);
    // A missing shade is written as null, so the key is present for the script either way.
    json.key("shade");
    if (graph.shade) {
        const platform::Shade& s = *graph.shade;
        json.object().key("name").string(s.name).key("title").string(s.title);
        json.key("from").number(s.from).key("paint");
        write(json, s.paint);
        json.end();
    } else {
        json.null();
    }
    json.key("series").array();
    for (const platform::Series& s : graph.series) {
        json.object().key("name").string(s.name).key("title").string(s.title).key("pen");
        write(json, s.pen);
        json.key("points");
        write(json, s.points);
        json.key("dots").boolean(s.dots).end();
    }
    // This end() closes the series array before the markers array opens.
    json.end().key("markers").array();
    for (const platform::Marker& m : graph.markers) {
        json.object().key("name").string(m.name).key("label").string(m.label);
        json.key("x").number(m.x).key("pen");
        write(json, m.pen);
        json.key("labelleft").boolean(m.labelleft).end();
    }
    json.end().key("cursor");
    // The cursor is a single number when set, otherwise null.
    if (graph.cursor) {
        json.number(*graph.cursor);
    } else {
        json.null();
    }
    // The title comes last; this end() closes the graph object opened at the top.
    json.key("title").string(graph.title).end();
}

void write(Json& json, const platform::View& view) {
    json.object()
        .key("width")
        .number(view.width)
        .key("height")
        .number(view.height)
        .key("x0")
        .number(view.x0)
        .key("xscale")
        .number(view.xscale)
        .key("y0")
        .number(view.y0)
        .key("yscale")
        .number(view.yscale)
        .end();
}

void write(Json& json, const platform::Scene& scene) {
    json.array();
    for (const platform::Item& item : scene.items) {
        json.object();
        // Item writes the type and fields for whichever alternative the item holds, inside the
        // object opened just above.
        std::visit(Item{json}, item);
        json.end();
    }
    json.end();
}

}  // namespace web
