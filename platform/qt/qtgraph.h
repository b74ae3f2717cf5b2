#pragma once

#include <QChartView>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QString>
#include <vector>

#include "platform/controls.h"

class QAreaSeries;
class QFileDialog;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;
class QXYSeries;

namespace platform {

enum class GraphPicture { svg, png };

// A graph drawn with Qt Charts: the curves in the order given with their
// pens, the shaded range first in the legend, the markers and the cursor
// unlisted, the markers' names above the frame. Its context menu copies it
// and saves it as SVG or PNG, under its title.
class QtGraphView final : public QChartView, public GraphView {
    Q_OBJECT

public:
    explicit QtGraphView(QWidget* parent);

    void setgraph(const Graph& graph) override;
    void setvisible(bool visible) override { setVisible(visible); }
    const Graph& graph() const { return shown; }

    // Text of that many pixels and pens that many times wider, for a
    // projector; 0 and 1 for the usual.
    void settextsize(int pixels, double penscale);
    // The graph under its title, as copied and saved as PNG.
    QImage picture(double scale) const;
    // Writes the graph, all or nothing; on failure says why in a message box
    // that does not wait, and returns false.
    bool save(const QString& path, GraphPicture kind);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void draw();
    void restyle();
    void placelabels();
    void retranslate();
    QSizeF picturesize() const;
    void render(QPainter& painter) const;
    void copy() const;
    void asktosave(GraphPicture kind);
    void tell(const QString& message);

    Graph shown;
    double pens = 1;
    int textpixels = 0;
    QFont chartfont;
    QChart* graphchart;  // owned by the view
    QValueAxis* xaxis;   // owned by the chart
    QValueAxis* yaxis;
    QAreaSeries* shade;
    std::vector<QXYSeries*> lines;  // as the graph's series
    std::vector<QLineSeries*> markerlines;
    std::vector<QGraphicsSimpleTextItem*> markerlabels;
    QLineSeries* cursor;
    QPointer<QFileDialog> savedialog;  // made when first needed
};

}  // namespace platform
