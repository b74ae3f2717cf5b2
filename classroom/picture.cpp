/*
 * Names, saves and prints the picture. The save goes through QSaveFile, so a failed write leaves
 * an existing file as it was. The printed page puts the picture, scaled to fit, above lines of
 * text.
 */
#include "classroom/picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

namespace classroom {

QString picturename(const QDateTime& when) {
    // Minutes are the finest unit, so two saves in the same minute get the same name.
    return QStringLiteral("wavebend-%1.png").arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

// Returns nullopt on success, otherwise the message to show.
std::optional<QString> savepng(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        // When the PNG writer fails without a file error, a fixed message is returned in place of
        // an empty one.
        return file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                   ? QStringLiteral("the picture could not be written as PNG")
                   : file.errorString();
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

void printpage(QPainter& painter, const QRectF& page, const QImage& picture,
               const QStringList& lines) {
    const QFontMetricsF metrics(painter.font());
    // Room is kept for a blank line plus each text line below the picture.
    const double textheight = (lines.size() + 1) * metrics.lineSpacing();
    QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio();
    // The picture's logical size is scaled up or down to fit, keeping its aspect and at least one
    // unit high: 800 by 600 on a page 600 wide with 1000 left becomes 600 by 450.
    size.scale(page.width(), std::max(1.0, page.height() - textheight), Qt::KeepAspectRatio);
    const QRectF place(page.topLeft(), size);
    painter.drawImage(place, picture);
    double y = place.bottom() + metrics.lineSpacing();
    for (const QString& line : lines) {
        painter.drawText(QRectF(page.left(), y, page.width(), metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
}

bool printpicture(QPrinter& printer, const QImage& picture, const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QFont font = painter.font();
    font.setPointSizeF(11);
    painter.setFont(font);
    // The painter starts at the corner of the printable area.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    printpage(painter, QRectF(QPointF(0, 0), QSizeF(area.size())), picture, lines);
    // The result of ending the painter is the print's outcome.
    return painter.end();
}

}  // namespace classroom
