#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>
#include <optional>

#include "platform/qt/qtpicture.h"

class QPainter;
class QPrinter;

namespace classroom {

using platform::Drawing;
using platform::picturename;
using platform::savepicture;
using platform::withsuffix;

// A printed page: the picture, the read-outs under it and, when there are
// rows, a table under them (the first row its heading).
struct Printout {
    Drawing picture;
    QStringList lines;
    QList<QStringList> table;
};

inline platform::Page page(const Printout& printout) {
    return {printout.picture, printout.lines, {printout.table}};
}
inline void printpage(QPainter& painter, const QRectF& area, const Printout& printout) {
    platform::printpage(painter, area, page(printout));
}
inline std::optional<QString> print(QPrinter& printer, const Printout& printout) {
    return platform::print(printer, page(printout));
}

}  // namespace classroom
