#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "huygens/arrows.h"
#include "huygens/construction.h"
#include "platform/qt/qtcanvas.h"

namespace huygens {

// What the figure shows, in world units.
struct Scene {
    std::optional<Construction> construction;
    double t = 0;             // how far it has grown, 0 to its duration
    bool reflected = false;   // the reflected front too
    bool arrows = false;      // arrowheads on the construction's rays
    std::vector<Arrow> rays;  // arrowheads on the ray diagram's rays
    std::string decimalmark = ".";

    bool operator==(const Scene&) const = default;
};

// Drawn over the canvas's picture, never into it, through the canvas's own
// world-to-pixel mapping: a world circle is what the picture's fronts would
// make of it. Sizes follow the canvas's height, as the angle marks' do. The
// canvas repaints an overlay's area at every step, so the figure is drawn
// once into an image of its own and copied from there.
class Figure final : public platform::Overlay {
public:
    explicit Figure(platform::Canvas& canvas) : canvas(canvas) {}

    void setscene(const Scene& next);
    // Draws its words again, in the language now chosen.
    void relabel();
    const Scene& shown() const { return scene; }

    QRegion area() const override;
    void paint(QPainter& painter) const override;

    // The texts as shown, for tests and tools.
    QStringList labels() const;

private:
    struct Stroke {
        QPainterPath path;
        QColor colour;
        double width = 1;
        Qt::PenStyle style = Qt::SolidLine;
    };
    struct Head {
        QPolygonF shape;
        QColor colour;
    };
    struct Label {
        QRectF box;
        QString text;
    };
    struct Layout {
        QFont font;
        std::vector<Stroke> strokes;
        std::vector<Head> heads;
        std::vector<Label> labels;
    };
    Layout layout() const;
    static QRegion regionof(const Layout& l, QSize size);
    static void draw(const Layout& l, QPainter& painter);

    // The figure as last drawn, and the mapping and size it was drawn for.
    struct Rendered {
        std::array<double, 7> key{};
        QRegion region;
        QImage image;
    };
    const Rendered& rendering() const;

    platform::Canvas& canvas;
    Scene scene;
    mutable std::optional<Rendered> rendered;
};

}  // namespace huygens
