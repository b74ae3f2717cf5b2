/*
 * Saves a picture to a file and lays out printed pages. savepicture picks PNG, JPEG or SVG by the
 * path's suffix. It takes pixels from the image for PNG and JPEG, and replays the drawing's
 * painter calls for SVG. print opens a painter on the printer, or on a PDF writer that shares the
 * printer's page layout. printpage then stacks down the page the scaled picture, the text lines,
 * the tables that tablerows builds, and the graphs.
 */
#include "platform/qt/qtpicture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>

#include "platform/qt/qtcommon.h"
#include "platform/qt/qtwhole.h"

namespace platform {

namespace {

enum class Format { png, jpeg, svg };

// Case-insensitive: "shot.JPG" and "shot.jpeg" are both JPEG. Any other suffix, or none, gives
// nullopt, which withsuffix and savepicture both test.
std::optional<Format> formatof(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return Format::png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return Format::jpeg;
    if (suffix == QLatin1String("svg")) return Format::svg;
    return std::nullopt;
}

// The SVG's size is the drawing's size rounded to whole pixels, while the view box keeps the
// fractional size, so the drawing's own coordinates map onto SVG units one to one. Returns false
// if the painter cannot begin on the generator or end on it.
bool writesvg(QIODevice& file, const Drawing& drawing) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(drawing.size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), drawing.size));
    svg.setTitle(QStringLiteral("wavebend"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    drawing.draw(painter);
    return painter.end();
}

// Rows of cells in a grid, each column as wide as its widest cell; returns
// the height used.
double drawtable(QPainter& painter, const QPointF& corner, const QList<QStringList>& rows) {
    const QFontMetricsF metrics(painter.font());
    // Each cell keeps one average character of room on either side of its text.
    const double pad = metrics.averageCharWidth();
    QList<double> widths;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Rows may differ in length: a column is added the first time any row reaches it, so
            // widths has as many entries as the longest row.
            if (widths.size() <= i) widths.append(0);
            widths[i] = std::max(widths[i], metrics.horizontalAdvance(row[i]) + 2 * pad);
        }
    }
    // Each row is 1.4 line spacings tall, the same factor printpage uses when it reserves room for
    // tables.
    const double height = metrics.lineSpacing() * 1.4;
    double y = corner.y();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        double x = corner.x();
        for (qsizetype i = 0; i < rows[r].size(); ++i) {
            const QRectF cell(x, y, widths[i], height);
            painter.drawRect(cell);
            // Numbers line up on the right; the heading and the row names do not.
            const Qt::Alignment align =
                r == 0 || i == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
            painter.drawText(cell.adjusted(pad, 0, -pad, 0), align, rows[r][i]);
            x += widths[i];
        }
        y += height;
    }
    // The number of rows times the row height: three rows at a line spacing of 15 give rows 21
    // tall and return 63.
    return y - corner.y();
}

}  // namespace

// The fields of when, down to the minute and without seconds, so two names made in the same minute
// are the same.
QString picturename(const QDateTime& when) {
    return QStringLiteral("wavebend-%1.png").arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

// A suffix that already names a format is kept. Otherwise ".png" is appended, even after an
// unknown suffix: "plot.bmp" becomes "plot.bmp.png".
QString withsuffix(const QString& path) {
    return formatof(path) ? path : path + QStringLiteral(".png");
}

std::optional<QString> savepicture(const QString& path, const QImage& image,
                                   const Drawing& drawing) {
    const std::optional<Format> format = formatof(path);
    // An unknown suffix is refused before writewhole is called, so no file is touched.
    if (!format)
        return QCoreApplication::translate("toolkit",
                                           "το όνομα πρέπει να τελειώνει σε .png, .jpg ή .svg");
    // The writer runs inside writewhole, whose result is returned unchanged: nullopt or a reason.
    // Each branch reports its own success as a bool.
    return platform::writewhole(path, [&](QIODevice& file) {
        switch (*format) {
            case Format::png:
                return platform::writeimage(file, image, "PNG");
            case Format::jpeg:
                // Thin lines blur at the usual quality.
                return platform::writeimage(file, image.convertToFormat(QImage::Format_RGB32),
                                            "JPEG", 95);
            case Format::svg:
                return writesvg(file, drawing);
        }
        // Reached only for a value outside the three enumerators.
        return false;
    });
}

QList<QStringList> tablerows(const Table& table) {
    // A table without rows yields an empty list rather than a lone heading, and printpage skips
    // empty lists, including their gap.
    if (table.rows.empty()) return {};
    // The top-left cell holds the table's corner text, followed by each column heading.
    QStringList heading{qstring(table.corner)};
    for (const std::string& column : table.columns) heading << qstring(column);
    QList<QStringList> rows{heading};
    for (const TableRow& row : table.rows) {
        QStringList cells{qstring(row.heading)};
        for (const std::string& cell : row.cells) cells << qstring(cell);
        rows << cells;
    }
    return rows;
}

void printpage(QPainter& painter, const QRectF& page, const Page& printout) {
    const QFontMetricsF metrics(painter.font());
    // Room reserved for text, counted in line spacings. It is one gap under the picture, one per
    // line, and for each table with rows 1.4 per row plus one gap above it. Example: 3 lines and
    // one 5-row table give 3 + 1 + (5 × 1.4 + 1) = 12.
    double tablelines = 0;
    for (const QList<QStringList>& table : printout.tables) {
        if (!table.isEmpty()) tablelines += table.size() * 1.4 + 1;
    }
    const double textheight = (printout.lines.size() + 1 + tablelines) * metrics.lineSpacing();
    // A graph across the page, at most a third of its height.
    const auto graphsize = [&](const Drawing& graph) {
        QSizeF size = graph.size;
        // KeepAspectRatio gives the largest size inside the box. An 800 by 400 graph on a 1000 by
        // 1400 page is held to a third of the height, 466.7, and becomes 933.3 by 466.7.
        size.scale(page.width(), page.height() / 3, Qt::KeepAspectRatio);
        return size;
    };
    double graphsheight = 0;
    for (const Drawing& graph : printout.graphs) {
        graphsheight += graphsize(graph).height() + metrics.lineSpacing();
    }
    QSizeF size = printout.picture.size;
    // The picture takes the height that text and graphs leave, but never less than 1. Continuing
    // the example at a line spacing of 20: 1400 − 240 − (466.7 + 20) leaves it 673.3 tall, and its
    // width follows from its aspect.
    size.scale(page.width(), std::max(1.0, page.height() - textheight - graphsheight),
               Qt::KeepAspectRatio);
    const QRectF place(page.topLeft(), size);
    painter.save();
    painter.translate(place.topLeft());
    // The painter is scaled from the drawing's own pixels to the size it was given. save and
    // restore keep that transform off the text drawn afterwards.
    painter.scale(size.width() / printout.picture.size.width(),
                  size.height() / printout.picture.size.height());
    printout.picture.draw(painter);
    painter.restore();
    // Text starts one line spacing under the picture, the gap counted as the +1 in textheight.
    double y = place.bottom() + metrics.lineSpacing();
    for (const QString& line : printout.lines) {
        painter.drawText(QRectF(page.left(), y, page.width(), metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
    for (const QList<QStringList>& table : printout.tables) {
        if (table.isEmpty()) continue;
        // The gap above each table, counted as the +1 in tablelines.
        y += metrics.lineSpacing();
        y += drawtable(painter, QPointF(page.left(), y), table);
    }
    for (const Drawing& graph : printout.graphs) {
        // The gap above each graph, counted in graphsheight.
        y += metrics.lineSpacing();
        const QSizeF shown = graphsize(graph);
        painter.save();
        painter.translate(page.left(), y);
        painter.scale(shown.width() / graph.size.width(), shown.height() / graph.size.height());
        graph.draw(painter);
        painter.restore();
        y += shown.height();
    }
}

namespace {

bool printon(QPagedPaintDevice& device, const QRect& area, const Page& printout) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    QFont font = painter.font();
    // A size in points follows the device's own resolution, so text prints at the same physical
    // size on any printer.
    font.setPointSizeF(11);
    painter.setFont(font);
    // The painter starts at the corner of the printable area.
    printpage(painter, QRectF(QPointF(0, 0), QSizeF(area.size())), printout);
    return painter.end();
}

}  // namespace

std::optional<QString> print(QPrinter& printer, const Page& printout) {
    // The printable rectangle in device pixels at the printer's resolution. The PDF branch reuses
    // it, so the writer there takes the same layout and resolution for the rectangle to match.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    // Real printers, and PDF output with no file name, are painted on directly.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        // nullopt means success. The only failure reported here is a painter that could not begin
        // or end.
        if (printon(printer, area, printout)) return std::nullopt;
        return QCoreApplication::translate("toolkit", "ο εκτυπωτής δεν μπόρεσε να ξεκινήσει");
    }
    // The printer would write the file in place: a PDF writer on a file
    // beside it, with the same page, replaces it only when whole.
    return platform::writewhole(printer.outputFileName(), [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(printer.resolution());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        return printon(pdf, area, printout);
    });
}

}  // namespace platform
