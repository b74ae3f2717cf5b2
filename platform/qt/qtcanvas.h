#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>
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

// The drawing area of a DrawingWindow (objectName "canvas"). It keeps what it
// shows in a picture of its own: the back colour, the bands and the lines
// drawn since the last Cls. Repaints come from that picture, so covering the
// window never loses a drawing; on X11 new lines also go straight to the
// screen, sparing the repaint of the whole canvas at every step.
class Canvas final : public QWidget, public Surface {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void DrawWidth(int width) override;

    void setbackcolor(Colour colour);
    Band& addband(const ShapeSettings& settings, const TwipScale& twips);
    // The back colour or a band has changed: the picture starts afresh.
    void backgroundchanged();

    // The lines, band and back colour: canvas size times devicePixelRatioF.
    // An overlay is not in it; grab() shows both.
    const QImage& picture();

    // At most one overlay; nullptr removes it. The canvas does not own it.
    void setoverlay(const Overlay* shown);
    // The overlay's look or area has changed.
    void overlaychanged();

    double worldtopixelx(double x) const { return (x - scale.x1) * kx; }
    double worldtopixely(double y) const { return (y - scale.y1) * ky; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void line(float x1, float y1, float x2, float y2, const QColor& colour);
    template <typename Pixel>
    void plotline(const Segment& s, int width, Pixel* bits, Pixel value, QRgb colour);
    // The picture's byte for a colour while it keeps a table of them.
    std::optional<std::uint8_t> indexof(QRgb colour);
    void fitscale();
    void fitpicture();
    void compose();
    void requestrepaint();
    void requestflush();

    struct World {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    std::optional<World> world;  // pixels until Scale is called
    World scale;
    double kx = 1;
    double ky = 1;

    QColor back = Qt::white;
    int penwidth = 1;
    std::vector<std::unique_ptr<Band>> bands;
    bool repaintpending = false;
    bool flushpending = false;

    QImage image;       // a byte a pixel through a colour table on X, else 32 bits
    QImage background;  // the same without the lines
    std::unique_ptr<X11Lines> screen;
    std::vector<ScreenPoint> points;  // one line's, reused
    const Overlay* overlay = nullptr;
    QRegion overlayarea;  // as last painted
};

}  // namespace platform
