#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryFile>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>

#include "platform/qt/qttoolkit.h"
#include "platform/raster.h"

// Readable failures.
void PrintTo(const QColor& colour, std::ostream* os) {
    *os << colour.name(QColor::HexArgb).toStdString();
}
void PrintTo(const QImage& image, std::ostream* os) {
    *os << "QImage " << image.width() << "x" << image.height();
}

namespace platform {
namespace {

// The application lives from before the first test to after the last: Qt's
// own statics must outlive it. Two screens: the usual one, and a HiDPI one to
// the right of it to move a window to; the offscreen platform reads them from
// a file.
class Application : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(screens.open());
        screens.write(R"({"screens": [
            {"name": "plain", "x": 0, "y": 0, "width": 1024, "height": 768,
             "logicalDpi": 96, "dpr": 1},
            {"name": "hidpi", "x": 1024, "y": 0, "width": 1024, "height": 768,
             "logicalDpi": 96, "dpr": 2}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
        app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app.reset(); }

private:
    QTemporaryFile screens;
    int argc = 1;
    char name[16] = "test_qtsurface";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

// gtest owns the environment.
const testing::Environment* const application =
    testing::AddGlobalTestEnvironment(std::make_unique<Application>().release());

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour navy = rgb(0, 0, 128);
constexpr Colour yellow = rgb(255, 255, 0);

// The canvas's back colour in these tests: no line is drawn in it.
constexpr Colour paper = rgb(1, 2, 3);

QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}
// Nothing drawn there: the canvas shows its back colour, an image of our own
// is still transparent.
bool blank(const QImage& image, int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    return colour.alpha() == 0 || colour == qcolour(paper);
}

bool allblank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!blank(image, x, y)) return false;
        }
    }
    return true;
}

// The rows lit in one column of the picture.
std::vector<int> litrows(const QImage& image, int x) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (!blank(image, x, y)) rows.push_back(y);
    }
    return rows;
}

class QtSurface : public testing::Test {
protected:
    QtSurface() {
        window.setbackcolor(paper);
        window.setplace({0, 0, 640 * 15, 480 * 15});
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // World units of a quarter pixel, y up, origin at the lower-left corner:
    // every pixel edge is a whole world number, exactly.
    void quarterscale() { canvas.Scale(0, canvas.height() / 4.0F, canvas.width() / 4.0F, 0); }
    float worldx(int px) const { return px / 4.0F; }
    float worldy(int px) const { return (canvas.height() - px) / 4.0F; }

    QtToolkit toolkit{QSize(1024, 768)};
    QtDrawingWindow& window = toolkit.newdrawingwindow({"drawing", "Drawing", ""});
    Canvas& canvas = window.canvas();
};

TEST_F(QtSurface, LineLandsWhereTheScaleSays) {
    quarterscale();
    canvas.Line(worldx(40), worldy(100), worldx(120), worldy(100), red);
    const QImage& picture = canvas.picture();

    EXPECT_EQ(litrows(picture, 80), std::vector<int>{100});
    for (int x = 41; x < 120; ++x) EXPECT_EQ(pixel(picture, x, 100), QColor(Qt::red)) << x;
    EXPECT_TRUE(blank(picture, 38, 100));
    EXPECT_TRUE(blank(picture, 122, 100));
}

TEST_F(QtSurface, LineWithoutColourUsesTheButtonTextColour) {
    QPalette palette = canvas.palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    canvas.setPalette(palette);
    quarterscale();
    canvas.Line(worldx(10), worldy(20), worldx(60), worldy(20));
    EXPECT_EQ(pixel(canvas.picture(), 30, 20), QColor(0, 128, 0));
}

TEST_F(QtSurface, LaterLinesOverdrawEarlierOnesExactly) {
    quarterscale();
    canvas.DrawWidth(3);
    canvas.Line(worldx(10), worldy(50), worldx(200), worldy(90), red);
    canvas.Line(worldx(10), worldy(50), worldx(200), worldy(90), yellow);
    const QImage& picture = canvas.picture();
    int lit = 0;
    for (int y = 40; y < 100; ++y) {
        for (int x = 0; x < 210; ++x) {
            if (blank(picture, x, y)) continue;
            ++lit;
            EXPECT_EQ(pixel(picture, x, y), QColor(Qt::yellow)) << x << "," << y;
        }
    }
    EXPECT_GT(lit, 3 * 190);
}

// From (100, 180) px towards (-1.6e17, 180 + 1e17) px: the true line crosses
// the left edge at row 242.5.
TEST_F(QtSurface, FarAwayEndStillCrossesTheEdgeOnTheTrueRow) {
    canvas.Scale(0, 0, canvas.width(), canvas.height());
    const float farx = -1.6e17F;
    const float fary = 180 + 1e17F;
    const double exact = 180 + (0 - 100) * ((double(fary) - 180) / (double(farx) - 100));
    ASSERT_NEAR(exact, 242.5, 1e-4);  // the far end is a float

    canvas.Line(100, 180, farx, fary, red);
    const std::vector<int> rows = litrows(canvas.picture(), 0);
    ASSERT_FALSE(rows.empty());
    for (int row : rows) EXPECT_NEAR(row + 0.5, exact, 1.0);

    // The case must be one that Qt gets wrong by itself, or this proves nothing.
    QImage bare(canvas.picture().size(), QImage::Format_ARGB32_Premultiplied);
    bare.fill(Qt::transparent);
    QPainter painter(&bare);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(QLineF(100, 180, farx, fary));
    painter.end();
    const std::vector<int> barerows = litrows(bare, 0);
    ASSERT_FALSE(barerows.empty());
    EXPECT_GT(std::abs(barerows.front() + 0.5 - exact), 1.0);
}

// Near ends Qt clips well by itself; our own cut must not show, whatever the
// pen width and slope.
// Every lit pixel of one image has a lit pixel of the other at most one away.
bool withinapixel(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (blank(a, x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    near = b.valid(x + dx, y + dy) && !blank(b, x + dx, y + dy);
                }
            }
            if (!near) return false;
        }
    }
    return true;
}

TEST_F(QtSurface, CutLinesLookLikeUncutOnes) {
    canvas.Scale(0, 0, canvas.width(), canvas.height());
    const QLineF lines[] = {{-30, -200, 60, 400}, {200, 100, -10, 110}, {-20, 700, 20, 100}};
    for (int width : {1, 2, 3, 8}) {
        for (const QLineF& line : lines) {
            canvas.Cls();
            canvas.DrawWidth(width);
            canvas.Line(line.x1(), line.y1(), line.x2(), line.y2(), red);
            const QImage& picture = canvas.picture();

            QImage uncut(picture.size(), QImage::Format_ARGB32_Premultiplied);
            uncut.fill(Qt::transparent);
            walkline(uncut.width(), uncut.height(), line.x1(), line.y1(), line.x2(), line.y2(),
                     width, [&](int x, int y) { uncut.setPixelColor(x, y, Qt::red); });
            // The cut ends may round a sample the other way, never further.
            EXPECT_TRUE(withinapixel(picture, uncut)) << "width " << width << " from " << line.x1();
            EXPECT_TRUE(withinapixel(uncut, picture)) << "width " << width << " from " << line.x1();
            if (width > 2) continue;

            // The widths the program draws with look like Qt's own aliased lines.
            QImage qt(picture.size(), QImage::Format_ARGB32_Premultiplied);
            qt.fill(Qt::transparent);
            QPainter painter(&qt);
            painter.setPen(QPen(Qt::red, width, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(line);
            painter.end();
            EXPECT_TRUE(withinapixel(picture, qt)) << "width " << width << " from " << line.x1();
            EXPECT_TRUE(withinapixel(qt, picture)) << "width " << width << " from " << line.x1();
        }
    }
}

TEST_F(QtSurface, NonFiniteEndsDrawNothing) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    quarterscale();
    canvas.Line(nan, 10, 20, 30, red);
    canvas.Line(10, inf, 20, 30, red);
    canvas.Line(10, 10, -inf, 30, red);
    canvas.Scale(5, 5, 5, 5);  // no extent: every point maps to infinity or NaN
    canvas.Line(10, 10, 20, 30, red);
    EXPECT_TRUE(allblank(canvas.picture()));
}

TEST_F(QtSurface, ClsEmptiesThePicture) {
    quarterscale();
    canvas.Line(worldx(10), worldy(10), worldx(100), worldy(80), red);
    ASSERT_FALSE(allblank(canvas.picture()));
    canvas.Cls();
    EXPECT_TRUE(allblank(canvas.picture()));
    canvas.Line(worldx(10), worldy(10), worldx(100), worldy(10), red);
    EXPECT_FALSE(blank(canvas.picture(), 50, 10));
}

TEST_F(QtSurface, ShowsBackColourThenBandThenPicture) {
    quarterscale();
    window.setbackcolor(navy);
    // 24 px left of the canvas, 200 x 100 px, its top at row 150: smaller than
    // the canvas below it.
    Shape& band = window.addshape({{"band", "", ""}, {-360, 0, 200 * 15, 100 * 15}, yellow});
    band.settop(worldy(150));
    canvas.Line(worldx(0), worldy(200), worldx(300), worldy(200), red);

    const QImage shown = canvas.grab().toImage();
    const QColor outline = canvas.palette().color(QPalette::WindowText);
    ASSERT_NE(outline, QColor(Qt::yellow));
    struct Probe {
        int x, y;
        QColor colour;
    };
    const Probe probes[] = {
        {50, 149, QColor(0, 0, 128)},  // above the band
        {50, 150, outline},            // its top edge
        {0, 170, QColor(Qt::yellow)},  // its left edge is off the canvas
        {50, 170, QColor(Qt::yellow)},
        // It reaches on to the right and bottom edges, its outline beyond them,
        // though it is only 200 x 100 px itself.
        {175, 170, QColor(Qt::yellow)},
        {canvas.width() - 1, 170, QColor(Qt::yellow)},
        {50, 250, QColor(Qt::yellow)},
        {canvas.width() - 1, canvas.height() - 1, QColor(Qt::yellow)},
        {50, 200, QColor(Qt::red)},
        {250, 200, QColor(Qt::red)},
    };
    for (const Probe& p : probes) EXPECT_EQ(pixel(shown, p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(QtSurface, BandTopFollowsTheScale) {
    quarterscale();
    window.setbackcolor(navy);
    Shape& band = window.addshape({{"band", "", ""}, {0, 0, 100 * 15, 50 * 15}, yellow});
    band.settop(worldy(40));
    canvas.Scale(0, canvas.height() / 2.0F, canvas.width() / 2.0F, 0);  // now half pixels
    // World y that was row 40 is now row height - 2 * (height - 40) / 4.
    const int top = canvas.height() - (canvas.height() - 40) / 2;
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(pixel(shown, 50, top - 1), QColor(0, 0, 128));
    EXPECT_EQ(pixel(shown, 50, top + 5), QColor(Qt::yellow));
}

TEST_F(QtSurface, CopyPutsWhatTheCanvasShowsOnTheClipboard) {
    quarterscale();
    window.setbackcolor(navy);
    canvas.Line(worldx(0), worldy(30), worldx(300), worldy(30), red);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence::Copy);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), canvas.size());
    EXPECT_EQ(copied.pixelColor(100, 10), QColor(0, 0, 128));
    EXPECT_EQ(copied.pixelColor(100, 30), QColor(Qt::red));
}

TEST_F(QtSurface, PictureSurvivesRepaints) {
    quarterscale();
    canvas.Line(worldx(0), worldy(30), worldx(300), worldy(30), red);
    canvas.repaint();
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(pixel(canvas.grab().toImage(), 100, 30), QColor(Qt::red));
}

// Records the areas the canvas repaints.
class Repaints final : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

// Where no line goes straight to the screen, a new line repaints the tiles
// it crossed: every pixel it changed, and not the whole canvas.
TEST_F(QtSurface, NewLinesRepaintWhereTheyWent) {
    quarterscale();
    Repaints repaints;
    canvas.installEventFilter(&repaints);
    for (const int pen : {1, 5}) {
        QTest::qWait(50);
        const QImage before = canvas.picture().copy();
        repaints.painted = QRegion();
        canvas.DrawWidth(pen);
        canvas.Line(worldx(3), worldy(5), worldx(600), worldy(470), pen == 1 ? red : navy);
        canvas.Line(worldx(620), worldy(10), worldx(10), worldy(200), pen == 1 ? red : navy);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !repaints.painted.isEmpty(); }));
        QTest::qWait(50);
        const QImage& after = canvas.picture();
        int changed = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == before.pixel(x, y)) continue;
                ++changed;
                EXPECT_TRUE(repaints.painted.contains(QPoint(x, y)))
                    << pen << ": " << x << "," << y;
            }
        }
        EXPECT_GT(changed, 0);
        qint64 area = 0;
        for (const QRect& r : repaints.painted) area += qint64(r.width()) * r.height();
        EXPECT_LT(area, qint64(canvas.width()) * canvas.height() / 3) << pen;
    }
}

TEST_F(QtSurface, PictureFollowsTheDevicePixelRatio) {
    EXPECT_EQ(canvas.picture().devicePixelRatio(), 1.0);
    EXPECT_EQ(canvas.picture().size(), canvas.size());

    window.move(1024 + 100, 100);  // onto the HiDPI screen
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.devicePixelRatioF() == 2.0; }));
    quarterscale();
    canvas.Line(worldx(40), worldy(100), worldx(120), worldy(100), red);
    const QImage& picture = canvas.picture();
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.size(), canvas.size() * 2);
    // A 1-px pen is one logical pixel: two crisp device rows about row 100.
    const std::vector<int> rows = litrows(picture, 160);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1], rows[0] + 1);
    EXPECT_NEAR(rows[0], 200, 1);
    for (int row : rows) EXPECT_EQ(pixel(picture, 160, row), QColor(Qt::red)) << row;
}

// A world of any shape lands on the canvas at one scale across and down: its
// middle at the canvas's middle, covering the whole canvas, so a line drawn
// at an angle shows at that angle.
TEST_F(QtSurface, OneScaleAcrossAndDownKeepsAngles) {
    struct Case {
        const char* what;
        float worldwidth, worldheight;
    };
    const float aspect = static_cast<float>(canvas.width()) / static_cast<float>(canvas.height());
    const Case cases[] = {
        {"the screen's 4:3 on a wider canvas", 857.142883F, 642.857117F},
        {"16:9, wider than the canvas", 960.0F, 540.0F},
        {"a tall world", 500.0F, 1000.0F},
        {"the canvas's own shape", 750.0F * aspect / (1 + aspect), 750.0F / (1 + aspect)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.Cls();
        canvas.Scale(0, c.worldheight, c.worldwidth, 0);
        const double across = canvas.worldtopixelx(1) - canvas.worldtopixelx(0);
        const double up = canvas.worldtopixely(0) - canvas.worldtopixely(1);
        EXPECT_NEAR(across, up, across * 1e-9);
        EXPECT_NEAR(canvas.worldtopixelx(c.worldwidth / 2), canvas.width() / 2.0, 1e-6);
        EXPECT_NEAR(canvas.worldtopixely(c.worldheight / 2), canvas.height() / 2.0, 1e-6);
        const double left = canvas.worldtopixelx(0);
        const double top = canvas.worldtopixely(c.worldheight);
        EXPECT_LE(left, 1e-6);
        EXPECT_LE(top, 1e-6);
        EXPECT_LT(std::min(std::fabs(left), std::fabs(top)), 1e-6)
            << "the world is larger than it needs";

        // Down from the middle to the right at 30 degrees from the vertical.
        const double degrees = 30;
        const double radians = degrees * std::numbers::pi / 180;
        const float x = c.worldwidth / 2;
        const float y = c.worldheight / 2;
        const float length = c.worldheight / 3;
        canvas.Line(x, y, x + length * static_cast<float>(std::sin(radians)),
                    y - length * static_cast<float>(std::cos(radians)), red);
        const QImage& picture = canvas.picture();
        // The middle of the lit run in two rows far apart.
        const auto middleof = [&](int row) {
            double sum = 0;
            int lit = 0;
            for (int px = 0; px < picture.width(); ++px) {
                if (pixel(picture, px, row) == QColor(Qt::red)) {
                    sum += px;
                    ++lit;
                }
            }
            return lit > 0 ? sum / lit : -1e9;
        };
        const int from = canvas.height() / 2 + 5;
        const int to = canvas.height() / 2 + canvas.height() / 4;
        const double shown =
            std::atan2(middleof(to) - middleof(from), to - from) * 180 / std::numbers::pi;
        EXPECT_NEAR(shown, degrees, 0.5);
    }
}

// The lit rows of a column that show colour.
std::vector<int> rowsof(const QImage& image, int x, const QColor& colour) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (pixel(image, x, y) == colour) rows.push_back(y);
    }
    return rows;
}

// A larger canvas draws the lines again at its own scale: one crisp row
// where a 1-px line lies, the last colour drawn on a place, nothing from
// before the last Cls.
TEST_F(QtSurface, ALargerCanvasDrawsItsLinesAgainCrisp) {
    quarterscale();
    canvas.Line(worldx(0), worldy(60), worldx(300), worldy(60), navy);
    canvas.Cls();
    canvas.Line(worldx(0), worldy(100), worldx(300), worldy(100), red);
    canvas.Line(worldx(0), worldy(140), worldx(300), worldy(140), red);
    canvas.Line(worldx(0), worldy(100), worldx(300), worldy(100), yellow);
    const float liney = worldy(100);
    const float otherliney = worldy(140);

    window.setplace({0, 0, 1280 * 15, 960 * 15});
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.width() > 1000; }));
    const QImage& picture = canvas.picture();
    const int x = static_cast<int>(canvas.worldtopixelx(worldx(150)));
    const std::vector<int> yellowrows = rowsof(picture, x, Qt::yellow);
    ASSERT_EQ(yellowrows.size(), 1U);
    EXPECT_NEAR(yellowrows[0] + 0.5, canvas.worldtopixely(liney), 0.5);
    const std::vector<int> redrows = rowsof(picture, x, Qt::red);
    ASSERT_EQ(redrows.size(), 1U);
    EXPECT_NEAR(redrows[0] + 0.5, canvas.worldtopixely(otherliney), 0.5);
    EXPECT_EQ(litrows(picture, x).size(), 2U) << "a line from before the Cls came back";
}

// Past the lines it keeps, the canvas stretches the picture it had; after
// a Cls it keeps them again.
TEST_F(QtSurface, TooManyLinesToKeepAreStretched) {
    quarterscale();
    const float left = worldx(0);
    const float right = worldx(300);
    const float middle = worldx(150);
    const float liney = worldy(100);
    canvas.Line(left, liney, right, liney, red);
    // A dot on each pixel of 300 x 200 below the line.
    for (int i = 0; i < 60000; ++i) {
        const float y = worldy(200 + i % 200);
        const float x = worldx(i / 200);
        canvas.Line(x, y, x + 0.1F, y, yellow);
    }
    window.setplace({0, 0, 1280 * 15, 960 * 15});
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.width() > 1000; }));
    const int x = static_cast<int>(canvas.worldtopixelx(middle));
    const double row = canvas.worldtopixely(liney);
    std::vector<int> rows = litrows(canvas.picture(), x);
    std::erase_if(rows, [&](int r) { return r > row + 50; });  // the dots
    ASSERT_FALSE(rows.empty()) << "the picture vanished";
    for (int r : rows) EXPECT_NEAR(r, row, 3.0);
    EXPECT_GT(rows.size(), 1U) << "a stretched line is more than a pixel high";

    canvas.Cls();
    canvas.Line(left, liney, right, liney, red);
    window.setplace({0, 0, 640 * 15, 480 * 15});
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.width() < 700; }));
    const int back = static_cast<int>(canvas.worldtopixelx(middle));
    EXPECT_EQ(rowsof(canvas.picture(), back, Qt::red).size(), 1U);
}

TEST_F(QtSurface, TimerAskedForOneMillisecondTicksAboutSixtyTwoTimesASecond) {
    int ticks = 0;
    Timer& timer = window.addtimer({"clock", "", ""}, 1, [&] { ++ticks; });
    EXPECT_TRUE(timer.enabled());
    QTest::qWait(320);
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 320 / 16 + 1);

    timer.setenabled(false);
    EXPECT_FALSE(timer.enabled());
    const int stopped = ticks;
    QTest::qWait(100);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(QtSurface, TimerTakesANewPaceRunningOrStopped) {
    int ticks = 0;
    window.addtimer({"clock", "", ""}, 1, [&] { ++ticks; });
    QtTimer* timer = window.timer("clock");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(window.timer("other"), nullptr);
    timer->setinterval(100);
    EXPECT_TRUE(timer->enabled());
    QTest::qWait(350);
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 4);

    timer->setenabled(false);
    timer->setinterval(5);
    EXPECT_EQ(timer->interval(), 16);
    EXPECT_FALSE(timer->enabled());
}

// Qt holds back a timer's own tick while its handler runs a nested event
// loop, but not once the handler has restarted it.
TEST_F(QtSurface, TimerTickNeverReentersEvenWhenRestarted) {
    int ticks = 0;
    bool inside = false;
    bool reentered = false;
    Timer* timer = nullptr;
    timer = &window.addtimer({"clock", "", ""}, 1, [&] {
        reentered = reentered || inside;
        inside = true;
        ++ticks;
        timer->setenabled(false);
        timer->setenabled(true);
        QTest::qWait(100);  // a nested event loop, as a message box would run
        inside = false;
    });
    QTest::qWait(250);
    EXPECT_GE(ticks, 1);
    EXPECT_FALSE(reentered);
}

}  // namespace
}  // namespace platform
