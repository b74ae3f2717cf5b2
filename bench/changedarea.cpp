// The bare twin of wavebend's drawing window for bench/window.sh: a window of
// the same size that runs the same animation and repaints only the area each
// step changed, from an opaque image, at the same pace. The changed area is
// the least a repaint can cover cheaply: the 16-px tiles the new lines cross,
// merged along each row of tiles.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "app/program.h"
#include "platform/clip.h"
#include "platform/raster.h"
#include "platform/recording.h"

namespace {

constexpr int tile = 16;

class Twin final : public QWidget {
public:
    // The drawing window: a quarter of the screen, less a menu bar's height.
    explicit Twin(QSize screen)
        : Twin(screen, QSize(screen.width() / 2, screen.height() / 2 - 24)) {}

private:
    Twin(QSize screen, QSize size)
        : toolkit(screen.width(), screen.height(), ".",
                  [this](const platform::Op& op) { draw(op); }),
          program(toolkit),
          image(size, QImage::Format_RGB32),
          columns((size.width() + tile - 1) / tile),
          rows((size.height() + tile - 1) / tile),
          dirty(static_cast<std::size_t>(columns) * rows) {
        setWindowTitle("Changed area");
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
        image.fill(QColor(255, 255, 200));
        program.Main();
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(16);
        connect(&timer, &QTimer::timeout, this, [this] { step(); });
        timer.start();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), image, r);
    }

private:
    void draw(const platform::Op& op) {
        if (op.kind == platform::Op::Kind::cls) {
            image.fill(QColor(255, 255, 200));
            std::fill(dirty.begin(), dirty.end(), true);
            return;
        }
        if (op.kind != platform::Op::Kind::line) return;
        const auto& s = program.simulation();
        const double kx = image.width() / double(s.worldwidth);
        const double ky = image.height() / double(s.worldheight);
        const auto piece = platform::clipsegment(
            {op.x1 * kx, (s.worldheight - op.y1) * ky, op.x2 * kx, (s.worldheight - op.y2) * ky},
            {-2, -2, image.width() + 2.0, image.height() + 2.0});
        if (!piece) return;
        const QRgb pixel = op.colour ? qRgb(platform::red(*op.colour), platform::green(*op.colour),
                                            platform::blue(*op.colour))
                                     : qRgb(0, 0, 0);
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        const auto stride = image.bytesPerLine() / 4;
        platform::walkline(image.width(), image.height(), piece->x1, piece->y1, piece->x2,
                           piece->y2, 1, [&](int x, int y) {
                               bits[y * stride + x] = pixel;
                               dirty[static_cast<std::size_t>(y / tile) * columns + x / tile] =
                                   true;
                           });
    }

    void step() {
        toolkit.timer("Timer1").tick();
        std::vector<QRect> rects;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns;) {
                if (!dirty[static_cast<std::size_t>(row) * columns + column]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns &&
                       dirty[static_cast<std::size_t>(row) * columns + column]) {
                    dirty[static_cast<std::size_t>(row) * columns + column] = false;
                    ++column;
                }
                rects.emplace_back(first * tile, row * tile, (column - first) * tile, tile);
            }
        }
        if (rects.empty()) return;
        // Rows of equal height, sorted, never touching sideways: as setRects wants them.
        QRegion region;
        region.setRects(rects.data(), static_cast<int>(rects.size()));
        update(region);
    }

    platform::RecordingToolkit toolkit;
    app::Program program;
    QImage image;
    int columns;
    int rows;
    std::vector<bool> dirty;
    QTimer timer;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Twin twin(QGuiApplication::primaryScreen()->size());
    twin.move(0, 0);
    twin.show();
    return QApplication::exec();
}
