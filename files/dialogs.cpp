#include "files/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

namespace files {

namespace {

QString& lastfolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString startfolder() {
    for (const QString& folder :
         {lastfolder(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)}) {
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
    const QSize size = dialog.frameGeometry().size().boundedTo(room.size());
    const int right = room.right() - window.right();
    const int left = window.left() - room.left();
    const int x = right >= left ? std::min(window.right() + 1, room.right() + 1 - size.width())
                                : std::max(window.left() - size.width(), room.left());
    const int y = std::clamp(window.top(), room.top(), room.bottom() + 1 - size.height());
    dialog.move(x, y);
}

}  // namespace files
