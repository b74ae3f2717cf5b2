#include "platform/qt/qtcanvas.h"

#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/clip.h"
#include "platform/raster.h"

namespace platform {

void Band::settop(float worldy) {
    worldtop = worldy;
    canvas.requestrepaint();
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
    if (r.width() <= 0 || r.height() <= 0) return;
    painter.fillRect(r, qcolour(fill));
    painter.setPen(QPen(canvas.palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // An aliased 1-px outline of QRect(x, y, w - 1, h - 1) covers exactly w x h pixels.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("canvas"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitscale();
}

void Canvas::Scale(float x1, float y1, float x2, float y2) {
    world = World{x1, y1, x2, y2};
    fitscale();
}

void Canvas::fitscale() {
    scale = world.value_or(World{0, 0, double(width()), double(height())});
    // An empty world gives infinite factors; Line then drops everything.
    kx = width() / (scale.x2 - scale.x1);
    ky = height() / (scale.y2 - scale.y1);
}

void Canvas::Cls() {
    image.fill(Qt::transparent);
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
    // Our own aliased lines straight into the picture: QPainter's raster engine
    // takes some 50 us for a slanted line across the window, and most are slanted.
    const double ratio = image.devicePixelRatio();
    const Pixels pixels{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                        image.height(), image.bytesPerLine() / 4};
    rasterline(pixels, piece->x1 * ratio, piece->y1 * ratio, piece->x2 * ratio, piece->y2 * ratio,
               colour.rgba(), std::max(1, static_cast<int>(std::lround(penwidth * ratio))));
    requestrepaint();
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
    image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
}

void Canvas::requestrepaint() {
    if (repaintpending) return;
    repaintpending = true;
    update();
}

void Canvas::setbackcolor(Colour colour) {
    back = qcolour(colour);
    requestrepaint();
}

Band& Canvas::addband(const ShapeSettings& settings, const TwipScale& twips) {
    bands.push_back(std::make_unique<Band>(*this, twips.rect(settings.place), settings.fill));
    requestrepaint();
    return *bands.back();
}

void Canvas::paintEvent(QPaintEvent* /*event*/) {
    repaintpending = false;
    fitpicture();
    QPainter p(this);
    p.fillRect(rect(), back);
    for (const auto& band : bands) band->paint(p);
    p.drawImage(QPointF(0, 0), image);
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitpicture();
    fitscale();
}

}  // namespace platform
