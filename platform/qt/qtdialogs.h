#pragma once

#include <QString>

class QWidget;

namespace platform {

// Where a file dialog starts: the last folder a file went to in this run,
// else the user's Pictures folder, else home.
QString startfolder();
// A file went to path: the next dialog starts in its folder.
void remember(const QString& path);

// Puts a dialog beside the window it belongs to, on the side with more room,
// so the window stays in sight; over it only where the screen has no room.
// Before the dialog is shown: the window manager may still move it.
void beside(QWidget& dialog, const QWidget& owner);

}  // namespace platform
