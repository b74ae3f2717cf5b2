#include "platform/qt/qtdialogs.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

QString& lastfolder() {
    static QString folder;
    return folder;
}

// Room for the border a window manager may add.
constexpr int gap = 8;

// Where a window is on the screen: its frame, as far as Qt knows it, and
// what it shows, wherever that is.
QRect extent(const QWidget& window) {
    return window.frameGeometry() | QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
}

// Beside the window, on the side with more room, at the dialog's present size.
void place(QWidget& dialog, const QWidget& owner) {
    const QRect window = extent(owner);
    const QScreen* screen = owner.screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : window;
    const int right = room.right() - window.right() - gap;
    const int left = window.left() - room.left() - gap;
    // Narrower, down to what its contents need, if that keeps it off the window.
    QSize size = dialog.size().boundedTo(room.size());
    size.setWidth(
        std::max(std::min(size.width(), std::max(right, left)), dialog.minimumSizeHint().width()));
    dialog.resize(size);
    const int x = right >= left
                      ? std::min(window.right() + 1 + gap, room.right() + 1 - size.width())
                      : std::max(window.left() - gap - size.width(), room.left());
    const int y = std::clamp(window.top(), room.top(), room.bottom() + 1 - size.height());
    dialog.move(x, y);
}

// Moved off the window across, if its frame, as shown, reaches over it.
void clear(QWidget& dialog, const QRect& window) {
    const QRect frame = dialog.frameGeometry();
    if (!frame.intersects(window)) return;
    const int dx = frame.center().x() >= window.center().x()
                       ? window.right() + 1 + gap - frame.left()
                       : window.left() - 1 - gap - frame.right();
    dialog.move(dialog.pos() + QPoint(dx, 0));
}

class Again final : public QObject {
public:
    Again(QWidget& dialog, const QWidget& owner) : QObject(&dialog), owner(&owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [this, dialog] {
                if (owner != nullptr) clear(*dialog, extent(*owner));
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<const QWidget> owner;
};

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
    place(dialog, owner);
    // A message box settles its size only as it is shown, and a window
    // manager may add a frame: moved clear if either makes it reach over.
    auto* again = new Again(dialog, owner);
    dialog.installEventFilter(again);
}

}  // namespace platform
