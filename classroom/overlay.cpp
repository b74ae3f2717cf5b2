/*
 * Lays out and paints the overlay on the canvas: a dashed normal through the world's centre, an
 * arc with a label for each drawn angle, and a box of read-out lines in the lower left corner. The
 * two setters store state and ask for a repaint only when something differs. The area and paint
 * methods each rebuild the same layout from that state and the canvas's current size, so the
 * region to repaint follows what is painted. Sizes grow with the canvas height in units of a 360th
 * of it.
 */
#include "classroom/overlay.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/qt/qtcommon.h"

namespace classroom {

namespace {

// Apart from every colour the pictures use.
const QColor ink(0, 110, 40);
const QColor text(20, 20, 20);
const QColor card(255, 255, 225, 235);

// A point of the arc's circle at a drawArc angle.
QPointF onarc(QPointF centre, double radius, double degrees) {
    // drawArc angles run counter-clockwise from three o'clock while screen y grows downward, hence
    // the minus on the sine.
    const double a = degrees * std::numbers::pi / 180;
    return {centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

}  // namespace

void Marks::setdrawn(const std::optional<Drawn>& next, float width, float height,
                     const std::string& mark) {
    // Only the angles and the two drawn flags of Drawn count as a change here; the new values are
    // stored either way.
    const bool same =
        drawn.has_value() == next.has_value() &&
        (!next || (next->thetai == drawn->thetai && next->thetat == drawn->thetat &&
                   next->refracted == drawn->refracted && next->reflected == drawn->reflected)) &&
        width == worldwidth && height == worldheight && mark == decimalmark;
    drawn = next;
    worldwidth = width;
    worldheight = height;
    decimalmark = mark;
    if (!same) canvas.overlaychanged();
}

void Marks::setreadouts(const QStringList& next) {
    if (next == lines) return;
    lines = next;
    canvas.overlaychanged();
}

Marks::Layout Marks::layout() const {
    Layout l;
    // At a height of 720 the unit is 2, giving a pen of 4, a 26 pixel label font and a 32 pixel
    // read-out font.
    const double unit = canvas.height() / 360.0;
    l.pen = std::max(2.0, std::round(2 * unit));
    l.font = canvas.font();
    l.font.setPixelSize(std::max(11, static_cast<int>(std::lround(13 * unit))));
    l.readoutfont = canvas.font();
    l.readoutfont.setPixelSize(std::max(16, canvas.height() / 22));

    if (!lines.isEmpty()) {
        const QFontMetricsF metrics(l.readoutfont);
        double wide = 0;
        for (const QString& line : lines) wide = std::max(wide, metrics.horizontalAdvance(line));
        const double margin = metrics.height() / 2;
        // The width adds a margin on each side; the height adds half a margin above and below,
        // which matches where paint starts the first line.
        const QSizeF size(wide + 2 * margin, lines.size() * metrics.lineSpacing() + 2 * margin / 2);
        // The box sits one margin in from the left and bottom edges.
        l.readoutbox = QRectF(QPointF(margin, canvas.height() - margin - size.height()), size);
    }
    // With no angles drawn, only the pen, the fonts and the read-out box are set.
    if (!drawn) return l;

    // The boundary point is the world's centre mapped to pixels.
    const QPointF hit(canvas.worldtopixelx(worldwidth / 2.0),
                      canvas.worldtopixely(worldheight / 2.0));
    l.normalx = hit.x();
    // Pixels per world unit on each axis; fabs keeps a downward y mapping positive.
    const double xscale = std::fabs(canvas.worldtopixelx(1) - canvas.worldtopixelx(0));
    const double yscale = std::fabs(canvas.worldtopixely(1) - canvas.worldtopixely(0));
    // The radius is 22% of the shorter side, 158.4 pixels on a 1280 by 720 canvas.
    const double radius = 0.22 * std::min(canvas.width(), canvas.height());
    const QRectF circle(hit.x() - radius, hit.y() - radius, 2 * radius, 2 * radius);
    const QFontMetricsF metrics(l.font);
    const double gap = l.pen + 3;

    // right and above name the quadrant around the hit point that the label is held in.
    const auto add = [&](ArcSpan span, const std::string& label, bool right, bool above) {
        Arc arc{circle, span, QString::fromStdString(label), {}, {}};
        constexpr int pieces = 12;
        // Twelve small boxes, each spanning a twelfth of the arc and grown by gap, cover the arc
        // itself so area need not include its whole bounding square.
        for (int i = 0; i < pieces; ++i) {
            const QPointF a = onarc(hit, radius, span.startdeg + span.spandeg * i / pieces);
            const QPointF b = onarc(hit, radius, span.startdeg + span.spandeg * (i + 1) / pieces);
            arc.reach.push_back(QRectF(a, b).normalized().adjusted(-gap, -gap, gap, gap));
        }
        // Beyond the arc's middle, kept off the normal and the boundary.
        const QSizeF size = metrics.size(Qt::TextSingleLine, arc.label) + QSizeF(8, 2);
        // The label's centre sits one text line beyond the circle at the arc's middle angle.
        const QPointF at = onarc(hit, radius + metrics.height(), span.startdeg + span.spandeg / 2);
        QRectF box(at - QPointF(size.width() / 2, size.height() / 2), size);
        // The clamps keep the box at least gap away from the normal and the boundary, on the
        // chosen sides.
        if (right) {
            box.moveLeft(std::max(box.left(), hit.x() + gap));
        } else {
            box.moveRight(std::min(box.right(), hit.x() - gap));
        }
        if (above) {
            box.moveBottom(std::min(box.bottom(), hit.y() - gap));
        } else {
            box.moveTop(std::max(box.top(), hit.y() + gap));
        }
        arc.labelbox = box;
        l.arcs.push_back(arc);
    };
    // Incidence is labelled above left, refraction below right and reflection above right.
    add(incidentarc(drawn->thetai, xscale, yscale), anglelabel("θ₁", drawn->thetai, decimalmark),
        false, true);
    if (drawn->refracted) {
        add(refractedarc(drawn->thetat, xscale, yscale),
            anglelabel("θ₂", drawn->thetat, decimalmark), true, false);
    }
    if (drawn->reflected) {
        add(reflectedarc(drawn->thetai, xscale, yscale),
            anglelabel("θ₁′", drawn->thetai, decimalmark), true, true);
    }
    return l;
}

QRegion Marks::area() const {
    const Layout l = layout();
    QRegion region;
    if (drawn) {
        // A pen of 4 gives half 5, so the normal's strip is 11 pixels wide and spans the canvas
        // height.
        const int half = static_cast<int>(std::ceil(l.pen)) + 1;
        const int x = static_cast<int>(std::floor(l.normalx));
        region += QRect(x - half, 0, 2 * half + 1, canvas.height());
        for (const Arc& arc : l.arcs) {
            for (const QRectF& r : arc.reach) region += r.toAlignedRect();
            // Labels and the read-out box get a pixel extra on every side for antialiased edges.
            region += arc.labelbox.toAlignedRect().adjusted(-1, -1, 1, 1);
        }
    }
    if (!l.readoutbox.isEmpty()) region += l.readoutbox.toAlignedRect().adjusted(-1, -1, 1, 1);
    return region;
}

void Marks::paint(QPainter& painter) const {
    const Layout l = layout();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawn) {
        QPen dashed(ink, l.pen, Qt::DashLine, Qt::FlatCap);
        painter.setPen(dashed);
        painter.drawLine(QLineF(l.normalx, 0, l.normalx, canvas.height()));
        painter.setFont(l.font);
        for (const Arc& arc : l.arcs) {
            painter.setPen(QPen(ink, l.pen, Qt::SolidLine, Qt::FlatCap));
            painter.setBrush(Qt::NoBrush);
            // drawArc takes sixteenths of a degree, so a start of 90 becomes 1440.
            painter.drawArc(arc.circle, static_cast<int>(std::lround(arc.span.startdeg * 16)),
                            static_cast<int>(std::lround(arc.span.spandeg * 16)));
            painter.setPen(QPen(ink, 1));
            painter.setBrush(card);
            painter.drawRoundedRect(arc.labelbox, 3, 3);
            painter.setPen(text);
            painter.drawText(arc.labelbox, Qt::AlignCenter, arc.label);
        }
    }
    if (!l.readoutbox.isEmpty()) {
        painter.setPen(QPen(ink, std::max(1.0, l.pen)));
        painter.setBrush(card);
        painter.drawRoundedRect(l.readoutbox, 6, 6);
        painter.setPen(text);
        painter.setFont(l.readoutfont);
        const QFontMetricsF metrics(l.readoutfont);
        const double margin = metrics.height() / 2;
        // Lines start half a margin below the box top, the padding layout gave the box.
        double y = l.readoutbox.top() + margin / 2;
        for (const QString& line : lines) {
            painter.drawText(QRectF(l.readoutbox.left() + margin, y, l.readoutbox.width(),
                                    metrics.lineSpacing()),
                             Qt::AlignLeft | Qt::AlignVCenter, line);
            y += metrics.lineSpacing();
        }
    }
    painter.restore();
}

QStringList Marks::labels() const {
    QStringList out;
    // Built from a fresh layout, so the list holds exactly the painted angle labels and is empty
    // while nothing is drawn.
    for (const Arc& arc : layout().arcs) out << arc.label;
    return out;
}

}  // namespace classroom
