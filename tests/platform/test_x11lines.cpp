// The canvas's lines on a real X server (Xvfb): what the picture holds, read
// while lines are still on their way to the screen, is what the screen shows
// once they arrive.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <ostream>

#include "platform/qt/qttoolkit.h"

void PrintTo(const QColor& colour, std::ostream* os) {
    *os << colour.name().toStdString();
}

namespace platform {
namespace {

constexpr Colour paper = rgb(250, 250, 250);
constexpr Colour red = rgb(255, 0, 0);
constexpr Colour blue = rgb(0, 0, 255);
constexpr Colour green = rgb(0, 160, 0);

class X11Lines : public testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
        window.setbackcolor(paper);
        window.setplace({0, 0, 640 * 15, 480 * 15});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // World units are pixels, y down.
        canvas.Scale(0, 0, float(canvas.width()), float(canvas.height()));
        QTest::qWait(100);  // the first paint is on the screen
    }

    // The canvas as the X server shows it.
    QImage onscreen() {
        const QPoint corner = canvas.mapTo(&window, QPoint(0, 0));
        return window.screen()
            ->grabWindow(window.winId(), corner.x(), corner.y(), canvas.width(), canvas.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QtToolkit toolkit;
    QtDrawingWindow& window = toolkit.newdrawingwindow({"drawing", "Drawing", ""});
    Canvas& canvas = window.canvas();
};

// Lines that overlap in part, so that their order shows; drawn in one batch
// or with the event loop running between them (a batch each, as steps are).
TEST_F(X11Lines, PictureReadBeforeTheFlushMatchesTheScreen) {
    struct Case {
        const char* what;
        bool batchbetween;
    };
    const Case cases[] = {{"one batch", false}, {"a batch each", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.Cls();
        QTest::qWait(100);
        const std::function<void()> between = [&] {
            if (c.batchbetween) QTest::qWait(50);
        };
        canvas.Line(20, 100, 300, 100, red);
        between();
        canvas.Line(150, 100, 400, 100, blue);
        between();
        canvas.Line(200, 40, 200, 160, green);
        // Read now: the last line is sent but not flushed yet. Later lines lie
        // over earlier ones, in the picture as on the screen.
        const QImage held = canvas.picture().convertToFormat(QImage::Format_RGB32);
        QTest::qWait(150);
        const QImage shown = onscreen();
        ASSERT_EQ(shown.size(), held.size());

        struct Pixel {
            int x, y;
            Colour colour;
        };
        const Pixel probes[] = {{100, 100, red},
                                {250, 100, blue},
                                {200, 100, green},
                                {350, 100, blue},
                                {200, 50, green}};
        for (const Pixel& p : probes) {
            EXPECT_EQ(held.pixelColor(p.x, p.y), qcolour(p.colour)) << p.x << "," << p.y;
        }
        int differ = 0;
        for (int y = 0; y < held.height(); ++y) {
            for (int x = 0; x < held.width(); ++x) differ += held.pixel(x, y) != shown.pixel(x, y);
        }
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
