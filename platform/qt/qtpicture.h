#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/graph.h"

class QPainter;
class QPrinter;

namespace platform {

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

// A printed page: the picture, lines of text under it and, under them, each
// table that has rows (its first row the heading), then each graph across
// the page.
struct Page {
    Drawing picture;
    QStringList lines;
    QList<QList<QStringList>> tables;
    QList<Drawing> graphs;
};

// A table's cells as printed: the heading row first, each row's heading first.
QList<QStringList> tablerows(const Table& table);

// The picture across the page's width, as tall as the text below lets it be.
void printpage(QPainter& painter, const QRectF& page, const Page& printout);
// On a printer that has been set up; print to a PDF file writes it whole or
// not at all. On failure the reason, in Greek.
std::optional<QString> print(QPrinter& printer, const Page& printout);

}  // namespace platform
