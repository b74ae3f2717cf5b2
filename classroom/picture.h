#pragma once

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;
class QPrinter;

namespace classroom {

// wavebend-2026-12-13-1045.png
QString picturename(const QDateTime& when);

// The whole file or none: nothing is left behind on failure, and the
// reason comes back.
std::optional<QString> savepng(const QImage& picture, const QString& path);

// The picture across the top of the page, as large as fits, the lines of
// text below it.
void printpage(QPainter& painter, const QRectF& page, const QImage& picture,
               const QStringList& lines);
// On a printer that has been set up; false if it cannot start.
bool printpicture(QPrinter& printer, const QImage& picture, const QStringList& lines);

}  // namespace classroom
