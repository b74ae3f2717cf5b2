// The picture copied, saved and printed from the real windows (offscreen, or
// Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>

#include "fulldisk.h"
#include "lessonwindows.h"

namespace {

using Pictures = testing_support::LessonWindows;

const QColor markcolour(0, 110, 40);

TEST_F(Pictures, CopyPutsWhatTheWindowShowsMarksIncluded) {
    diagramonly();
    run->get<QCheckBox>("kathetos").setChecked(true);
    QGuiApplication::clipboard()->clear();
    run->action("antigrafi").trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_GT(testing_support::count(copied, markcolour), 100);
    EXPECT_TRUE(copied.convertToFormat(QImage::Format_RGB32) ==
                run->canvas->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Pictures, SavedPictureIsWholeOrNotThereAtAll) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    diagramonly();
    run->get<QCheckBox>("kathetos").setChecked(true);
    QString suggested;
    QString answer;
    QStringList complaints;
    run->rixo->setchooser([&](const QString& name) {
        suggested = name;
        return answer;
    });
    run->rixo->setcomplaint([&](const QString& message) { complaints << message; });

    answer = folder.filePath("lesson");
    run->action("apothikefsi").trigger();
    EXPECT_TRUE(
        QRegularExpression(R"(/wavebend-\d{4}-\d\d-\d\d-\d{4}\.png$)").match(suggested).hasMatch())
        << suggested.toStdString();
    const QImage saved(folder.filePath("lesson.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(complaints.isEmpty());
    EXPECT_TRUE(saved == run->canvas->grab().toImage().convertToFormat(saved.format()))
        << "the file is not what the window shows, marks included";

    // Into a folder that is not there, and onto a folder: refused, and
    // nothing left behind.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.png"));
    for (const QString& where :
         {folder.filePath("missing/picture.png"), folder.filePath("taken.png")}) {
        complaints.clear();
        answer = where;
        run->action("apothikefsi").trigger();
        ASSERT_EQ(complaints.size(), 1) << where.toStdString();
        EXPECT_TRUE(complaints[0].contains(where)) << complaints[0].toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"lesson.png", "taken.png"}));
    EXPECT_TRUE(QDir(folder.filePath("taken.png")).isEmpty());

    // Cancelled: nothing at all.
    complaints.clear();
    answer.clear();
    run->action("apothikefsi").trigger();
    EXPECT_TRUE(complaints.isEmpty());
}

// A PDF tool's output (poppler-utils), or empty when it did not run.
QByteArray poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

// The page: the picture as lines across the page's width, then the read-outs,
// the date and, while the FRESNEL window is open, its table.
TEST_F(Pictures, PrintFillsThePageWithLinesReadoutsAndTheFresnelTable) {
    diagramonly();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath("lesson.pdf");
    QRectF paper;
    run->rixo->setprintsetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        paper = printer.pageLayout().fullRectPoints();
        return true;
    });
    run->get<QCheckBox>("showfresnel").setChecked(true);

    run->action("ektyposi").trigger();
    const QString text = QString::fromUtf8(poppler("pdftotext", {"-layout", pdf, "-"}));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read " << pdf.toStdString();
    const auto angle = text.indexOf(QString::fromUtf8("ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ 30°"));
    const auto date = text.indexOf(QString::fromUtf8("Ημερομηνία: "));
    // Unpolarised light at 30° into glass: R = 4.15 %, T = 95.85 %.
    const QString mark =
        QRegularExpression::escape(QString::fromStdString(run->toolkit().decimalmark()));
    const QRegularExpression row(QString::fromUtf8(R"(FRESNEL(.|\n)*απόλωτο\s+4)") + mark +
                                 R"(15\s+95)" + mark + "85");
    EXPECT_GE(angle, 0) << text.toStdString();
    EXPECT_GT(date, angle) << text.toStdString();
    EXPECT_GT(text.indexOf(row), angle) << text.toStdString();

    // Lines, not a picture of them: nothing in the file is an image.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));
    file.close();

    // The picture, seen at 50 dpi, spans the page between its margins.
    const QImage page = QImage::fromData(poppler("pdftoppm", {"-r", "50", "-png", pdf}));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), paper.width() * 50 / 72, 2);
    const int y = page.height() / 6;
    int left = page.width();
    int right = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (page.pixelColor(x, y) != QColor(Qt::white)) {
            left = std::min(left, x);
            right = x;
        }
    }
    EXPECT_GT(right - left, page.width() * 0.8) << left << " to " << right;

    // Without the window, no table.
    run->get<QCheckBox>("showfresnel").setChecked(false);
    run->action("ektyposi").trigger();
    const QString alone = QString::fromUtf8(poppler("pdftotext", {"-layout", pdf, "-"}));
    EXPECT_GE(alone.indexOf(QString::fromUtf8("ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ")), 0) << alone.toStdString();
    EXPECT_EQ(alone.indexOf(QString::fromUtf8("απόλωτο")), -1) << alone.toStdString();
}

// Runs command, which opens a modal dialog; once the dialog has been on the
// screen a moment, where its frame is, and the dialog is cancelled.
QRect dialogplace(const std::function<void()>& command) {
    QRect place;
    int seen = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        // The window manager may still move it.
        if (++seen < 10) return;
        place = dialog->frameGeometry();
        dialog->reject();
    });
    poll.start(50);
    command();
    return place;
}

// The save, print and message dialogs leave the picture in sight.
TEST_F(Pictures, DialogsOpenBesideTheDrawingWindow) {
    diagramonly();
    const QTemporaryDir folder;
    const QRect picture(run->canvas->mapToGlobal(QPoint(0, 0)), run->canvas->size());
    const struct {
        const char* dialog;
        std::function<void()> open;
    } cases[] = {
        {"save", [&] { run->action("apothikefsi").trigger(); }},
        {"print", [&] { run->action("ektyposi").trigger(); }},
        {"message",
         [&] {
             run->rixo->setchooser([&](const QString&) { return folder.filePath("no/a.png"); });
             run->action("apothikefsi").trigger();
         }},
    };
    const QRect screen = run->rixo->screen()->availableGeometry();
    for (const auto& c : cases) {
        const QRect place = dialogplace(c.open);
        ASSERT_FALSE(place.isEmpty()) << c.dialog << " never showed";
        // Only a dialog wider than the room beside the picture may reach over
        // it, and then only from the screen's edge.
        const bool wide = place.width() > screen.right() - picture.right();
        EXPECT_TRUE(!place.intersects(picture) || (wide && place.right() == screen.right()))
            << c.dialog << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
            << place.height() << " over the picture at " << picture.x() << "," << picture.y() << " "
            << picture.width() << "x" << picture.height();
    }
}

// The name asks for the format; a name without a known ending gets .png.
TEST_F(Pictures, SavedPictureTakesTheFormatItsNameAsksFor) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    diagramonly();
    QString answer;
    QString suggested;
    run->rixo->setchooser([&](const QString& name) {
        suggested = name;
        return answer;
    });
    QStringList complaints;
    run->rixo->setcomplaint([&](const QString& message) { complaints << message; });
    const struct {
        const char* name;
        const char* written;
        QByteArray start;
    } cases[] = {
        {"lesson.png", "lesson.png", "\x89PNG"},
        {"lesson.JPG", "lesson.JPG", "\xFF\xD8\xFF"},
        {"lesson.jpeg", "lesson.jpeg", "\xFF\xD8\xFF"},
        {"lesson.svg", "lesson.svg", "<?xml"},
        {"lesson.gif", "lesson.gif.png", "\x89PNG"},
    };
    for (const auto& c : cases) {
        answer = folder.filePath(c.name);
        run->action("apothikefsi").trigger();
        QFile file(folder.filePath(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(file.read(c.start.size()) == c.start) << c.name;
    }
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join(' ').toStdString();
    // The next dialog starts where the last file went.
    EXPECT_EQ(QFileInfo(suggested).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());

    // The SVG holds the picture's lines: drawn, it shows the rays.
    QSvgRenderer svg(folder.filePath("lesson.svg"));
    ASSERT_TRUE(svg.isValid());
    QImage drawn(run->canvas->size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage shown = run->canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) differ += drawn.pixel(x, y) != shown.pixel(x, y);
    }
    // Antialiased edges differ, the lines themselves do not.
    EXPECT_LT(differ, drawn.width() * drawn.height() / 20);
}

// A full disk: the old file stays byte for byte, the user hears why in
// Greek, and no temporary file is left behind, for every kind of file the
// picture goes to.
TEST_F(Pictures, FullDiskKeepsTheOldFileAndSaysSo) {
    if (!testing_support::FullDisk::root()) GTEST_SKIP() << "mounting a small disk needs root";
    diagramonly();
    run->get<QCheckBox>("kathetos").setChecked(true);
    QStringList complaints;
    run->rixo->setcomplaint([&](const QString& message) { complaints << message; });
    QString target;
    run->rixo->setchooser([&](const QString&) { return target; });
    run->rixo->setprintsetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    });
    const QByteArray old = QByteArray("an older lesson's file ").repeated(600);
    for (const char* name : {"old.png", "old.jpg", "old.svg", "old.pdf"}) {
        const char* command = QString(name).endsWith(".pdf") ? "ektyposi" : "apothikefsi";
        const QTemporaryDir roomy;
        target = roomy.filePath(name);
        complaints.clear();
        run->action(command).trigger();
        ASSERT_TRUE(complaints.isEmpty()) << complaints.join(' ').toStdString();
        const qint64 size = QFileInfo(target).size();
        // No room at all, and room for the file but its last page (or as much
        // as the small disk has).
        for (const qint64 left : {qint64(0), std::min((size - 1) / 4096 * 4096, qint64(32768))}) {
            const std::string which = std::string(name) + " with " + std::to_string(left);
            testing_support::FullDisk disk;
            ASSERT_TRUE(disk.ready()) << "tmpfs could not be mounted";
            target = disk.path(name);
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
            file.close();
            ASSERT_TRUE(disk.fill(left)) << which;
            complaints.clear();
            run->action(command).trigger();
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << which;
            EXPECT_TRUE(file.readAll() == old) << which;
            file.close();
            ASSERT_EQ(complaints.size(), 1) << which;
            EXPECT_TRUE(complaints[0].contains(target)) << complaints[0].toStdString();
            EXPECT_TRUE(complaints[0].contains(QString::fromUtf8("χώρος")))
                << complaints[0].toStdString();
            EXPECT_EQ(disk.entries(), QStringList({"fill", name})) << which;

            // A new name: no file at all.
            target = disk.path(QStringLiteral("new-") + name);
            complaints.clear();
            run->action(command).trigger();
            EXPECT_EQ(complaints.size(), 1) << which;
            EXPECT_EQ(disk.entries(), QStringList({"fill", name})) << which;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
