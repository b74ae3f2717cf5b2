/*
 * Draws the Huygens construction as an overlay on the canvas. layout() turns the current Scene
 * into strokes, filled arrowheads and boxed labels in pixels, through the canvas's own
 * world-to-pixel mapping, and draw() paints them in that order. rendering() caches an image of the
 * layout and a coarse region covering it, keyed on the canvas's size, pixel ratio and mapping.
 * setscene() and relabel() drop that cache and tell the canvas the overlay changed. area() and
 * paint() both go through rendering(), so whichever comes first builds the cache and the other
 * reuses it.
 */
#include "huygens/qt/figure.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "classroom/marks.h"

namespace huygens {

namespace {

// Apart from the picture's colours and from the angle marks' green.
const QColor incident(25, 70, 200);
const QColor refracted(200, 30, 60);
const QColor reflected(0, 125, 135);
const QColor ink(0, 110, 40);
const QColor text(20, 20, 20);
const QColor card(255, 255, 225, 235);

// How many points between A and B′ show their wavelets.
constexpr int intermediate = 3;

// A zero vector stays zero rather than dividing by zero.
QPointF unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

// QPainter's arc angle of a screen direction: counter-clockwise from three o'clock.
double arcangle(QPointF v) {
    // Screen y grows downwards, hence the negation: straight up, (0, -1), gives 90.
    return std::atan2(-v.y(), v.x()) * 180 / std::numbers::pi;
}

}  // namespace

void Figure::setscene(const Scene& next) {
    // An equal scene keeps the cached image and asks no repaint.
    if (next == scene) return;
    scene = next;
    rendered.reset();
    canvas.overlaychanged();
}

void Figure::relabel() {
    // The cache key holds only geometry, so words translated anew in layout() need this explicit
    // reset.
    rendered.reset();
    canvas.overlaychanged();
}

Figure::Layout Figure::layout() const {
    Layout l;
    // u is a 360th of the canvas height; e.g. 720 pixels tall gives u 2, pen 4, thin 2, head 12
    // and a 26-pixel font, while under about 290 pixels tall the font stays at 11.
    const double u = canvas.height() / 360.0;
    const double pen = std::max(2.0, std::round(2 * u));
    const double thin = std::max(1.0, std::round(u));
    const double head = 4 + 4 * u;
    l.font = canvas.font();
    l.font.setPixelSize(std::max(11, static_cast<int>(std::lround(13 * u))));
    const QFontMetricsF metrics(l.font);

    const auto px = [&](Point p) {
        return QPointF(canvas.worldtopixelx(p.x), canvas.worldtopixely(p.y));
    };
    // A world direction as the screen shows it.
    const auto towards = [&](double dx, double dy) { return unit(px({dx, dy}) - px({0, 0})); };
    const auto stroke = [&](const QPainterPath& path, const QColor& colour, double width,
                            Qt::PenStyle style = Qt::SolidLine) {
        l.strokes.push_back({path, colour, width, style});
    };
    const auto line = [&](QPointF a, QPointF b, const QColor& colour, double width,
                          Qt::PenStyle style = Qt::SolidLine) {
        QPainterPath path(a);
        path.lineTo(b);
        stroke(path, colour, width, style);
    };
    const auto arrowhead = [&](QPointF tip, QPointF direction, const QColor& colour) {
        const QPointF d = unit(direction);
        const QPointF n(-d.y(), d.x());
        const QPointF back = tip - d * head;
        l.heads.push_back(
            {QPolygonF({tip, back + n * head * 0.45, back - n * head * 0.45}), colour});
    };
    const auto label = [&](QPointF anchor, QPointF outward, const QString& words) {
        // Single-line text padded by 6 across and 2 down for the card's edge.
        const QSizeF size = metrics.size(Qt::TextSingleLine, words) + QSizeF(6, 2);
        const QPointF d = unit(outward);
        // Far enough along `outward` that the box clears the anchor.
        const double reach =
            std::abs(d.x()) * size.width() / 2 + std::abs(d.y()) * size.height() / 2;
        // E.g. a 40 by 18 box pushed straight right has reach 20, so its left edge sits pen + 2
        // clear of the anchor; no check is made against other labels.
        const QPointF centre = anchor + d * (reach + pen + 2);
        l.labels.push_back(
            {QRectF(centre - QPointF(size.width(), size.height()) / 2, size), words});
    };
    // A world circle's half, above or below the boundary, as the mapping draws it.
    const auto half = [&](Point centre, double radius, bool lower) {
        // The world square around the circle maps to a pixel rectangle, so unequal scales give an
        // ellipse; world y points up, so the top-left corner takes centre.y + radius. Sweeping 180
        // degrees counter-clockwise from 180 gives the lower half, from 0 the upper.
        const QRectF box(px({centre.x - radius, centre.y + radius}),
                         px({centre.x + radius, centre.y - radius}));
        QPainterPath path;
        path.arcMoveTo(box, lower ? 180 : 0);
        path.arcTo(box, lower ? 180 : 0, 180);
        return path;
    };
    const auto angle = [&](QPointF vertex, QPointF from, QPointF to, const QString& words,
                           const QColor& colour) {
        // The arc's radius is 7% of the canvas's smaller side plus 6 pixels.
        const double radius = 0.07 * std::min(canvas.width(), canvas.height()) + 6;
        const double start = arcangle(from);
        double span = arcangle(to) - start;
        // Keeps the arc on the shorter way round: from 170 to -170 degrees the raw span -340
        // becomes 20.
        if (span > 180) span -= 360;
        if (span < -180) span += 360;
        QPainterPath path;
        const QRectF box(vertex - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        path.arcMoveTo(box, start);
        path.arcTo(box, start, span);
        stroke(path, colour, thin);
        // The label sits on the arc where the bisector of the two directions crosses it, pushed
        // outward along that bisector.
        label(vertex + unit(from + to) * radius, from + to, words);
    };
    // A radius v·t with its name beside it, on the side away from `away`.
    const auto radius = [&](QPointF a, QPointF b, const QColor& colour, const QString& words,
                            QPointF away) {
        line(a, b, colour, thin);
        // A radius shorter than two arrowheads gets neither arrowhead nor label.
        if (QLineF(a, b).length() < 2 * head) return;
        if (scene.arrows) arrowhead((a + b) / 2 + unit(b - a) * head / 2, b - a, colour);
        QPointF n(-(b - a).y(), (b - a).x());
        // The perpendicular is flipped to point away from `away`, so the name falls outside the
        // figure's middle.
        if (QPointF::dotProduct(n, (a + b) / 2 - away) < 0) n = -n;
        label((a + b) / 2, n, words);
    };

    if (scene.arrows) {
        for (const Arrow& a : scene.rays) {
            // The tip lies half a head beyond the ray's point, so the head is centred on it.
            arrowhead(px(a.at) + towards(a.direction.x, a.direction.y) * head / 2,
                      towards(a.direction.x, a.direction.y), ink);
        }
    }
    // Without a construction only the rays' arrowheads are drawn.
    if (!scene.construction) return l;

    const Construction& c = *scene.construction;
    const Stage s = stageat(c, scene.t, intermediate);
    // The outgoing rays and the name A′ wait until the stage reaches the full duration.
    const bool complete = s.t >= c.duration;
    const QPointF a = px(c.a);
    const QPointF b1 = px(c.b1);
    const QPointF middle = (a + b1) / 2;
    const double sine1 = std::sin(c.theta1);
    const double cosine1 = std::cos(c.theta1);
    const auto anglelabel = [&](const char* symbol, double radians) {
        return QString::fromStdString(classroom::anglelabel(symbol, radians, scene.decimalmark));
    };

    // The incident wave: the front as it was, as it is now, and the paths of A and B.
    const QPointF down = towards(sine1, -cosine1);
    // Outgoing rays take 0.3 of this span and the dashed onward front 0.25, so they scale with the
    // figure.
    const double span = QLineF(a, b1).length();
    // Dashed: the front when it reached A; solid: the front now, from its reach to its top.
    line(px(c.a), px(c.b), incident, thin, Qt::DashLine);
    line(px(s.reach), px(s.top), incident, pen);
    const QPointF into = a - down * 0.3 * span;
    line(into, a, incident, thin);
    if (scene.arrows) arrowhead((into + a) / 2 + down * head / 2, down, incident);
    radius(px(c.b), px(s.top), incident, QStringLiteral("v₁·t"), middle);

    const QPointF along = towards(1, 0);
    angle(a, along, towards(cosine1, sine1), anglelabel("θ₁", c.theta1), incident);

    const QPointF reach = px(s.reach);
    // θ₂'s arc and label need the room the front leaves behind A's wavelet.
    const bool roomy = s.t > 0.55 * c.duration;
    // With a tangent point the refracted wave is drawn; without one, the explanation takes its
    // place.
    if (c.a1) {
        for (const Stage::Wavelet& w : s.wavelets) {
            if (w.lower > 0) stroke(half(w.centre, w.lower, true), refracted, thin, Qt::DashLine);
        }
        if (s.lowerradius > 0) stroke(half(c.a, s.lowerradius, true), refracted, thin);
        const QPointF touch = px(*s.refracted);
        radius(a, touch, refracted, QStringLiteral("v₂·t"), middle);
        line(reach, touch, refracted, pen);
        const double theta2 = *c.theta2;
        const QPointF onward = towards(std::sin(theta2), -std::cos(theta2));
        if (roomy) {
            angle(reach, -along, towards(-std::cos(theta2), -std::sin(theta2)),
                  anglelabel("θ₂", theta2), refracted);
        }
        if (complete) {
            const QPointF end = b1 + onward * 0.3 * span;
            line(b1, end, refracted, thin);
            if (scene.arrows) arrowhead((b1 + end) / 2 + onward * head / 2, onward, refracted);
            // The front goes on past A′ (from points before A): at the critical
            // angle, where A′ is B′, this is all there is to see of it.
            const QPointF front = towards(-std::cos(theta2), -std::sin(theta2));
            line(touch, touch + front * 0.25 * span, refracted, thin, Qt::DashLine);
            label(touch, unit(touch - a) + QPointF(0, 1), QStringLiteral("A′"));
        }
    } else {
        // Translated at each layout, which is why relabel() clears the cache.
        const QString words = QCoreApplication::translate(
            "huygens",
            "Καμία εφαπτομένη από το B′: το κυματίδιο του A φτάνει πέρα από το B′. "
            "Δεν υπάρχει διαθλώμενο κύμα, μόνο ανακλώμενο.");
        // The words wrap to the span's width in a room starting one line below A, four lines tall;
        // the box then grows 4 across and 2 down.
        const QRectF room(a.x(), a.y() + metrics.height(), span, 4 * metrics.lineSpacing());
        const QRectF fits = metrics.boundingRect(room, Qt::TextWordWrap, words);
        l.labels.push_back({fits.adjusted(-4, -2, 4, 2), words});
    }
    // The reflected wave shows when asked for, and always when there is no refracted one.
    if (scene.reflected || !c.a1) {
        for (const Stage::Wavelet& w : s.wavelets) {
            if (w.upper > 0) stroke(half(w.centre, w.upper, false), reflected, thin, Qt::DashLine);
        }
        if (s.upperradius > 0) stroke(half(c.a, s.upperradius, false), reflected, thin);
        const QPointF touch = px(s.reflected);
        radius(a, touch, reflected, QStringLiteral("v₁·t"), middle);
        line(reach, touch, reflected, pen);
        if (complete) {
            const QPointF up = towards(sine1, cosine1);
            const QPointF end = b1 + up * 0.3 * span;
            line(b1, end, reflected, thin);
            if (scene.arrows) arrowhead((b1 + end) / 2 + up * head / 2, up, reflected);
        }
    }

    // Point names go last, so they are drawn over the other labels.
    label(a, QPointF(-1, 0.8), QStringLiteral("A"));
    label(px(c.b), QPointF(-0.6, -1), QStringLiteral("B"));
    label(b1, QPointF(1, -0.5), QStringLiteral("B′"));
    return l;
}

const Figure::Rendered& Figure::rendering() const {
    const double ratio = canvas.devicePixelRatioF();
    // The pixels of world 0 and 1 on each axis change with any shift or scaling of the mapping, so
    // a pan, zoom or resize rebuilds; scene changes reach the cache only through reset.
    const std::array<double, 7> key{
        double(canvas.width()),  double(canvas.height()), ratio,
        canvas.worldtopixelx(0), canvas.worldtopixelx(1), canvas.worldtopixely(0),
        canvas.worldtopixely(1)};
    if (rendered && rendered->key == key) return *rendered;
    const Layout l = layout();
    Rendered r{.key = key, .region = regionof(l, canvas.size())};
    // An empty region makes no image; paint() then draws nothing, as the image is null.
    if (!r.region.isEmpty()) {
        // The image holds device pixels but carries the ratio, so drawing it at (0, 0) covers the
        // canvas in logical pixels.
        r.image = QImage(canvas.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        r.image.setDevicePixelRatio(ratio);
        // Transparent where nothing is drawn, so the picture shows through.
        r.image.fill(Qt::transparent);
        QPainter painter(&r.image);
        draw(l, painter);
    }
    // Replaces the mutable cache; the reference returned stays valid until the next reset or
    // rebuild.
    rendered = std::move(r);
    return *rendered;
}

QRegion Figure::area() const {
    return rendering().region;
}

// The same cached image that area() measured, so painting and the repaint region agree.
void Figure::paint(QPainter& painter) const {
    const QImage& image = rendering().image;
    if (!image.isNull()) painter.drawImage(QPointF(0, 0), image);
}

QRegion Figure::regionof(const Layout& l, QSize size) {
    // Cells of a coarse grid, merged along each row: the canvas repaints the
    // area at every step, and a few rectangles cost far less to repaint than
    // the hundreds that would follow the lines closely.
    constexpr int cell = 24;
    // E.g. a 500 by 300 canvas gives 21 columns and 13 rows of 24-pixel cells.
    const int columns = size.width() / cell + 1;
    const int rows = size.height() / cell + 1;
    std::vector<bool> touched(static_cast<std::size_t>(columns) * rows, false);
    const auto mark = [&](const QRectF& box) {
        const QRect r = box.toAlignedRect();
        // Boxes partly off the canvas are clipped to the grid; those wholly beyond it mark
        // nothing.
        if (r.right() < 0 || r.bottom() < 0) return;
        for (int y = std::max(0, r.top() / cell); y <= std::min(rows - 1, r.bottom() / cell); ++y) {
            for (int x = std::max(0, r.left() / cell); x <= std::min(columns - 1, r.right() / cell);
                 ++x) {
                touched[static_cast<std::size_t>(y) * columns + x] = true;
            }
        }
    };
    for (const Stroke& s : l.strokes) {
        // Grown by the stroke's width, rounded up, plus 2, so the pen and its antialiased edge
        // stay inside the marked cells.
        const double grow = std::ceil(s.width) + 2;
        for (const QPolygonF& polygon : s.path.toSubpathPolygons()) {
            for (qsizetype i = 1; i < polygon.size(); ++i) {
                // Pieces shorter than a cell, so a slanted line marks only the cells it crosses.
                const QPointF from = polygon[i - 1];
                const QPointF to = polygon[i];
                // Two pieces per cell length: a 100-pixel line gives 8 pieces of 12.5 pixels.
                const int pieces =
                    std::max(1, static_cast<int>(QLineF(from, to).length() * 2 / cell));
                for (int k = 0; k < pieces; ++k) {
                    const QPointF p = from + (to - from) * k / pieces;
                    const QPointF q = from + (to - from) * (k + 1) / pieces;
                    mark(QRectF(p, q).normalized().adjusted(-grow, -grow, grow, grow));
                }
            }
        }
    }
    // Heads and labels are grown by one pixel for their antialiased edges.
    for (const Head& h : l.heads) mark(h.shape.boundingRect().adjusted(-1, -1, 1, 1));
    for (const Label& label : l.labels) mark(label.box.adjusted(-1, -1, 1, 1));
    QRegion region;
    for (int y = 0; y < rows; ++y) {
        // Runs of touched cells in a row become one rectangle: cells 3 to 5 of row 2 give
        // QRect(72, 48, 72, 24).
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

void Figure::draw(const Layout& l, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const Stroke& s : l.strokes) {
        // Flat caps keep strokes from running past their ends; heads then cover the strokes and
        // labels cover both.
        painter.setPen(QPen(s.colour, s.width, s.style, Qt::FlatCap));
        painter.drawPath(s.path);
    }
    painter.setPen(Qt::NoPen);
    for (const Head& h : l.heads) {
        painter.setBrush(h.colour);
        painter.drawPolygon(h.shape);
    }
    painter.setFont(l.font);
    for (const Label& label : l.labels) {
        // Reset for each label, as drawing the previous label's text left the text pen set.
        painter.setPen(QPen(ink, 1));
        painter.setBrush(card);
        painter.drawRoundedRect(label.box, 3, 3);
        painter.setPen(text);
        painter.drawText(label.box, Qt::AlignCenter | Qt::TextWordWrap, label.text);
    }
    painter.restore();
}

QStringList Figure::labels() const {
    QStringList out;
    // Lays the figure out afresh on each call rather than reading the cache.
    for (const Label& label : layout().labels) out << label.text;
    return out;
}

}  // namespace huygens
