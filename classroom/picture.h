#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPainter;
class QPrinter;

namespace classroom {

// wavebend-2026-12-13-1045.png
QString picturename(const QDateTime& when);

// A picture that paints itself at any scale.
struct Drawing {
    QSizeF size;                          // in its own pixels
    std::function<void(QPainter&)> draw;  // in those pixels
};

// path as it will be saved: a name without a suffix the picture can be saved
// in gets ".png".
QString withsuffix(const QString& path);

// In the format path's suffix names, whole or not at all: PNG or JPEG with
// image's pixels, SVG with drawing's lines. On failure the reason, in Greek.
std::optional<QString> savepicture(const QString& path, const QImage& image,
                                   const Drawing& drawing);

// A printed page: the picture, the read-outs under it and, when there are
// rows, a table under them (the first row its heading).
struct Printout {
    Drawing picture;
    QStringList lines;
    QList<QStringList> table;
};

// The picture across the page's width, as tall as the text below lets it be.
void printpage(QPainter& painter, const QRectF& page, const Printout& printout);
// On a printer that has been set up; print to a PDF file writes it whole or
// not at all. On failure the reason, in Greek.
std::optional<QString> print(QPrinter& printer, const Printout& printout);

}  // namespace classroom
