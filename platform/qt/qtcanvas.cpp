#include "platform/qt/qtcanvas.h"

#include <QPaintEvent>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "platform/clip.h"
#include "platform/raster.h"

namespace platform {

namespace {

// More than a full-screen animation at any angle leaves (some 31000 at most),
// at about 100 bytes a line.
constexpr std::size_t mostremembered = 50000;

}  // namespace

std::size_t Strokes::Hash::operator()(const Key& key) const {
    std::size_t h = 0;
    for (const std::int32_t v : key) h = h * 1000003U ^ static_cast<std::uint32_t>(v);
    return h;
}

void Strokes::add(const Stroke& stroke, const Segment& place, int devicewidth) {
    if (overflowed) return;
    // Quarter pixels: the same place reached through other sums rounds alike.
    const auto quarter = [](double v) { return static_cast<std::int32_t>(std::lround(v * 4)); };
    Key key{quarter(place.x1), quarter(place.y1), quarter(place.x2), quarter(place.y2),
            devicewidth};
    // The rasterizer draws a line the same either way round.
    if (std::tie(key[2], key[3]) < std::tie(key[0], key[1])) {
        std::swap(key[0], key[2]);
        std::swap(key[1], key[3]);
    }
    const auto [at, added] = where.try_emplace(key, entries.size());
    if (!added) {
        entries[at->second].live = false;
        at->second = entries.size();
        --live;
    }
    entries.push_back({stroke, key, true});
    ++live;
    if (live > mostremembered) {
        clear();
        overflowed = true;
    } else if (entries.size() > live + live / 2 + 1024) {
        compact();
    }
}

void Strokes::compact() {
    std::erase_if(entries, [](const Entry& e) { return !e.live; });
    for (std::size_t i = 0; i < entries.size(); ++i) where[entries[i].key] = i;
}

void Strokes::clear() {
    entries.clear();
    where.clear();
    live = 0;
    overflowed = false;
}

std::vector<Strokes::Stroke> Strokes::list() const {
    std::vector<Stroke> out;
    out.reserve(live);
    for (const Entry& e : entries) {
        if (e.live) out.push_back(e.stroke);
    }
    return out;
}

void Damage::reset(QSize pixels) {
    const int across = (pixels.width() >> shift) + 1;
    const int down = (pixels.height() >> shift) + 1;
    columns = static_cast<std::size_t>(across);
    cells.assign(columns * static_cast<std::size_t>(down), 0);
    any = false;
}

QRegion Damage::take(qreal ratio) {
    if (!any) return {};
    constexpr int tile = 1 << shift;
    std::vector<QRect> rects;
    const std::size_t rows = cells.size() / columns;
    for (std::size_t row = 0; row < rows; ++row) {
        std::uint8_t* cell = &cells[row * columns];
        for (std::size_t column = 0; column < columns;) {
            if (cell[column] == 0) {
                ++column;
                continue;
            }
            const std::size_t first = column;
            while (column < columns && cell[column] != 0) cell[column++] = 0;
            rects.emplace_back(int(first) * tile, int(row) * tile, int(column - first) * tile,
                               tile);
        }
    }
    any = false;
    QRegion region;
    if (ratio == 1) {
        // Rows of equal height, sorted, never touching sideways: as setRects wants them.
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    } else {
        for (const QRect& r : rects) {
            region +=
                QRectF(QPointF(r.topLeft()) / ratio, QSizeF(r.size()) / ratio).toAlignedRect();
        }
    }
    return region;
}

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
    const double across = scale.x2 - scale.x1;
    const double down = scale.y2 - scale.y1;
    // The larger of the two scales that would fit the world to the canvas,
    // so that the world fills it. An empty world gives infinite factors;
    // Line then drops everything.
    const double k = std::max(std::fabs(width() / across), std::fabs(height() / down));
    kx = std::copysign(k, across);
    ky = std::copysign(k, down);
    leftx = (width() - across * kx) / 2;
    topy = (height() - down * ky) / 2;
}

void Canvas::Cls() {
    strokes.clear();
    dropsent();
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

void Canvas::setpenscale(int scale) {
    penfactor = std::max(1, scale);
    if (penfactor != drawnpenfactor) requestrepaint();
}

void Canvas::line(float x1, float y1, float x2, float y2, const QColor& colour) {
    const auto piece = visible(x1, y1, x2, y2, penwidth);
    if (!piece) return;
    fitpicture();
    const QRgb pixel = colour.rgba();
    strokes.add({x1, y1, x2, y2, pixel, penwidth}, *piece, devicewidth(penwidth));
    plot(*piece, pixel, penwidth, true);
}

std::optional<Segment> Canvas::visible(float x1, float y1, float x2, float y2, int pen) const {
    // Clipped first, in double and from the end in view: ends near 1e17 would
    // otherwise put the visible piece pixels off. The margin keeps the cut end
    // of a wide line outside the picture at any slope.
    const double margin = std::max(2.0, pen * penfactor / 2.0 + 1);
    const Bounds box{-margin, -margin, width() + margin, height() + margin};
    return clipsegment({worldtopixelx(x1), worldtopixely(y1), worldtopixelx(x2), worldtopixely(y2)},
                       box);
}

int Canvas::devicewidth(int width) const {
    return std::max(1, static_cast<int>(std::lround(width * penfactor * image.devicePixelRatio())));
}

void Canvas::plot(const Segment& piece, QRgb colour, int width, bool toscreen) {
    const double ratio = image.devicePixelRatio();
    const int pen = devicewidth(width);
    const Segment s{piece.x1 * ratio, piece.y1 * ratio, piece.x2 * ratio, piece.y2 * ratio};
    if (toscreen && screen != nullptr && screen->ready(*this)) {
        sendline(s, pen, colour);
        return;
    }
    settle();  // the lines sent before come first
    if (toscreen && screen == nullptr) {
        // A new line, on a platform that repaints: only where it went.
        paint(colour, [&](const auto& set) {
            walkline(image.width(), image.height(), s.x1, s.y1, s.x2, s.y2, pen, [&](int x, int y) {
                set(x, y);
                damage.mark(x, y);
            });
        });
        requestdamagerepaint();
        return;
    }
    paint(colour, [&](const auto& set) {
        walkline(image.width(), image.height(), s.x1, s.y1, s.x2, s.y2, pen, set);
    });
    requestrepaint();
}

void Canvas::sendline(const Segment& s, int pen, QRgb colour) {
    const QPoint origin = screen->origin();
    Sent line{{}, origin, colour};
    const double longest = std::max(std::fabs(s.x2 - s.x1), std::fabs(s.y2 - s.y1));
    line.points.reserve(static_cast<std::size_t>(longest + 2) * static_cast<std::size_t>(pen));
    walkline(image.width(), image.height(), s.x1, s.y1, s.x2, s.y2, pen, [&](int x, int y) {
        line.points.push_back(
            {static_cast<std::int16_t>(x + origin.x()), static_cast<std::int16_t>(y + origin.y())});
    });
    if (line.points.empty()) return;
    screen->draw(line.points, colour);
    // A step's trail covers the front the step before drew, pixel for pixel:
    // that front need never reach the picture.
    const auto found = sentbefore.find({line.points.data(), line.points.size()});
    if (found != sentbefore.end()) found->second->superseded = true;
    sentnow.push_back(std::move(line));
    requestflush();
}

// The lines sent to the screen go into the picture a step later, unless a
// later line has covered them exactly: the picture holds the same pixels
// once settled, and a step writes half the pixels it would otherwise.
void Canvas::commit(std::vector<Sent>& lines) {
    for (const Sent& line : lines) {
        if (line.superseded) continue;
        paint(line.colour, [&](const auto& set) {
            for (const ScreenPoint p : line.points)
                set(p.x - line.origin.x(), p.y - line.origin.y());
        });
    }
    lines.clear();
}

void Canvas::settle() {
    sentbefore.clear();
    commit(previous);
    commit(sentnow);
}

void Canvas::dropsent() {
    sentbefore.clear();
    previous.clear();
    sentnow.clear();
}

void Canvas::endbatch() {
    sentbefore.clear();
    commit(previous);
    previous = std::move(sentnow);
    sentnow.clear();
    for (Sent& line : previous) {
        sentbefore.emplace(Points{line.points.data(), line.points.size()}, &line);
    }
}

bool Canvas::Points::operator==(const Points& other) const {
    return size == other.size && std::memcmp(data, other.data, size * sizeof(ScreenPoint)) == 0;
}

std::size_t Canvas::PointsHash::operator()(const Points& points) const {
    // The ends and the middle tell lines apart; equality checks the rest.
    const auto pack = [&](std::size_t i) {
        return (static_cast<std::size_t>(static_cast<std::uint16_t>(points.data[i].x)) << 16) |
               static_cast<std::uint16_t>(points.data[i].y);
    };
    if (points.size == 0) return 0;
    return points.size ^ (pack(0) * 0x9E3779B97F4A7C15ULL) ^ (pack(points.size / 2) << 7) ^
           (pack(points.size - 1) * 0xC2B2AE3D27D4EB4FULL);
}

// Gives pixels(set) a set(x, y) that puts colour into the picture, in
// whichever form the picture keeps its pixels.
template <typename Pixels>
void Canvas::paint(QRgb colour, const Pixels& pixels) {
    const auto into = [&](auto* bits, auto value) {
        const std::ptrdiff_t stride = image.bytesPerLine() / static_cast<int>(sizeof(*bits));
        pixels([&](int x, int y) { bits[y * stride + x] = value; });
    };
    if (const auto index = indexof(colour)) {
        into(reinterpret_cast<std::uint8_t*>(image.bits()), *index);
    } else {
        into(reinterpret_cast<std::uint32_t*>(image.bits()), colour);
    }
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
    settle();
    return image;
}

void Canvas::render(QPainter& painter) {
    painter.save();
    painter.setClipRect(rect(), Qt::IntersectClip);
    if (strokes.complete()) {
        painter.fillRect(rect(), back);
        for (const auto& band : bands) band->paint(painter);
        for (const Strokes::Stroke& s : strokes.list()) {
            const auto piece = visible(s.x1, s.y1, s.x2, s.y2, s.width);
            if (!piece) continue;
            painter.setPen(QPen(QColor::fromRgba(s.colour), s.width, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QLineF(piece->x1, piece->y1, piece->x2, piece->y2));
        }
    } else {
        painter.drawImage(QRectF(rect()), picture());
    }
    for (const Overlay* overlay : overlays) overlay->paint(painter);
    painter.restore();
}

void Canvas::fitpicture() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    if (!image.isNull() && image.size() == pixels && image.devicePixelRatio() == ratio &&
        drawnpenfactor == penfactor) {
        return;
    }
    settle();
    drawnpenfactor = penfactor;
    const QImage before = std::exchange(image, QImage(pixels, QImage::Format_RGB32));
    const Mapping old = pictured;
    image.setDevicePixelRatio(ratio);
    compose();
    if (!strokes.complete()) {
        // Too many lines to draw again: the old picture, stretched, in as
        // many colours as that takes, its world where the world lies now.
        image = image.convertToFormat(QImage::Format_RGB32);
        if (before.isNull()) return;
        const auto place = [&](QPointF at) {
            return QPointF(leftx + (at.x() - old.leftx) / old.kx * kx,
                           topy + (at.y() - old.topy) / old.ky * ky);
        };
        const QSizeF size = QSizeF(before.size()) / before.devicePixelRatio();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(place({0, 0}), place({size.width(), size.height()})), before);
        return;
    }
    const std::vector<Strokes::Stroke> drawn = strokes.list();
    strokes.clear();
    for (const Strokes::Stroke& s : drawn) {
        const auto piece = visible(s.x1, s.y1, s.x2, s.y2, s.width);
        if (!piece) continue;
        strokes.add(s, *piece, devicewidth(s.width));
        plot(*piece, s.colour, s.width, false);
    }
}

void Canvas::compose() {
    dropsent();
    pictured = {kx, ky, leftx, topy};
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
    damage.reset(image.size());
}

void Canvas::backgroundchanged() {
    strokes.clear();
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
            endbatch();
            screen->flush();
            // The lines under the overlay were kept off the screen: Qt shows them there.
            if (!overlayarea.isEmpty()) update(overlayarea);
        },
        Qt::QueuedConnection);
}

void Canvas::requestdamagerepaint() {
    if (damagepending) return;
    damagepending = true;
    // One region for the whole batch of lines: Qt unites every update.
    QMetaObject::invokeMethod(
        this,
        [this] {
            damagepending = false;
            const QRegion area = damage.take(image.devicePixelRatio());
            if (!repaintpending) update(area);
        },
        Qt::QueuedConnection);
}

void Canvas::addoverlay(const Overlay* shown) {
    if (std::find(overlays.begin(), overlays.end(), shown) == overlays.end()) {
        overlays.push_back(shown);
    }
    overlaychanged();
}

void Canvas::removeoverlay(const Overlay* shown) {
    std::erase(overlays, shown);
    overlaychanged();
}

void Canvas::overlaychanged() {
    QRegion area;
    for (const Overlay* overlay : overlays) area += overlay->area();
    area &= rect();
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
    settle();
    const qreal ratio = image.devicePixelRatio();
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        painter.drawImage(QPointF(r.topLeft()), image,
                          QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    }
    painter.setClipRegion(event->region());
    for (const Overlay* overlay : overlays) overlay->paint(painter);
}

void Canvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QWindow* handle = window()->windowHandle();
    if (screen == nullptr || handle == nullptr || handle == watched) return;
    if (watched != nullptr) watched->removeEventFilter(this);
    watched = handle;
    watched->installEventFilter(this);
}

bool Canvas::eventFilter(QObject* object, QEvent* event) {
    // Qt refills an exposed area from its backing store, which has never seen
    // the lines sent straight to the screen: the canvas paints it afresh from
    // its picture first, in the same pass.
    if (object == watched && event->type() == QEvent::Expose) update();
    return QWidget::eventFilter(object, event);
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitscale();
    fitpicture();
    if (!overlays.empty()) overlaychanged();
}

}  // namespace platform
