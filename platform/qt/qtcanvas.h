#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/clip.h"
#include "platform/controls.h"
#include "platform/qt/qtcommon.h"
#include "platform/qt/qtx11lines.h"
#include "platform/surface.h"

namespace platform {

class Canvas;

// A band whose left edge is physical and whose top follows the world scale.
// It reaches at least to the canvas's right and bottom edges, however large
// the canvas is, so the lower medium always fills the picture below its top.
class Band final : public Shape {
public:
    Band(Canvas& canvas, QRect place, Colour fill) : canvas(canvas), place(place), fill(fill) {}
    void settop(float worldy) override;
    void paint(QPainter& painter) const;
    QRgb colour() const { return qcolour(fill).rgba(); }

private:
    Canvas& canvas;
    QRect place;  // top in pixels until settop
    Colour fill;
    std::optional<float> worldtop;
};

// Something shown over the canvas's picture and never drawn into it: Cls
// leaves it alone and the drawing surface never sees it. Lines drawn under
// it show through where it leaves them visible.
class Overlay {
public:
    virtual ~Overlay() = default;
    // Where it may paint, in canvas pixels.
    virtual QRegion area() const = 0;
    virtual void paint(QPainter& painter) const = 0;
};

// The lines a picture holds since its last Cls, each place once and in the
// order last drawn, so the picture can be drawn again at another size. A
// step's trail lies exactly on the front it follows and later fronts pass
// where earlier ones did, so an animation keeps the list short; past a
// limit it is given up until the next Cls.
class Strokes {
public:
    struct Stroke {
        float x1, y1, x2, y2;  // world
        QRgb colour;
        int width;
    };
    // place: the line as it lands on the picture now, which tells lines
    // that cover the same pixels.
    void add(const Stroke& stroke, const Segment& place, int devicewidth);
    void clear();
    bool complete() const { return !overflowed; }
    // Oldest first.
    std::vector<Stroke> list() const;

private:
    using Key = std::array<std::int32_t, 5>;
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Stroke stroke;
        Key key;
        bool live;  // false once drawn again later
    };
    void compact();

    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t, Hash> where;
    std::size_t live = 0;
    bool overflowed = false;
};

// The tiles of the picture that new lines crossed since they were last
// taken: what a repaint must cover where lines cannot go straight to the
// screen. A compositor takes the many rectangles at little cost (Wayland), and
// they cover a fraction of the canvas.
class Damage {
public:
    // A picture of that many pixels, nothing crossed yet.
    void reset(QSize pixels);
    void mark(int x, int y) {
        cells[static_cast<std::size_t>(y >> shift) * columns + (x >> shift)] = 1;
        any = true;
    }
    // The tiles crossed, in the canvas's coordinates at that device pixel
    // ratio; none are crossed afterwards.
    QRegion take(qreal ratio);

private:
    static constexpr int shift = 4;  // 16-pixel tiles
    std::size_t columns = 0;
    std::vector<std::uint8_t> cells;
    bool any = false;
};

// The drawing area of a DrawingWindow (objectName "canvas"). It keeps what it
// shows in a picture of its own: the back colour, the bands and the lines
// drawn since the last Cls. Repaints come from that picture, so covering the
// window never loses a drawing; on X11 new lines also go straight to the
// screen, sparing the repaint of the whole canvas at every step. At a new
// size the lines are drawn again, crisp, at the new scale; a picture with too
// many to keep is stretched instead.
class Canvas final : public QWidget, public Surface {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void DrawWidth(int width) override;

    // The height of the screen the program draws for, in pixels: what the
    // layers size their words by. 0 for the picture's own.
    void setscreenheight(double pixels) { screenlines = pixels; }
    double screenheight() const { return screenlines; }

    // Every pen, DrawWidth's included, that many times wider: thick lines on
    // a projector. The lines drawn so far are drawn again at the new width.
    void setpenscale(int scale);
    int penscale() const { return penfactor; }

    void setbackcolor(Colour colour);
    Band& addband(const ShapeSettings& settings, const TwipScale& twips);
    // The back colour or a band has changed: the picture starts afresh.
    void backgroundchanged();

    // The lines, band and back colour: canvas size times devicePixelRatioF.
    // An overlay is not in it; grab() shows both.
    const QImage& picture();
    // What grab() shows, painted again through painter in canvas pixels with
    // every line a line: sharp on paper and in SVG at any scale. A picture
    // with more lines than it keeps is painted stretched instead.
    void render(QPainter& painter);

    // Overlays paint in the order added. The canvas does not own them.
    void addoverlay(const Overlay* shown);
    void removeoverlay(const Overlay* shown);
    // An overlay's look or area has changed.
    void overlaychanged();

    // One scale across and down, so that angles stay true: the world's middle
    // lies at the canvas's middle and the world covers the whole canvas; on a
    // canvas of another shape than the world's, two of its edges lie beyond.
    double worldtopixelx(double x) const { return leftx + (x - scale.x1) * kx; }
    double worldtopixely(double y) const { return topy + (y - scale.y1) * ky; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void line(float x1, float y1, float x2, float y2, const QColor& colour);
    std::optional<Segment> visible(float x1, float y1, float x2, float y2, int pen) const;
    int devicewidth(int width) const;
    void plot(const Segment& piece, QRgb colour, int width, bool toscreen);
    void sendline(const Segment& s, int pen, QRgb colour);
    template <typename Pixels>
    void paint(QRgb colour, const Pixels& pixels);
    // The picture's byte for a colour while it keeps a table of them.
    std::optional<std::uint8_t> indexof(QRgb colour);
    void fitscale();
    void fitpicture();
    void compose();
    void requestrepaint();
    void requestflush();
    void requestdamagerepaint();

    // A line sent straight to the screen, on its way into the picture.
    struct Sent {
        std::vector<ScreenPoint> points;  // in window coordinates, as sent
        QPoint origin;                    // the canvas's corner in the window then
        QRgb colour = 0;
        bool superseded = false;  // a later line covered it exactly
    };
    struct Points {
        const ScreenPoint* data;
        std::size_t size;
        bool operator==(const Points& other) const;
    };
    struct PointsHash {
        std::size_t operator()(const Points& points) const;
    };
    void commit(std::vector<Sent>& lines);
    // Puts every line sent so far into the picture.
    void settle();
    // Drops the lines sent but not yet in the picture: it starts afresh.
    void dropsent();
    // A batch of drawing is over: the batch before goes into the picture.
    void endbatch();

    struct World {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    std::optional<World> world;  // pixels until Scale is called
    World scale;
    double kx = 1;
    double ky = 1;
    double leftx = 0;  // where the world's x1 and y1 lie on the canvas
    double topy = 0;
    // The mapping the picture was drawn at, for a picture that is stretched.
    struct Mapping {
        double kx, ky, leftx, topy;
    };
    Mapping pictured{1, 1, 0, 0};

    QColor back = Qt::white;
    int penwidth = 1;
    int penfactor = 1;
    double screenlines = 0;
    int drawnpenfactor = 1;  // the one the picture's lines have
    std::vector<std::unique_ptr<Band>> bands;
    bool repaintpending = false;
    bool flushpending = false;
    bool damagepending = false;

    QImage image;       // a byte a pixel through a colour table on X, else 32 bits
    QImage background;  // the same without the lines
    Strokes strokes;
    Damage damage;  // of the picture, where no line goes to the screen
    std::unique_ptr<X11Lines> screen;
    std::vector<Sent> sentnow;                                 // in this batch
    std::vector<Sent> previous;                                // in the batch before
    std::unordered_map<Points, Sent*, PointsHash> sentbefore;  // previous, by their pixels
    std::vector<const Overlay*> overlays;
    QRegion overlayarea;        // as last painted, all of them
    QPointer<QWindow> watched;  // the window whose exposures repaint the canvas
};

}  // namespace platform
