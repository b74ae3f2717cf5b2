#include "platform/qt/qtgraph.h"

#include <QAction>
#include <QAreaSeries>
#include <QChart>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/qt/qtcommon.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtwhole.h"
#include "platform/words.h"

namespace platform {

namespace {

// The outline of the shaded range's swatch in the legend.
const QColor swatchoutline(90, 90, 90);

QFont withpixels(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

QFont titlefont(QFont font) {
    font.setBold(true);
    return font;
}

// Labelled from low in steps of tick; drawn pad beyond each end.
void setaxis(QValueAxis& axis, const Axis& a, bool dynamic) {
    axis.setTitleText(qstring(a.title));
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(std::max(0, a.decimals)));
    const double steps = a.tick > 0 ? (a.high - a.low) / a.tick : 0;
    const bool even = a.pad == 0 && steps >= 1 && std::abs(steps - std::round(steps)) < 1e-9;
    if (a.tick > 0 && (dynamic || !even)) {
        axis.setTickType(QValueAxis::TicksDynamic);
        axis.setTickAnchor(a.low);
        axis.setTickInterval(a.tick);
    } else {
        axis.setTickType(QValueAxis::TicksFixed);
        axis.setTickCount(even ? static_cast<int>(std::lround(steps)) + 1 : 5);
    }
    axis.setMinorTickCount(a.minor);
    axis.setRange(a.low - a.pad, a.high + a.pad);
}

// Showing a series lists it in the legend again.
void unlisted(QChart& chart, QAbstractSeries& series) {
    for (QLegendMarker* entry : chart.legend()->markers(&series)) entry->setVisible(false);
}

QList<QPointF> qpoints(const std::vector<Point>& points) {
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) out.append({p.x, p.y});
    return out;
}

QString translated(const char* source) {
    return QCoreApplication::translate("toolkit", source);
}

}  // namespace

QtGraphView::QtGraphView(QWidget* parent)
    : QChartView(parent),
      graphchart(new QChart),
      xaxis(new QValueAxis),
      yaxis(new QValueAxis),
      cursor(nullptr) {
    // The view comes with a chart of its own, which it gives up, not deletes.
    const std::unique_ptr<QChart> made(chart());
    setChart(graphchart);
    graphchart->setLocalizeNumbers(true);
    graphchart->setBackgroundRoundness(0);
    graphchart->layout()->setContentsMargins(0, 0, 0, 0);
    graphchart->legend()->setAlignment(Qt::AlignRight);
    // A short stretch of each line, so that a dashed curve tells itself from a solid one.
    graphchart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // Ticks from the labelled range's foot, in an axis a little taller, so
    // that curves along its ends lie clear of the frame.
    yaxis->setTickType(QValueAxis::TicksDynamic);
    graphchart->addAxis(xaxis, Qt::AlignBottom);
    graphchart->addAxis(yaxis, Qt::AlignLeft);
    chartfont = xaxis->labelsFont();

    // Beneath the curves, first in the legend.
    shade = new QAreaSeries(new QLineSeries(graphchart), new QLineSeries(graphchart));
    shade->setPen(Qt::NoPen);
    graphchart->addSeries(shade);
    shade->attachAxis(xaxis);
    shade->attachAxis(yaxis);
    shade->setVisible(false);
    connect(graphchart, &QChart::plotAreaChanged, this, [this] { placelabels(); });

    setRenderHint(QPainter::Antialiasing);
    // Marker names outside the plot area are left behind by partial updates.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto action = [this](const char* name, auto run) {
        auto* item = new QAction(this);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, run);
        addAction(item);
        return item;
    };
    auto* copying = action("copy", [this] { copy(); });
    copying->setShortcut(QKeySequence::Copy);
    copying->setShortcutContext(Qt::WindowShortcut);
    action("savesvg", [this] { asktosave(GraphPicture::svg); });
    action("savepng", [this] { asktosave(GraphPicture::png); });
    retranslate();
    build();
    restyle();
}

void QtGraphView::retranslate() {
    const auto name = [this](const char* action, const QString& text) {
        if (auto* item = findChild<QAction*>(QLatin1String(action))) item->setText(text);
    };
    name("copy", translated(platform::translatable("toolkit", "Αντιγραφή")));
    name("savesvg", translated(platform::translatable("toolkit", "Αποθήκευση ως SVG…")));
    name("savepng", translated(platform::translatable("toolkit", "Αποθήκευση ως PNG…")));
}

void QtGraphView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void QtGraphView::mousePressEvent(QMouseEvent* event) {
    // QChartView's own press asks the item under the pointer for its buttons
    // without checking that there is one. Outside the scene there is none,
    // and a second button pressed while a drag has left the graph arrives
    // there: nothing to press, so the press goes no further.
    if (itemAt(event->position().toPoint()) == nullptr) {
        event->ignore();
        return;
    }
    QChartView::mousePressEvent(event);
}

// The series, markers and cursor made anew, in the order drawn: the shade
// beneath them all, the cursor over them.
void QtGraphView::build() {
    for (QXYSeries* line : lines) {
        graphchart->removeSeries(line);
        delete line;
    }
    for (QLineSeries* line : markerlines) {
        graphchart->removeSeries(line);
        delete line;
    }
    for (QGraphicsSimpleTextItem* label : markerlabels) delete label;
    if (cursor != nullptr) {
        graphchart->removeSeries(cursor);
        delete cursor;
    }
    lines.clear();
    markerlines.clear();
    markerlabels.clear();
    const auto add = [this](QXYSeries* series, const std::string& name) {
        series->setObjectName(qstring(name));
        graphchart->addSeries(series);
        series->attachAxis(xaxis);
        series->attachAxis(yaxis);
    };
    for (const Series& s : shown.series) {
        QXYSeries* line = s.dots ? static_cast<QXYSeries*>(new QScatterSeries)
                                 : static_cast<QXYSeries*>(new QLineSeries);
        add(line, s.name);
        lines.push_back(line);
    }
    for (const Marker& m : shown.markers) {
        auto* line = new QLineSeries;
        add(line, m.name);
        unlisted(*graphchart, *line);
        markerlines.push_back(line);
        markerlabels.push_back(new QGraphicsSimpleTextItem(graphchart));
    }
    cursor = new QLineSeries;
    add(cursor, "cursor");
    unlisted(*graphchart, *cursor);
    cursor->setVisible(false);
}

void QtGraphView::setgraph(const Graph& graph) {
    const auto names = [](const Graph& g) {
        std::vector<std::pair<std::string, bool>> out;
        for (const Series& s : g.series) out.emplace_back(s.name, s.dots);
        for (const Marker& m : g.markers) out.emplace_back(m.name, false);
        return out;
    };
    const bool same = names(graph) == names(shown);
    const Graph before = std::exchange(shown, graph);
    if (!same) build();
    setaxis(*xaxis, shown.x, false);
    setaxis(*yaxis, shown.y, true);
    const double low = yaxis->min();
    const double high = yaxis->max();

    shade->setVisible(shown.shade.has_value());
    if (shown.shade) {
        const Shade& s = *shown.shade;
        shade->setObjectName(qstring(s.name));
        shade->setName(qstring(s.title));
        shade->setBrush(qcolour(s.paint));
        const double right = xaxis->max();
        shade->upperSeries()->replace({QPointF(s.from, high), QPointF(right, high)});
        shade->lowerSeries()->replace({QPointF(s.from, low), QPointF(right, low)});
        for (QLegendMarker* entry : graphchart->legend()->markers(shade)) {
            // A swatch of the shading, not the stretch of line of the curves.
            entry->setShape(QLegend::MarkerShapeRectangle);
            entry->setBrush(qcolour(s.paint));
            entry->setPen(QPen(swatchoutline));
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Series& s = shown.series[i];
        QXYSeries& line = *lines[i];
        line.setName(qstring(s.title));
        if (!same || before.series[i].points != s.points) line.replace(qpoints(s.points));
        line.setVisible(!s.points.empty());
    }
    for (std::size_t i = 0; i < markerlines.size(); ++i) {
        const Marker& m = shown.markers[i];
        // Upright from the bottom of the graph to its top.
        markerlines[i]->replace({QPointF(m.x, low), QPointF(m.x, high)});
        markerlabels[i]->setText(qstring(m.label));
    }
    cursor->setVisible(shown.cursor.has_value());
    if (shown.cursor) cursor->replace({QPointF(*shown.cursor, low), QPointF(*shown.cursor, high)});
    unlisted(*graphchart, *cursor);
    restyle();
}

void QtGraphView::settextsize(int pixels, double penscale) {
    textpixels = pixels;
    pens = penscale;
    restyle();
}

void QtGraphView::restyle() {
    const QFont text = textpixels > 0 ? withpixels(chartfont, textpixels) : chartfont;
    for (QValueAxis* axis : {xaxis, yaxis}) {
        axis->setLabelsFont(text);
        axis->setTitleFont(text);
    }
    graphchart->legend()->setFont(text);
    // Room above the frame for the markers' names.
    graphchart->setMargins(QMargins(0, QFontMetrics(text).height() + 6, 0, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Pen& given = shown.series[i].pen;
        QPen pen(qcolour(given.paint));
        pen.setWidthF(pens * given.width);
        if (given.dash == Dash::dashed && given.width > 0) {
            // Short dashes, which show in the legend's stretch of line too; in
            // units of the pen's width, so that every curve's are as long.
            // Square ends would fill the gaps of a wide pen.
            pen.setDashPattern({5 / given.width, 4 / given.width});
            pen.setCapStyle(Qt::FlatCap);
        }
        if (auto* dots = qobject_cast<QScatterSeries*>(lines[i])) {
            dots->setColor(pen.color());
            dots->setBorderColor(pen.color());
            dots->setMarkerSize(std::max(4.0, 3 * pen.widthF()));
        } else {
            lines[i]->setPen(pen);
        }
    }
    for (std::size_t i = 0; i < markerlines.size(); ++i) {
        const Pen& given = shown.markers[i].pen;
        QPen pen(qcolour(given.paint));
        pen.setStyle(given.dash == Dash::dashed    ? Qt::DashLine
                     : given.dash == Dash::dashdot ? Qt::DashDotLine
                                                   : Qt::SolidLine);
        pen.setWidthF(pens * given.width);
        markerlines[i]->setPen(pen);
        unlisted(*graphchart, *markerlines[i]);
        markerlabels[i]->setBrush(qcolour(given.paint));
        markerlabels[i]->setFont(text);
    }
    QPen pen(Qt::black);
    pen.setWidthF(pens);
    cursor->setPen(pen);
    placelabels();
}

void QtGraphView::placelabels() {
    const QRectF plot = graphchart->plotArea();
    const double gap = 3;
    // Above the frame, clear of every curve, on the side of its line the
    // marker asks for: two names of lines close together never meet.
    for (std::size_t i = 0; i < markerlabels.size(); ++i) {
        QGraphicsSimpleTextItem& label = *markerlabels[i];
        const Marker& m = shown.markers[i];
        const double x = graphchart->mapToPosition(QPointF(m.x, 0), cursor).x();
        const QRectF box = label.boundingRect();
        const double from = m.labelleft ? x - box.width() : x;
        label.setPos(std::clamp(from, 0.0, std::max(0.0, graphchart->size().width() - box.width())),
                     plot.top() - box.height() - gap);
    }
}

QSizeF QtGraphView::picturesize() const {
    const double band = std::ceil(QFontMetricsF(titlefont(xaxis->titleFont())).height() * 1.6);
    return QSizeF(size()) + QSizeF(0, band);
}

void QtGraphView::render(QPainter& painter) const {
    const QSizeF whole = picturesize();
    const double band = whole.height() - height();
    painter.setFont(titlefont(xaxis->titleFont()));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, whole.width(), band), Qt::AlignCenter, qstring(shown.title));
    scene()->render(&painter, QRectF(QPointF(0, band), size()), sceneRect());
}

QImage QtGraphView::picture(double scale) const {
    QImage image((picturesize() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    render(painter);
    return image;
}

void QtGraphView::copy() const {
    QGuiApplication::clipboard()->setImage(picture(devicePixelRatioF()));
}

bool QtGraphView::save(const QString& path, GraphPicture kind) {
    const auto failure = writewhole(path, [&](QIODevice& file) {
        if (kind == GraphPicture::png) return writeimage(file, picture(2), "PNG");
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(picturesize().toSize());
        svg.setViewBox(QRect(QPoint(0, 0), picturesize().toSize()));
        // As large on paper as on the screen.
        svg.setResolution(logicalDpiX());
        svg.setTitle(qstring(shown.title));
        svg.setDescription(accessibleName());
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        render(painter);
        return painter.end();
    });
    if (failure) {
        tell(translated(
                 platform::translatable("toolkit",
                                        "Το γράφημα δεν αποθηκεύτηκε στο %1: %2.\n"
                                        "Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν."))
                 .arg(QDir::toNativeSeparators(path), *failure));
    }
    return !failure;
}

void QtGraphView::asktosave(GraphPicture kind) {
    const bool svg = kind == GraphPicture::svg;
    const QString suffix = svg ? QStringLiteral("svg") : QStringLiteral("png");
    // One dialog, made once: every new file dialog keeps some of its memory
    // after it closes.
    if (savedialog == nullptr) savedialog = new QFileDialog(window());
    QFileDialog& dialog = *savedialog;
    dialog.setWindowTitle(
        svg ? translated(platform::translatable("toolkit", "Αποθήκευση του γραφήματος ως SVG"))
            : translated(platform::translatable("toolkit", "Αποθήκευση του γραφήματος ως PNG")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(svg ? QStringLiteral("SVG (*.svg)") : QStringLiteral("PNG (*.png)"));
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(startfolder());
    // Named after the window it is in.
    const QString name = window()->objectName().isEmpty() ? objectName() : window()->objectName();
    dialog.selectFile(name + QLatin1Char('.') + suffix);
    beside(dialog, *window());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().constFirst();
    // The name tells what the file holds.
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + suffix;
    remember(path);
    save(path, kind);
}

void QtGraphView::tell(const QString& message) {
    QWidget* owner = window();
    auto* box = new QMessageBox(QMessageBox::Warning, owner->windowTitle(), message,
                                QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("savefailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    beside(*box, *owner);
    box->open();
}

}  // namespace platform
