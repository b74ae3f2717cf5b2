#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/controls.h"

class QLabel;

namespace platform {

// A QR code's modules, dark or light, row after row; size across, with no
// quiet zone. Empty for text too long for any QR code.
struct Modules {
    int size = 0;
    std::vector<bool> dark;
};
Modules qrmodules(const std::string& text);

// The code with its quiet zone of four modules, each module that many
// pixels across, black on white.
QImage qrimage(const Modules& modules, int pixels);

// A QR code, as large as its window lets it be, with its text under it: for
// a class to read from the board. Escape closes it.
class QtCodeWindow final : public QWidget {
    Q_OBJECT

public:
    explicit QtCodeWindow(QWidget* parent);
    void open(const Identity& identity, const QString& title, const std::string& text);
    const Modules& modules() const { return shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect codearea() const;

    Modules shown;
    QLabel* words;  // owned by the window
};

}  // namespace platform
