/*
 * Draws an overlay scene of polylines, arcs, filled polygons and text cards onto a canvas with
 * QPainter, and works out which pixels that scene can touch. LayerOverlay asks its shown layer for
 * a scene laid out by the canvas's current world-to-pixel mapping, then keeps the scene, its
 * region and a ready-painted image until the canvas's size, pixel ratio or mapping changes or
 * changed() is called. area() and paint() both go through that cache, so the region reported for
 * repainting and the picture drawn always come from the same scene.
 */
#include "platform/qt/qtlayer.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/qtcommon.h"

namespace platform {

namespace {

QPointF qpoint(const Point& p) {
    return {p.x, p.y};
}

QRectF qrect(const Rect& b) {
    return {b.left, b.top, b.width, b.height};
}

// Only Dash::dashed gives a dashed line; every other dash style draws solid.
QPen qpen(const Pen& pen) {
    return {qcolour(pen.paint), pen.width, pen.dash == Dash::dashed ? Qt::DashLine : Qt::SolidLine,
            Qt::FlatCap};
}

QPainterPath pathof(const Polyline& line) {
    QPainterPath path;
    if (line.points.empty()) return path;
    path.moveTo(qpoint(line.points.front()));
    for (std::size_t i = 1; i < line.points.size(); ++i) path.lineTo(qpoint(line.points[i]));
    return path;
}

// The ellipse's bounding box is built from the centre and the two radii; the angles are in
// degrees, as QPainterPath takes them. arcMoveTo puts the path's start on the arc, so no line runs
// in from the box's centre.
QPainterPath pathof(const Arc& arc) {
    const QRectF box(arc.centre.x - arc.rx, arc.centre.y - arc.ry, 2 * arc.rx, 2 * arc.ry);
    QPainterPath path;
    path.arcMoveTo(box, arc.startdeg);
    path.arcTo(box, arc.startdeg, arc.spandeg);
    return path;
}

QPolygonF polygonof(const Fill& fill) {
    QPolygonF polygon;
    for (const Point& p : fill.corners) polygon << qpoint(p);
    return polygon;
}

// A card is drawn only when its colour is not fully transparent, and an outline only when it has
// both width and visible paint; without either, only the lines of text are drawn.
void painttext(QPainter& painter, const Text& text, const QFont& base) {
    const QRectF box = qrect(text.box);
    const bool card = text.card.alpha > 0;
    const bool outline = text.outline.width > 0 && text.outline.paint.alpha > 0;
    if (card || outline) {
        painter.setPen(outline ? QPen(qcolour(text.outline.paint), text.outline.width)
                               : QPen(Qt::NoPen));
        painter.setBrush(card ? QBrush(qcolour(text.card)) : QBrush(Qt::NoBrush));
        painter.drawRoundedRect(box, text.radius, text.radius);
    }
    const QFont font = scenefont(base, text.pixels);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(qcolour(text.ink));
    // The lines together in the middle of the box; left-aligned ones half a
    // line's height in from its edge, as on a card of read-outs.
    const double line = metrics.lineSpacing();
    const double inset = text.align == Align::left ? metrics.height() / 2 : 0;
    const Qt::Alignment align =
        text.align == Align::left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    // For example, 3 lines with a spacing of 20 in a box centred at y = 100 start at y = 70,
    // giving rows at 70, 90 and 110 that end at 130.
    double y = box.center().y() - line * static_cast<double>(text.lines.size()) / 2;
    for (const std::string& words : text.lines) {
        painter.drawText(QRectF(box.left() + inset, y, box.width() - inset, line), align,
                         qstring(words));
        y += line;
    }
}

}  // namespace

QFont scenefont(const QFont& base, double pixels) {
    QFont font = base;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

// Items are painted in the scene's order, so later ones cover earlier ones. save and restore keep
// this function's pens, brushes and antialiasing from reaching the caller's painter.
void paintscene(QPainter& painter, const Scene& scene, const QFont& base) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Item& item : scene.items) {
        if (const auto* line = std::get_if<Polyline>(&item)) {
            if (line->points.size() < 2) continue;
            painter.setPen(qpen(line->pen));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(pathof(*line));
        } else if (const auto* arc = std::get_if<Arc>(&item)) {
            painter.setPen(qpen(arc->pen));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(pathof(*arc));
        } else if (const auto* fill = std::get_if<Fill>(&item)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(qcolour(fill->paint));
            painter.drawPolygon(polygonof(*fill));
        } else if (const auto* text = std::get_if<Text>(&item)) {
            painttext(painter, *text, base);
        }
    }
    painter.restore();
}

// Marks every 12-pixel cell that any item's ink may reach and returns those cells as one region.
// The extra column and row cover a partial cell at the far edge: a width of 100 gives 9 columns,
// reaching pixel 107.
QRegion sceneregion(const Scene& scene, QSize size) {
    // Small enough that the marks over a window's picture cover a small part of it.
    constexpr int cell = 12;
    const int columns = size.width() / cell + 1;
    const int rows = size.height() / cell + 1;
    std::vector<bool> touched(static_cast<std::size_t>(columns) * rows, false);
    const auto mark = [&](const QRectF& box) {
        const QRect r = box.toAlignedRect();
        // A box wholly left of or above the canvas marks nothing; other boxes are clamped to the
        // grid.
        if (r.right() < 0 || r.bottom() < 0) return;
        for (int y = std::max(0, r.top() / cell); y <= std::min(rows - 1, r.bottom() / cell); ++y) {
            for (int x = std::max(0, r.left() / cell); x <= std::min(columns - 1, r.right() / cell);
                 ++x) {
                touched[static_cast<std::size_t>(y) * columns + x] = true;
            }
        }
    };
    const auto stroke = [&](const QPainterPath& path, double width) {
        // Ink reaches half the pen's width from the path, antialiasing a pixel more.
        const double grow = std::ceil(width / 2) + 1;
        for (const QPolygonF& polygon : path.toSubpathPolygons()) {
            for (qsizetype i = 1; i < polygon.size(); ++i) {
                // Pieces shorter than a cell, so a slanted line marks only the cells it crosses.
                const QPointF from = polygon[i - 1];
                const QPointF to = polygon[i];
                // Pieces are at most half a cell long: a segment 30 pixels long gives 30 × 2 / 12
                // = 5 pieces of 6 pixels each, and a segment shorter than 6 pixels still gives 1
                // piece.
                const int pieces =
                    std::max(1, static_cast<int>(QLineF(from, to).length() * 2 / cell));
                for (int k = 0; k < pieces; ++k) {
                    const QPointF p = from + (to - from) * k / pieces;
                    const QPointF q = from + (to - from) * (k + 1) / pieces;
                    mark(QRectF(p, q).normalized().adjusted(-grow, -grow, grow, grow));
                }
            }
        }
    };
    for (const Item& item : scene.items) {
        if (const auto* line = std::get_if<Polyline>(&item)) {
            stroke(pathof(*line), line->pen.width);
        } else if (const auto* arc = std::get_if<Arc>(&item)) {
            stroke(pathof(*arc), arc->pen.width);
        } else if (const auto* fill = std::get_if<Fill>(&item)) {
            // A fill has no pen, so its bounding box grown by one pixel for antialiasing covers
            // it.
            mark(polygonof(*fill).boundingRect().adjusted(-1, -1, 1, 1));
        } else if (const auto* text = std::get_if<Text>(&item)) {
            const double grow = std::ceil(text->outline.width / 2) + 1;
            mark(qrect(text->box).adjusted(-grow, -grow, grow, grow));
        }
    }
    QRegion region;
    for (int y = 0; y < rows; ++y) {
        // Runs of touched cells in a row are joined into one rectangle, which keeps down the
        // number of rectangles in the region.
        for (int x = 0; x < columns;) {
            if (!touched[static_cast<std::size_t>(y) * columns + x]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < columns && touched[static_cast<std::size_t>(y) * columns + x]) ++x;
            region += QRect(first * cell, y * cell, (x - first) * cell, cell);
        }
    }
    return region;
}

// A new generation makes the next rendering() build the scene again, even when the canvas itself
// has not changed.
void LayerOverlay::changed() {
    ++generation;
    canvas.overlaychanged();
}

View LayerOverlay::view() const {
    View view;
    view.width = canvas.width();
    view.height = canvas.height();
    view.x0 = canvas.worldtopixelx(0);
    // The mapping is taken as linear, so the pixel positions of world 0 and 1 give its origin and
    // scale.
    view.xscale = canvas.worldtopixelx(1) - view.x0;
    view.y0 = canvas.worldtopixely(0);
    view.yscale = canvas.worldtopixely(1) - view.y0;
    view.screen = canvas.screenheight();
    // One set of metrics a size for the whole scene.
    auto metrics = std::make_shared<std::map<int, QFontMetricsF>>();
    // The metrics map is shared by every copy of this function, so each pixel size is measured
    // with one QFontMetricsF built once.
    view.measure = [font = canvas.font(), metrics](std::string_view text, double pixels) {
        const QFont sized = scenefont(font, pixels);
        auto found = metrics->find(sized.pixelSize());
        if (found == metrics->end())
            found = metrics->emplace(sized.pixelSize(), QFontMetricsF(sized)).first;
        const QString words = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return Extent{found->second.horizontalAdvance(words), found->second.height()};
    };
    return view;
}

const LayerOverlay::Rendered& LayerOverlay::rendering() const {
    const double ratio = canvas.devicePixelRatioF();
    const std::array<double, 7> key{
        double(canvas.width()),  double(canvas.height()), ratio,
        canvas.worldtopixelx(0), canvas.worldtopixelx(1), canvas.worldtopixely(0),
        canvas.worldtopixely(1)};
    // The cached result is reused only while all seven values match exactly and no changed() call
    // has come since it was made.
    if (rendered && rendered->key == key && rendered->generation == generation) return *rendered;
    Rendered r{.key = key, .generation = generation, .scene = shown.scene(view())};
    r.region = sceneregion(r.scene, canvas.size());
    // An empty region leaves the image null, and paint() then draws nothing on a raster device.
    if (!r.region.isEmpty()) {
        // The image has the canvas's size in device pixels; setting the ratio makes it draw at the
        // canvas's logical size.
        r.image = QImage(canvas.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        r.image.setDevicePixelRatio(ratio);
        r.image.fill(Qt::transparent);
        QPainter painter(&r.image);
        paintscene(painter, r.scene, canvas.font());
    }
    rendered = std::move(r);
    return *rendered;
}

QRegion LayerOverlay::area() const {
    return rendering().region;
}

void LayerOverlay::paint(QPainter& painter) const {
    const Rendered& r = rendering();
    // The image on the screen and in copies; lines on paper, in SVG and at other scales.
    const QPaintEngine* engine = painter.paintEngine();
    // The cached image is used only for a raster painter moved by at most a translation. A painter
    // with no engine, a non-raster device such as SVG, or a scaled or rotated painter gets the
    // scene painted again as shapes, so it stays sharp.
    if (engine == nullptr || engine->type() != QPaintEngine::Raster ||
        painter.worldTransform().type() > QTransform::TxTranslate) {
        paintscene(painter, r.scene, canvas.font());
        return;
    }
    if (!r.image.isNull()) painter.drawImage(QPointF(0, 0), r.image);
}

}  // namespace platform
