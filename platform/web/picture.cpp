/*
 * Draws lines into a buffer of device pixels for the page, mapping world units to CSS pixels and
 * CSS pixels to device pixels by the ratio. Each line is clipped, written into image, and
 * remembered by its clipped ends, colour and width, so resize can draw the live ones again at the
 * new scale. blank holds the back colour and band; Cls copies it into image, and background
 * rebuilds it and forgets every line. Each change widens dirty until takechanged hands it out and
 * resets it.
 */
#include "platform/web/picture.h"

#include <algorithm>
#include <cmath>

#include "platform/raster.h"

namespace web {

namespace {

// More than a full-screen animation at any angle leaves.
constexpr std::size_t mostremembered = 50000;

// Fills the top byte of the pixel word whatever the colour held there, so no drawn pixel is
// transparent.
constexpr std::uint32_t opaque(platform::Colour colour) {
    return colour | 0xFF000000U;
}

// Quarter CSS pixels: 10.13 gives 40.52, rounded to 41; the clamp keeps the product well inside
// llround's range.
std::int64_t fixed(double pixels) {
    // Far beyond the picture a line's place no longer matters to a quarter pixel.
    constexpr double limit = 1e12;
    return std::llround(std::clamp(pixels, -limit, limit) * 4);
}

}  // namespace

// Folds the six values in order, so the same numbers in another order give another hash.
std::size_t Picture::Hash::operator()(const Key& key) const {
    std::size_t h = 0;
    for (const std::int64_t v : key) h = h * 1000003U ^ static_cast<std::size_t>(v);
    return h;
}

// Through background this forgets every line drawn so far.
void Picture::Scale(float x1, float y1, float x2, float y2) {
    world = World{x1, y1, x2, y2};
    fitscale();
    background();
}

// Example: a picture of 800 by 400 CSS pixels and a world of 0..100 both ways give k = max(8, 4) =
// 8, leftx 0 and topy (400 - 800) / 2 = -200, so the world spills past the top and bottom. A world
// with y1 above y2 makes ky negative.
void Picture::fitscale() {
    const double logicalwidth = columns / ratio;
    const double logicalheight = rows / ratio;
    scale = world.value_or(World{0, 0, logicalwidth, logicalheight});
    const double across = scale.x2 - scale.x1;
    const double down = scale.y2 - scale.y1;
    // As the desktop's canvas: the larger of the two scales, so the world
    // fills the picture, centred. An empty world gives infinite factors and
    // Line then drops everything.
    const double k = std::max(std::fabs(logicalwidth / across), std::fabs(logicalheight / down));
    kx = std::copysign(k, across);
    ky = std::copysign(k, down);
    leftx = (logicalwidth - across * kx) / 2;
    topy = (logicalheight - down * ky) / 2;
}

// image is reset from blank, not rebuilt, so the band stays.
void Picture::Cls() {
    forget();
    image = blank;
    changed({0, 0, columns, rows});
}

void Picture::Line(float x1, float y1, float x2, float y2) {
    line(x1, y1, x2, y2, fore);
}

void Picture::Line(float x1, float y1, float x2, float y2, platform::Colour colour) {
    line(x1, y1, x2, y2, colour);
}

// Widths below 1 become 1; only later lines use it.
void Picture::DrawWidth(int width) {
    penwidth = std::max(1, width);
}

// Each of these setters rebuilds the background, which also clears the lines.
void Picture::setbackcolor(platform::Colour colour) {
    back = colour;
    background();
}

void Picture::setbandfill(platform::Colour colour) {
    bandfill = colour;
    background();
}

void Picture::setbandtop(float worldy) {
    bandtop = worldy;
    background();
}

// A repeated size and ratio returns early, keeping the picture and its lines.
void Picture::resize(int width, int height, double deviceratio) {
    const int w = std::max(0, width);
    const int h = std::max(0, height);
    const double r = deviceratio > 0 && std::isfinite(deviceratio) ? deviceratio : 1;
    if (w == columns && h == rows && r == ratio) return;
    columns = w;
    rows = h;
    ratio = r;
    fitscale();
    // Taken before background, because background forgets the strokes.
    const std::vector<Entry> drawn = std::move(strokes);
    const bool complete = !overflowed;
    background();
    if (!complete) return;  // too many to draw again: the picture starts afresh
    // Drawn again in stored order and remembered afresh, so the order last drawn survives.
    for (const Entry& entry : drawn) {
        if (!entry.live) continue;
        if (const auto piece = visible(entry.stroke)) {
            remember(entry.stroke, *piece);
            plot(*piece, entry.stroke.colour, entry.stroke.width);
        }
    }
}

const std::uint8_t* Picture::pixels() const {
    return reinterpret_cast<const std::uint8_t*>(image.data());
}

Area Picture::takechanged() {
    return std::exchange(dirty, Area{});
}

void Picture::line(float x1, float y1, float x2, float y2, platform::Colour colour) {
    const Stroke stroke{x1, y1, x2, y2, colour, penwidth};
    const auto piece = visible(stroke);
    if (!piece) return;
    remember(stroke, *piece);
    plot(*piece, colour, penwidth);
}

// Margin example: width 10 gives 6 CSS pixels, width 1 gives the floor of 2.
std::optional<platform::Segment> Picture::visible(const Stroke& s) const {
    // Clipped in double from the end in view; the margin keeps the cut end of
    // a wide line outside the picture at any slope.
    const double margin = std::max(2.0, s.width / 2.0 + 1);
    const platform::Bounds box{-margin, -margin, columns / ratio + margin, rows / ratio + margin};
    return platform::clipsegment(
        {worldtopixelx(s.x1), worldtopixely(s.y1), worldtopixelx(s.x2), worldtopixely(s.y2)}, box);
}

// Width 1 at ratio 1.5 gives lround(1.5) = 2 device pixels.
int Picture::devicewidth(int width) const {
    return std::max(1, static_cast<int>(std::lround(width * ratio)));
}

void Picture::plot(const platform::Segment& piece, platform::Colour colour, int width) {
    const std::uint32_t pixel = opaque(colour);
    std::uint32_t* const data = image.data();
    const double x1 = piece.x1 * ratio;
    const double y1 = piece.y1 * ratio;
    const double x2 = piece.x2 * ratio;
    const double y2 = piece.y2 * ratio;
    const int pen = devicewidth(width);
    // Every frame of the animation draws thousands of pixels: no more work per
    // pixel than writing it, the changed box found once for the line.
    platform::walkline(columns, rows, x1, y1, x2, y2, pen, [&](int x, int y) {
        data[static_cast<std::size_t>(y) * columns + x] = pixel;
    });
    const platform::PixelBox box = platform::linebox(columns, rows, x1, y1, x2, y2, pen);
    changed({box.left, box.top, box.right, box.bottom});
}

// The key uses the clipped piece, so the same line at the same scale finds its earlier entry.
void Picture::remember(const Stroke& stroke, const platform::Segment& piece) {
    if (overflowed) return;
    // A step's trail lies exactly on the front it follows: a place drawn
    // again keeps only its last line.
    const Key key{fixed(piece.x1),
                  fixed(piece.y1),
                  fixed(piece.x2),
                  fixed(piece.y2),
                  static_cast<std::int64_t>(stroke.colour),
                  stroke.width};
    const auto found = where.find(key);
    if (found != where.end()) {
        strokes[found->second].live = false;
        --live;
    }
    where[key] = strokes.size();
    strokes.push_back({stroke, key, true});
    ++live;
    // Dead entries are dropped and indices rebuilt once they outnumber the live by over 1024: with
    // 3000 live, at 7025 entries.
    if (strokes.size() > 2 * live + 1024) {
        std::vector<Entry> kept;
        kept.reserve(live);
        where.clear();
        for (Entry& entry : strokes) {
            if (!entry.live) continue;
            where[entry.key] = kept.size();
            kept.push_back(entry);
        }
        strokes = std::move(kept);
    }
    // Past the limit nothing is kept, and overflowed stops remembering until the next forget, so
    // resize starts afresh.
    if (live > mostremembered) {
        forget();
        overflowed = true;
    }
}

void Picture::forget() {
    strokes.clear();
    where.clear();
    live = 0;
    overflowed = false;
}

// The band's top is rounded to a whole CSS pixel, after a clamp keeps lround in range, then scaled
// to device rows. Example: top 100.4 at ratio 2 gives row 200, with rows 200 and 201 in the fore
// colour as its outline. A top above the picture gets no outline and fills from row 0.
void Picture::background() {
    forget();
    blank.assign(static_cast<std::size_t>(columns) * rows, opaque(back));
    if (bandfill && bandtop) {
        const double top = worldtopixely(*bandtop);
        if (std::isfinite(top)) {
            constexpr double limit = 1 << 24;
            const double logicaltop =
                static_cast<double>(std::lround(std::clamp(top, -limit, limit)));
            const int first = static_cast<int>(std::clamp(logicaltop * ratio, 0.0, double(rows)));
            const int outline = std::min(rows, first + devicewidth(1));
            const auto row = [&](int y) {
                return blank.begin() + static_cast<std::ptrdiff_t>(y) * columns;
            };
            if (logicaltop * ratio >= 0) {
                std::fill(row(first), row(outline), opaque(fore));
                std::fill(row(outline), row(rows), opaque(*bandfill));
            } else {
                std::fill(row(first), row(rows), opaque(*bandfill));
            }
        }
    }
    image = blank;
    changed({0, 0, columns, rows});
}

// Empty areas are ignored; otherwise the union of both boxes is kept.
void Picture::changed(const Area& area) {
    if (area.empty()) return;
    if (dirty.empty()) {
        dirty = area;
        return;
    }
    dirty = {std::min(dirty.left, area.left), std::min(dirty.top, area.top),
             std::max(dirty.right, area.right), std::max(dirty.bottom, area.bottom)};
}

}  // namespace web
