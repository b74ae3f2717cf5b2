/*
 * Turns text into the dark and light modules of a QR code at medium error correction, draws them
 * black on white with a four-module quiet zone, and shows that picture in a white window with the
 * text in a selectable label below. open stores the modules and text and raises the window. Each
 * paintEvent asks codearea for the largest square of whole pixels a module above the label and
 * draws a fresh image at that size.
 */
#include "platform/qt/qtcode.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "platform/qt/qtcommon.h"
#include "qrcodegen.hpp"

namespace platform {

namespace {

// Quiet-zone width in modules, added on each side of the code.
constexpr int quiet = 4;

}  // namespace

Modules qrmodules(const std::string& text) {
    try {
        const auto code =
            qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
        Modules out{code.getSize(), {}};
        out.dark.reserve(static_cast<std::size_t>(out.size * out.size));
        for (int y = 0; y < out.size; ++y) {
            for (int x = 0; x < out.size; ++x) out.dark.push_back(code.getModule(x, y));
        }
        return out;
    } catch (const std::length_error&) {
        return {};
    }
}

QImage qrimage(const Modules& modules, int pixels) {
    // For example, a 21-module code at 3 pixels a module gives (21 + 8) * 3 = 87 pixels a side.
    const int side = (modules.size + 2 * quiet) * pixels;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < modules.size; ++y) {
        for (int x = 0; x < modules.size; ++x) {
            if (modules.dark[static_cast<std::size_t>(y * modules.size + x)]) {
                painter.fillRect((x + quiet) * pixels, (y + quiet) * pixels, pixels, pixels,
                                 Qt::black);
            }
        }
    }
    return image;
}

QtCodeWindow::QtCodeWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    words = new QLabel(this);
    words->setObjectName(QStringLiteral("qrtext"));
    words->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    words->setWordWrap(true);
    words->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(words);
    // Without a primary screen a 1024 by 768 area is assumed, giving a window 768 * 3 / 4 = 576
    // pixels square.
    const QRect screen = QGuiApplication::primaryScreen() != nullptr
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    const int side = std::min(screen.width(), screen.height()) * 3 / 4;
    resize(side, side);
    move(screen.center() - rect().center());
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void QtCodeWindow::open(const Identity& identity, const QString& title, const std::string& text) {
    setidentity(*this, identity);
    setWindowTitle(title);
    shown = qrmodules(text);
    words->setText(qstring(text));
    update();
    show();
    raise();
    activateWindow();
}

QRect QtCodeWindow::codearea() const {
    const int modules = shown.size + 2 * quiet;
    // Leaves the label's height and a 12-pixel gap below the code.
    const int room = std::min(width(), height() - words->height() - 12);
    // Whole pixels a module, so that every module is as wide as the next.
    const int side = std::max(1, room / std::max(1, modules)) * modules;
    return {(width() - side) / 2, 0, side, side};
}

void QtCodeWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (shown.size == 0) return;
    const QRect area = codearea();
    // Exact, since codearea makes the width a whole multiple of the module count.
    const int pixels = area.width() / (shown.size + 2 * quiet);
    QPainter painter(this);
    painter.drawImage(area.topLeft(), qrimage(shown, pixels));
}

}  // namespace platform
