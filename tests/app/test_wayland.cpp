// The real windows as a native Wayland client, where the compositor places
// every top-level window itself.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/program.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qttoolkit.h"
#include "realwindows.h"

namespace {

// Builds the real toolkit and program as main() would and finds the drawing window, the controls
// window and the canvas by their object names; every test here needs Qt on its wayland platform.
class Wayland : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "wayland");
        toolkit = std::make_unique<platform::QtToolkit>();
        program = std::make_unique<app::Program>(*toolkit);
        program->Main();
        rixo = testing_support::findwidget<QMainWindow>("rixo");
        rixotext = testing_support::findwidget<QWidget>("rixotext");
        ASSERT_NE(rixo, nullptr);
        ASSERT_NE(rixotext, nullptr);
        canvas = rixo->findChild<platform::Canvas*>("canvas");
        ASSERT_NE(canvas, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo->window()));
    }
    // The program was built over the toolkit, so it goes first.
    void TearDown() override {
        program.reset();
        toolkit.reset();
    }

    std::unique_ptr<platform::QtToolkit> toolkit;
    std::unique_ptr<app::Program> program;
    QMainWindow* rixo = nullptr;
    QWidget* rixotext = nullptr;
    platform::Canvas* canvas = nullptr;
};

TEST_F(Wayland, BothWindowsSideBySideInOne) {
    QWidget* top = rixo->window();
    // With the compositor placing top levels itself, the two windows share one top level: rixo is
    // not that top level but a child of it.
    ASSERT_EQ(rixotext->window(), top);
    EXPECT_NE(top, rixo);
    EXPECT_TRUE(rixo->isVisible());
    EXPECT_TRUE(rixotext->isVisible());
    EXPECT_EQ(top->windowTitle(), QString::fromUtf8("ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ"));
    const QRect drawing = rixo->geometry();
    const QRect controls = rixotext->geometry();
    EXPECT_FALSE(drawing.intersects(controls))
        << drawing.x() << "," << drawing.y() << " " << drawing.width() << "x" << drawing.height();
    // QRect::right() is left + width - 1, so the controls begin at the very next pixel, with no
    // gap.
    EXPECT_EQ(controls.left(), drawing.right() + 1);
    EXPECT_TRUE(top->rect().contains(drawing));
    EXPECT_GT(canvas->width(), 0);
    EXPECT_GT(canvas->height(), 0);
}

// What the compositor shows: the picture, not the controls over it.
TEST_F(Wayland, TheScreenShowsThePicture) {
    // Stopped first so the picture does not change between the screenshot and the reading of it.
    rixo->findChild<QAction*>("Endof")->trigger();
    QTest::qWait(300);
    // A fresh directory for the screenshooter to write into, so the one PNG in it is this shot.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start("weston-screenshooter", {});
    ASSERT_TRUE(shooter.waitForStarted());
    // The compositor answers only while this client goes on with its events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shooter.state() == QProcess::NotRunning; }, 10000));
    const QStringList shots = QDir(dir.path()).entryList({"*.png"});
    ASSERT_EQ(shots.size(), 1);
    // RGB32 on both sides makes the pixels compare as plain QRgb values.
    const QImage screen = QImage(dir.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull());

    const QImage picture = canvas->picture().convertToFormat(QImage::Format_RGB32);
    const auto count = [](const QImage& image, QRgb colour) {
        qsizetype n = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Each RGB32 row is one 32-bit QRgb a pixel.
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) n += row[x] == colour ? 1 : 0;
        }
        return n;
    };
    // The paper above the boundary and the band below it.
    for (const QRgb colour : {qRgb(255, 255, 200), qRgb(255, 224, 192)}) {
        const qsizetype inpicture = count(picture, colour);
        // More than a quarter of the picture each, so a missing window cannot pass as a few stray
        // pixels.
        ASSERT_GT(inpicture, picture.width() * picture.height() / 4);
        // Where the compositor put the window is its own business; the
        // picture's colours must all be on the screen.
        EXPECT_GE(count(screen, colour), inpicture)
            << qRed(colour) << "," << qGreen(colour) << "," << qBlue(colour);
    }
}
}  // namespace

int main(int argc, char* argv[]) {
    // QApplication comes first and takes its own arguments, such as the platform, out of argv
    // before googletest reads it.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
