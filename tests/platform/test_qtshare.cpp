// What the Qt toolkit does for a lesson that travels and a lab's table: text
// on the clipboard, a text file written whole, a QR code in a window of its
// own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "platform/qt/qtcode.h"
#include "platform/qt/qttoolkit.h"
#include "qtapplication.h"

namespace platform {
namespace {

TEST(QtShare, TextGoesOnTheClipboardAsItIs) {
    QtToolkit toolkit(QSize(1024, 768));
    const std::string text = "δοκιμή\tθ₁ (°)\n1\t30,0\n";
    toolkit.copytext(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
}

TEST(QtShare, ATextFileIsWrittenWholeWhereTheUserSays) {
    QtToolkit toolkit(QSize(1024, 768));
    const QTemporaryDir folder;
    QString answer;
    QString suggested;
    toolkit.settextchooser([&](const QString& name) {
        suggested = name;
        return answer;
    });
    QStringList complaints;
    toolkit.settextcomplaint([&](const QString& message) { complaints << message; });
    const std::string text = "δοκιμή,θ₁ (°)\r\n1,30.0\r\n";

    answer = folder.filePath("trials.csv");
    toolkit.savetext({"wavebend-lab.csv", "text/csv", text});
    EXPECT_TRUE(suggested.endsWith("/wavebend-lab.csv")) << suggested.toStdString();
    QFile saved(answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), text);
    // A name without the kind's suffix gets it.
    answer = folder.filePath("plain");
    toolkit.savetext({"wavebend-lab.csv", "text/csv", text});
    EXPECT_TRUE(QFile::exists(folder.filePath("plain.csv")));
    // Cancelled: nothing written, nothing said.
    answer.clear();
    toolkit.savetext({"wavebend-lab.csv", "text/csv", text});
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join(' ').toStdString();
    // Nowhere to go: said, with where.
    answer = folder.filePath("missing/trials.csv");
    toolkit.savetext({"wavebend-lab.csv", "text/csv", text});
    ASSERT_EQ(complaints.size(), 1);
    EXPECT_TRUE(complaints[0].contains(answer)) << complaints[0].toStdString();
}

// Whether the image's modules from (x, y) on are a finder pattern: a dark
// ring of seven, a light ring, a dark square of three.
bool finder(const QImage& image, int pixels, int x, int y) {
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            const int ring = std::max(std::abs(row - 3), std::abs(column - 3));
            const bool dark = ring != 2;
            const QColor seen = image.pixelColor((x + column) * pixels + pixels / 2,
                                                 (y + row) * pixels + pixels / 2);
            if ((seen.lightness() < 128) != dark) return false;
        }
    }
    return true;
}

TEST(QtShare, AQrCodeHasItsFindersAndItsQuietZone) {
    const Modules modules = qrmodules("https://school.example/wavebend.html#a=40,m=air-glass,k=1");
    // Version n is 17 + 4n modules across.
    ASSERT_GT(modules.size, 17);
    EXPECT_EQ((modules.size - 17) % 4, 0);
    const int pixels = 3;
    const QImage image = qrimage(modules, pixels);
    const int side = modules.size + 8;
    ASSERT_EQ(image.size(), QSize(side * pixels, side * pixels));
    EXPECT_TRUE(finder(image, pixels, 4, 4));
    EXPECT_TRUE(finder(image, pixels, 4 + modules.size - 7, 4));
    EXPECT_TRUE(finder(image, pixels, 4, 4 + modules.size - 7));
    EXPECT_FALSE(finder(image, pixels, 4 + modules.size - 7, 4 + modules.size - 7));
    for (int i = 0; i < side * pixels; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(0, i), QPoint(i, 4 * pixels - 1),
                               QPoint(side * pixels - 1, i)}) {
            EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
        }
    }
    // Text no QR code holds.
    EXPECT_EQ(qrmodules(std::string(8000, 'x')).size, 0);
}

// Read back by a reader of its own: the code holds the link.
TEST(QtShare, AReaderReadsTheLinkBack) {
    const QString reader = QStandardPaths::findExecutable("zbarimg");
    if (reader.isEmpty()) GTEST_SKIP() << "no zbarimg (zbar-tools)";
    const QTemporaryDir folder;
    const std::string link = "https://school.example/wavebend.html#a=40,q=bog2,l=en";
    const QString path = folder.filePath("code.png");
    ASSERT_TRUE(qrimage(qrmodules(link), 4).save(path));
    QProcess read;
    read.start(reader, {"--quiet", "--raw", path});
    ASSERT_TRUE(read.waitForFinished(20000));
    EXPECT_EQ(read.readAllStandardOutput().trimmed().toStdString(), link);
}

TEST(QtShare, TheCodeOpensLargeInAWindowOfItsOwnAndEscapeClosesIt) {
    QtToolkit toolkit(QSize(1024, 768));
    DrawingWindow& drawing = toolkit.newdrawingwindow({"rixo", "", ""});
    drawing.show();
    const std::string link = "https://school.example/wavebend.html#a=40";
    toolkit.showcode({"qr", "QR code of the lesson", "The lesson's link"}, "QR", link);
    QtCodeWindow* window = toolkit.codewindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->objectName(), "qr");
    EXPECT_EQ(window->accessibleName(), "QR code of the lesson");
    EXPECT_EQ(window->windowTitle(), "QR");
    EXPECT_EQ(window->findChild<QLabel*>("qrtext")->text().toStdString(), link);
    EXPECT_EQ(window->modules().size, qrmodules(link).size);
    // Painted: the top left finder's dark corner module is black on the screen.
    const QImage shown = window->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) dark += shown.pixelColor(x, y).lightness() < 64;
    }
    EXPECT_GT(dark, shown.width() * shown.height() / 10);
    // The same window for the next code.
    toolkit.showcode({"qr", "", ""}, "QR", "a=41");
    EXPECT_EQ(toolkit.codewindow(), window);
    EXPECT_EQ(window->findChild<QLabel*>("qrtext")->text(), "a=41");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST(QtShare, WithoutTheLanguagesChoiceOnlyTheProgramsOwn) {
    QtToolkit toolkit(QSize(1024, 768));
    EXPECT_EQ(toolkit.languages(), std::vector<std::string>{"el"});
    EXPECT_EQ(toolkit.language(), "el");
    toolkit.speak("en");
    EXPECT_EQ(toolkit.language(), "el");
}

}  // namespace
}  // namespace platform
