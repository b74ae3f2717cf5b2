/*
 * Draws line pixels straight into the canvas's X window through XCB instead of repainting through
 * Qt. ready must come first: when the top-level window changes it drops the old graphics context,
 * reads the window's visual to learn how colours map to pixels, and makes a new one, then records
 * the canvas's corner and sets the clip. A region given to exclude takes effect only at the next
 * ready, and flush sends what draw queued.
 */
#include "platform/qt/qtx11lines.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

namespace {

// draw reinterprets a span of ScreenPoint as an array of xcb_point_t, so the two must match in
// size.
static_assert(sizeof(ScreenPoint) == sizeof(xcb_point_t));

// How a colour becomes an X pixel value on one visual.
struct Channels {
    std::uint32_t red = 0, green = 0, blue = 0;

    std::uint32_t pixel(QRgb colour) const {
        return place(qRed(colour), red) | place(qGreen(colour), green) | place(qBlue(colour), blue);
    }
    // Keeps the top bits of an 8-bit channel that fit the mask: for mask 0xF800 (5 bits, shift
    // 11), value 200 becomes 200 >> 3 = 25, then 25 << 11.
    static std::uint32_t place(int value, std::uint32_t mask) {
        const int bits = std::popcount(mask);
        const int shift = std::countr_zero(mask);
        return ((static_cast<std::uint32_t>(value) >> (8 - bits)) << shift) & mask;
    }
};

// Scans every screen, depth and visual type for the window's visual; only a true-colour visual
// with at most 8 bits per channel gives masks, since place shifts right by 8 minus the bit count.
std::optional<Channels> channelsof(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    if (attributes == nullptr) return std::nullopt;
    const xcb_visualid_t visual = attributes->visual;
    free(attributes);  // NOLINT(cppcoreguidelines-no-malloc): xcb allocates with malloc
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
         xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth)) {
            for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem;
                 xcb_visualtype_next(&type)) {
                if (type.data->visual_id != visual) continue;
                const auto& v = *type.data;
                const bool eightbit = std::popcount(v.red_mask) <= 8 &&
                                      std::popcount(v.green_mask) <= 8 &&
                                      std::popcount(v.blue_mask) <= 8;
                if (v._class != XCB_VISUAL_CLASS_TRUE_COLOR || !eightbit) return std::nullopt;
                return Channels{v.red_mask, v.green_mask, v.blue_mask};
            }
        }
    }
    return std::nullopt;
}

class XcbLines final : public X11Lines {
public:
    explicit XcbLines(xcb_connection_t* connection) : connection(connection) {}
    ~XcbLines() override { forget(); }
    XcbLines(const XcbLines&) = delete;
    XcbLines& operator=(const XcbLines&) = delete;

    bool ready(const QWidget& canvas) override;
    QPoint origin() const override { return corner; }
    void exclude(const QRegion& area) override;
    void draw(std::span<const ScreenPoint> points, QRgb colour) override;
    void flush() override { xcb_flush(connection); }

private:
    void forget();
    void applyclip(QSize canvas);

    xcb_connection_t* connection;
    xcb_window_t window = XCB_NONE;
    xcb_gcontext_t gc = XCB_NONE;
    std::optional<Channels> channels;
    // The GC's foreground as last set, so draw changes it only when a colour's pixel differs;
    // empty after forget.
    std::optional<std::uint32_t> foreground;
    QPoint corner;
    QRegion excluded;
    bool clipped = false;  // the GC's clip as last set: corner, size and exclusion
    QRect clippedcanvas;
    QRegion clippedexcluded;
};

// Clears everything tied to the old window, so the next ready rebuilds channels, foreground and
// clip from nothing.
void XcbLines::forget() {
    if (gc != XCB_NONE) xcb_free_gc(connection, gc);
    gc = XCB_NONE;
    window = XCB_NONE;
    clipped = false;
    channels.reset();
    foreground.reset();
}

bool XcbLines::ready(const QWidget& canvas) {
    const QWidget* top = canvas.window();
    const QWindow* handle = top->windowHandle();
    if (!canvas.isVisible() || handle == nullptr || !handle->isExposed()) return false;
    // At a fractional scale Qt's own rounding decides where the canvas lands.
    const qreal ratio = canvas.devicePixelRatioF();
    if (ratio != std::round(ratio)) return false;
    const auto id = static_cast<xcb_window_t>(handle->winId());
    // A different window id gets its visual read and a fresh GC; a window without usable channels
    // gets no GC, and ready keeps returning false for it.
    if (id != window) {
        forget();
        window = id;
        channels = channelsof(connection, window);
        if (channels) {
            gc = xcb_generate_id(connection);
            const std::uint32_t values[] = {0};  // no exposure events from a GC we only fill with
            xcb_create_gc(connection, gc, window, XCB_GC_GRAPHICS_EXPOSURES, values);
        }
    }
    // The ratio is whole by now, so the cast to int loses nothing.
    corner = canvas.mapTo(top, QPoint(0, 0)) * static_cast<int>(ratio);
    // Points are 16-bit.
    const QRect reach = QRect(corner, canvas.size() * static_cast<int>(ratio));
    // Clip rectangles are 16-bit too, so a canvas reaching past 32767 is refused rather than
    // wrapped.
    if (reach.right() > INT16_MAX || reach.bottom() > INT16_MAX) return false;
    if (!channels) return false;
    // Only reached with channels, hence with a GC; the clip is resent only when corner, size or
    // exclusion changed.
    applyclip(reach.size());
    return true;
}

void XcbLines::exclude(const QRegion& area) {
    excluded = area;
}

void XcbLines::applyclip(QSize canvas) {
    const QRect area(corner, canvas);
    if (clipped && clippedcanvas == area && clippedexcluded == excluded) return;
    clipped = true;
    clippedcanvas = area;
    clippedexcluded = excluded;
    // With nothing excluded the clip is dropped entirely, so lines may land anywhere in the
    // window.
    if (excluded.isEmpty()) {
        const std::uint32_t none = XCB_NONE;
        xcb_change_gc(connection, gc, XCB_GC_CLIP_MASK, &none);
        return;
    }
    // The exclusion is in canvas pixels, so it is moved to the canvas's corner before being cut
    // from the canvas's rectangle in the window.
    const QRegion allowed = QRegion(area) - excluded.translated(corner);
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& r : allowed) {
        rectangles.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                              static_cast<std::uint16_t>(r.width()),
                              static_cast<std::uint16_t>(r.height())});
    }
    xcb_set_clip_rectangles(connection, XCB_CLIP_ORDERING_UNSORTED, gc, 0, 0,
                            static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
}

void XcbLines::draw(std::span<const ScreenPoint> points, QRgb colour) {
    const std::uint32_t pixel = channels->pixel(colour);
    if (foreground != pixel) {
        xcb_change_gc(connection, gc, XCB_GC_FOREGROUND, &pixel);
        foreground = pixel;
    }
    // Requests have a size limit; a line of a wide pen may need several.
    constexpr std::size_t most = 16000;
    // Splits the points into requests of at most 16000: 40000 points go as 16000, 16000 and 8000.
    for (std::size_t from = 0; from < points.size(); from += most) {
        const auto part = points.subspan(from, std::min(most, points.size() - from));
        xcb_poly_point(connection, XCB_COORD_MODE_ORIGIN, window, gc,
                       static_cast<std::uint32_t>(part.size()),
                       reinterpret_cast<const xcb_point_t*>(part.data()));
    }
}

}  // namespace

// qGuiApp is null before a QGuiApplication exists, and the X11 native interface is null on any
// other platform.
std::unique_ptr<X11Lines> X11Lines::connect() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
    return std::make_unique<XcbLines>(x11->connection());
}

}  // namespace platform
