#include "platform/qt/qtcanvas.h"

#include <QPaintEvent>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/clip.h"
#include "platform/raster.h"

namespace platform {

void Band::settop(float worldy) {
    worldtop = worldy;
    canvas.backgroundchanged();
}

void Band::paint(QPainter& painter) const {
    QRect r = place;
    if (worldtop) {
        const double top = canvas.worldtopixely(*worldtop);
        if (!std::isfinite(top)) return;
        // Far beyond the canvas either way it looks the same; keep it in int range.
        constexpr double limit = 1 << 24;
        r.moveTop(static_cast<int>(std::lround(std::clamp(top, -limit, limit))));
    }
    // On to the edges, its own outline just beyond them.
    r.setRight(std::max(r.right(), canvas.width()));
    r.setBottom(std::max(r.bottom(), canvas.height()));
    if (r.width() <= 0 || r.height() <= 0) return;
    painter.fillRect(r, qcolour(fill));
    painter.setPen(QPen(canvas.palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // An aliased 1-px outline of QRect(x, y, w - 1, h - 1) covers exactly w x h pixels.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

Canvas::Canvas(QWidget* parent) : QWidget(parent), screen(X11Lines::connect()) {
    setObjectName(QStringLiteral("canvas"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitscale();
}

void Canvas::Scale(float x1, float y1, float x2, float y2) {
    world = World{x1, y1, x2, y2};
    fitscale();
    backgroundchanged();
}

void Canvas::fitscale() {
    scale = world.value_or(World{0, 0, double(width()), double(height())});
    // An empty world gives infinite factors; Line then drops everything.
    kx = width() / (scale.x2 - scale.x1);
    ky = height() / (scale.y2 - scale.y1);
}

void Canvas::Cls() {
    fitpicture();
    // Into the picture's own memory when it has some: a fresh buffer would
    // cost the system its pages again at every clear.
    if (image.isDetached() && image.format() == background.format() &&
        image.size() == background.size()) {
        std::memcpy(image.bits(), background.constBits(), background.sizeInBytes());
        image.setColorTable(background.colorTable());
    } else {
        image = background;
    }
    requestrepaint();
}

void Canvas::Line(float x1, float y1, float x2, float y2) {
    line(x1, y1, x2, y2, palette().color(QPalette::ButtonText));
}

void Canvas::Line(float x1, float y1, float x2, float y2, Colour colour) {
    line(x1, y1, x2, y2, qcolour(colour));
}

void Canvas::DrawWidth(int width) {
    penwidth = std::max(1, width);
}

void Canvas::line(float x1, float y1, float x2, float y2, const QColor& colour) {
    // Clipped first, in double and from the end in view: ends near 1e17 would
    // otherwise put the visible piece pixels off. The margin keeps the cut end
    // of a wide line outside the picture at any slope.
    const double margin = std::max(2.0, penwidth / 2.0 + 1);
    const Box box{-margin, -margin, width() + margin, height() + margin};
    const auto piece = clipsegment(
        {worldtopixelx(x1), worldtopixely(y1), worldtopixelx(x2), worldtopixely(y2)}, box);
    if (!piece) return;
    fitpicture();
    const double ratio = image.devicePixelRatio();
    const int width = std::max(1, static_cast<int>(std::lround(penwidth * ratio)));
    const Segment s{piece->x1 * ratio, piece->y1 * ratio, piece->x2 * ratio, piece->y2 * ratio};
    const QRgb pixel = colour.rgba();
    if (const auto index = indexof(pixel)) {
        plotline(s, width, reinterpret_cast<std::uint8_t*>(image.bits()), *index, pixel);
    } else {
        plotline(s, width, reinterpret_cast<std::uint32_t*>(image.bits()), pixel, pixel);
    }
}

// Our own aliased lines straight into the picture: QPainter's raster engine
// takes some 50 us for a slanted line across the window, and most are slanted.
template <typename Pixel>
void Canvas::plotline(const Segment& s, int width, Pixel* bits, Pixel value, QRgb colour) {
    const std::ptrdiff_t stride = image.bytesPerLine() / static_cast<int>(sizeof(Pixel));
    const auto set = [&](int x, int y) { bits[y * stride + x] = value; };
    if (screen == nullptr || !screen->ready(*this)) {
        walkline(image.width(), image.height(), s.x1, s.y1, s.x2, s.y2, width, set);
        requestrepaint();
        return;
    }
    const QPoint origin = screen->origin();
    points.clear();
    walkline(image.width(), image.height(), s.x1, s.y1, s.x2, s.y2, width, [&](int x, int y) {
        set(x, y);
        points.push_back(
            {static_cast<std::int16_t>(x + origin.x()), static_cast<std::int16_t>(y + origin.y())});
    });
    if (points.empty()) return;
    screen->draw(points, colour);
    requestflush();
}

std::optional<std::uint8_t> Canvas::indexof(QRgb colour) {
    if (image.format() != QImage::Format_Indexed8) return std::nullopt;
    const QList<QRgb> table = image.colorTable();
    const auto found = std::find(table.begin(), table.end(), colour);
    if (found != table.end()) return static_cast<std::uint8_t>(found - table.begin());
    if (table.size() < 256) {
        image.setColorCount(static_cast<int>(table.size()) + 1);
        image.setColor(static_cast<int>(table.size()), colour);
        return static_cast<std::uint8_t>(table.size());
    }
    // A 257th colour: the picture takes 32 bits a pixel from now on.
    image = image.convertToFormat(QImage::Format_RGB32);
    return std::nullopt;
}

const QImage& Canvas::picture() {
    fitpicture();
    return image;
}

void Canvas::fitpicture() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    if (!image.isNull() && image.size() == pixels && image.devicePixelRatio() == ratio) return;
    image = QImage(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    compose();
}

void Canvas::compose() {
    if (image.isNull()) return;  // composed when first needed
    // Kept for Cls, which then costs a copy, not a repaint of the band.
    QImage full(image.size(), QImage::Format_RGB32);
    full.setDevicePixelRatio(image.devicePixelRatio());
    full.fill(back);
    QPainter painter(&full);
    QList<QRgb> colours{back.rgba(), palette().color(QPalette::WindowText).rgba()};
    for (const auto& band : bands) {
        band->paint(painter);
        colours.append(band->colour());
    }
    painter.end();
    // Where lines go straight to the screen, the picture is only read back
    // on a repaint, and a byte a pixel keeps the lines' rows in the cache.
    background = screen != nullptr ? full.convertToFormat(QImage::Format_Indexed8, colours,
                                                          Qt::ThresholdDither | Qt::AvoidDither)
                                   : full;
    image = background;
}

void Canvas::backgroundchanged() {
    compose();
    requestrepaint();
}

void Canvas::requestrepaint() {
    if (repaintpending) return;
    repaintpending = true;
    update();
}

void Canvas::requestflush() {
    if (flushpending) return;
    flushpending = true;
    // Once the batch of lines is done, the server gets it in one go.
    QMetaObject::invokeMethod(
        this,
        [this] {
            flushpending = false;
            screen->flush();
            // The lines under the overlay were kept off the screen: Qt shows them there.
            if (!overlayarea.isEmpty()) update(overlayarea);
        },
        Qt::QueuedConnection);
}

void Canvas::setoverlay(const Overlay* shown) {
    overlay = shown;
    overlaychanged();
}

void Canvas::overlaychanged() {
    const QRegion area = overlay != nullptr ? overlay->area() & rect() : QRegion();
    update(overlayarea | area);
    overlayarea = area;
    if (screen != nullptr) {
        const qreal ratio = devicePixelRatioF();
        screen->exclude(QTransform::fromScale(ratio, ratio).map(area));
    }
}

void Canvas::setbackcolor(Colour colour) {
    back = qcolour(colour);
    backgroundchanged();
}

Band& Canvas::addband(const ShapeSettings& settings, const TwipScale& twips) {
    bands.push_back(std::make_unique<Band>(*this, twips.rect(settings.place), settings.fill));
    backgroundchanged();
    return *bands.back();
}

void Canvas::paintEvent(QPaintEvent* event) {
    repaintpending = false;
    fitpicture();
    const qreal ratio = image.devicePixelRatio();
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        painter.drawImage(QPointF(r.topLeft()), image,
                          QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    }
    if (overlay != nullptr) {
        painter.setClipRegion(event->region());
        overlay->paint(painter);
    }
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitscale();
    fitpicture();
    if (overlay != nullptr) overlaychanged();
}

}  // namespace platform
