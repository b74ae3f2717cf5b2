#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <array>
#include <optional>

#include "platform/qt/qtcanvas.h"
#include "platform/scene.h"

class QPainter;

namespace platform {

// The font a scene's text of that size is drawn in: the canvas's, at whole pixels.
QFont scenefont(const QFont& base, double pixels);
// A scene's items in order, antialiased, in the pixels of the picture they were made for.
void paintscene(QPainter& painter, const Scene& scene, const QFont& base);
// The cells of a coarse grid the scene paints in, merged along each row: the
// canvas repaints an overlay's area at every animation step, and a few
// rectangles cost far less to repaint than the hundreds that would follow
// its lines closely.
QRegion sceneregion(const Scene& scene, QSize size);

// A layer over the canvas. Its scene is asked for again only at a new size,
// mapping or device pixel ratio, or once the layer has changed, and is drawn
// once into an image of its own that repaints copy; printers and SVG get the
// scene itself, sharp at any scale.
class LayerOverlay final : public Overlay {
public:
    LayerOverlay(Canvas& canvas, const Layer& layer) : canvas(canvas), shown(layer) {}

    const Layer& layer() const { return shown; }
    // The layer's scene is another now.
    void changed();
    // What the layer is told of the canvas as it is now.
    View view() const;
    // The scene as last asked for.
    const Scene& scene() const { return rendering().scene; }

    QRegion area() const override;
    void paint(QPainter& painter) const override;

private:
    struct Rendered {
        std::array<double, 7> key{};
        unsigned generation = 0;
        Scene scene;
        QRegion region;
        QImage image;
    };
    const Rendered& rendering() const;

    Canvas& canvas;
    const Layer& shown;
    unsigned generation = 0;
    mutable std::optional<Rendered> rendered;
};

}  // namespace platform
