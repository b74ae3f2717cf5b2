#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "classroom/marks.h"
#include "platform/qt/qtcanvas.h"

namespace classroom {

// Drawn over the canvas's picture, never into it: the normal at the first
// ray's boundary point with the angles the last picture used, and, for a
// projector, the read-outs in a corner. Sizes follow the canvas's height,
// so the marks read as well on a projector as in the window.
class Marks final : public platform::Overlay {
public:
    explicit Marks(platform::Canvas& canvas) : canvas(canvas) {}

    // nullopt hides the normal and the angles.
    void setdrawn(const std::optional<Drawn>& next, float width, float height,
                  const std::string& mark);
    // An empty list hides the read-outs.
    void setreadouts(const QStringList& next);

    QRegion area() const override;
    void paint(QPainter& painter) const override;

    // The angle labels and read-outs as shown, for tests and tools.
    QStringList labels() const;
    QStringList readouts() const { return lines; }

private:
    struct Arc {
        QRectF circle;
        ArcSpan span;
        QString label;
        QRectF labelbox;
        std::vector<QRectF> reach;  // small boxes along the arc
    };
    struct Layout {
        double pen = 1;
        QFont font;
        double normalx = 0;
        std::vector<Arc> arcs;
        QFont readoutfont;
        QRectF readoutbox;
    };
    Layout layout() const;

    platform::Canvas& canvas;
    std::optional<Drawn> drawn;
    float worldwidth = 0;
    float worldheight = 0;
    std::string decimalmark = ".";
    QStringList lines;
};

}  // namespace classroom
