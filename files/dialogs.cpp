/*
 * Decides where file dialogs open and where they stand. The start folder is the one used last in
 * this run, else the pictures folder, else home. A dialog goes beside its owner window, on
 * whichever side has more room.
 */
#include "files/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

namespace files {

namespace {

// A function-local static, so it lasts for the whole run and starts empty; only remember writes
// it.
QString& lastfolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString startfolder() {
    for (const QString& folder :
         {lastfolder(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)}) {
        // The isDir test also skips a remembered folder that has since been removed.
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    }
    return QDir::homePath();
}

void remember(const QString& path) {
    lastfolder() = QFileInfo(path).absolutePath();
}

void beside(QWidget& dialog, const QWidget& owner) {
    dialog.adjustSize();
    const QRect window = owner.frameGeometry();
    const QScreen* screen = owner.screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : window;
    const int right = room.right() - window.right();
    const int left = window.left() - room.left();
    // Narrower, down to what its contents need, if that keeps it off the window.
    QSize size = dialog.size().boundedTo(room.size());
    size.setWidth(
        std::max(std::min(size.width(), std::max(right, left)), dialog.minimumSizeHint().width()));
    dialog.resize(size);
    // For example, an owner spanning x 100 to 900 on a screen from 0 to 1919 gives right 1019 and
    // left 100, so the dialog goes at x 901, pulled left if it would pass the screen's edge.
    const int x = right >= left ? std::min(window.right() + 1, room.right() + 1 - size.width())
                                : std::max(window.left() - size.width(), room.left());
    const int y = std::clamp(window.top(), room.top(), room.bottom() + 1 - size.height());
    dialog.move(x, y);
}

}  // namespace files
