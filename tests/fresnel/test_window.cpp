// The FRESNEL window with the real program on a real platform (offscreen, or
// Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QMainWindow>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <functional>
#include <memory>

#include "app/program.h"
#include "fresnel/feature.h"
#include "fulldisk.h"
#include "optics/fresnel.h"
#include "platform/format.h"
#include "platform/qt/qttoolkit.h"
#include "realwindows.h"

namespace {

// Builds the toolkit, then the program over it, then the feature over both; each later object is
// given references to the earlier ones, so they are built in this order and released in reverse.
class FresnelWindow : public ::testing::Test {
protected:
    // The check box is looked up only after Main has run; asserting it here lets every test use
    // box without checking it.
    void SetUp() override {
        toolkit = std::make_unique<platform::QtToolkit>(testing_support::testscreen());
        program = std::make_unique<app::Program>(*toolkit);
        feature = std::make_unique<fresnel::Feature>(*toolkit, *program);
        program->Main();
        box = find<QCheckBox>("showfresnel");
        ASSERT_NE(box, nullptr);
    }
    // Releases the feature first and the toolkit last, the reverse of SetUp, so nothing is
    // destroyed while something built from it still exists.
    void TearDown() override {
        feature.reset();
        program.reset();
        toolkit.reset();
    }

    // Looks a widget up by its object name; callers compare the result with nullptr where the
    // widget may be absent.
    template <typename T>
    static T* find(const char* name) {
        return testing_support::findwidget<T>(name);
    }
    // Ticking the box is what makes the window appear; feature->window() is null until then, so
    // tests call this before touching the window.
    fresnel::Window& open() {
        box->setChecked(true);
        return *feature->window();
    }
    static QString text(const char* label) { return find<QLabel>(label)->text(); }
    // item() is dereferenced without a check, so a row or column outside the table crashes the
    // test instead of failing it.
    static QString cell(int row, int column) {
        return find<QTableWidget>("fresneltable")->item(row, column)->text();
    }
    static QChart& chart() { return *find<QChartView>("graph")->chart(); }
    // Gives nullptr both when no series has this name and when the named series is not a
    // QLineSeries.
    static QLineSeries* series(const char* name) {
        for (auto* s : chart().series()) {
            if (s->objectName() == name) return qobject_cast<QLineSeries*>(s);
        }
        return nullptr;
    }
    // Takes the first vertical axis and dereferences the cast, so it relies on the chart having a
    // QValueAxis there.
    static QValueAxis& yaxis() {
        return *qobject_cast<QValueAxis*>(chart().axes(Qt::Vertical).constFirst());
    }
    // Polls for up to 20000 ms; a failed ASSERT only returns from this helper, and the calling
    // test then goes on.
    void waitfortick(double tick) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return program->simulation().tick >= tick; }, 20000));
    }
    // Converts the toolkit's screen size from twips to pixels: at 15 twips per pixel, 15360 twips
    // gives 1024 pixels.
    QSize screen() const {
        return {qRound(toolkit->screenwidth() / toolkit->twipsperpixel()),
                qRound(toolkit->screenheight() / toolkit->twipsperpixel())};
    }

    std::unique_ptr<platform::QtToolkit> toolkit;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<fresnel::Feature> feature;
    // Owned by the program's widgets, not by the fixture; set in SetUp.
    QCheckBox* box = nullptr;
};

TEST_F(FresnelWindow, CheckBoxBelowTheControlsAndLastInTheTabOrder) {
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(feature->window(), nullptr);
    auto* reflected = find<QCheckBox>("reflected");
    auto* caption = find<QLabel>("showfresnelcaption");
    EXPECT_EQ(caption->text(), QString::fromUtf8("ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL"));
    EXPECT_EQ(box->accessibleName(), QString::fromUtf8("Δείξε πίνακα και γράφημα Fresnel"));
    // The new box is placed and sized like the existing "reflected" box, and uses the same font
    // for itself and its caption.
    EXPECT_EQ(box->x(), reflected->x());
    EXPECT_EQ(box->size(), reflected->size());
    EXPECT_EQ(caption->x(), find<QLabel>("Label3")->x());
    EXPECT_EQ(box->font(), reflected->font());
    EXPECT_EQ(caption->font(), reflected->font());
    for (const char* above : {"Label4", "n1overn2", "Label2"}) {
        EXPECT_GT(box->y(), find<QWidget>(above)->geometry().bottom()) << above;
    }
    // Labels and containers in the focus chain take no focus, so the walk skips them to reach the
    // widget Tab would actually select.
    QWidget* next = find<QWidget>("n1overn2")->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, box);
}

TEST_F(FresnelWindow, OpensInTheLowerLeftQuarterAndHides) {
    fresnel::Window& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "FRESNEL");
    const QSize half = screen() / 2;
    // frameGeometry includes the title bar and borders, so the whole frame, not just the client
    // area, fills the lower left quarter.
    EXPECT_EQ(window.frameGeometry(), QRect(QPoint(0, half.height()), half));
    EXPECT_NE(window.minimumSize(), window.maximumSize());

    auto* graph = find<QChartView>("graph");
    const QSize before = graph->size();
    window.resize(window.size() + QSize(100, 120));
    // Gives the layout time to pass the resize on; growing by exactly the added size shows that
    // the graph takes all the extra room.
    QTest::qWait(50);
    EXPECT_EQ(graph->size(), before + QSize(100, 120));

    box->setChecked(false);
    EXPECT_FALSE(window.isVisible());
    box->setChecked(true);
    // Ticking the box again shows the same window object; no new one is made.
    EXPECT_EQ(feature->window(), &window);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FresnelWindow, ClosingItUnticksTheBoxAndTheProgramGoesOn) {
    fresnel::Window& window = open();
    window.close();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(window.isVisible());
    auto* rixo = find<QMainWindow>("rixo");
    auto* rixotext = find<QWidget>("rixotext");
    EXPECT_TRUE(rixo->isVisible());
    EXPECT_TRUE(rixotext->isVisible());
    // The simulation keeps advancing after the window closes; waiting 50 ticks past the current
    // one proves it.
    waitfortick(program->simulation().tick + 50);

    // Closing an original window still ends the program, this window with it.
    box->setChecked(true);
    rixotext->close();
    EXPECT_FALSE(rixo->isVisible());
    EXPECT_FALSE(window.isVisible());
    const double ended = program->simulation().tick;
    // If the tick is unchanged after 150 ms, the simulation has stopped along with the main
    // windows.
    QTest::qWait(150);
    EXPECT_EQ(program->simulation().tick, ended);
}

// After each change the table shows what the read-outs were computed for,
// and the graph's cursor stands at the table's angle.
TEST_F(FresnelWindow, TableAndCursorFollowTheControls) {
    // Returns a closure, so the scroll bar moves when the case runs, not while the case table is
    // being built.
    const auto value = [](const char* name, int to) {
        return [=] { find<QScrollBar>(name)->setValue(to); };
    };
    const auto ray = [] { find<QMainWindow>("rixo")->findChild<QAction*>("aktina")->trigger(); };
    struct Case {
        const char* what;
        std::function<void()> act;
        double theta1;
        int ratio;
        QString rs, Rs;  // as the table shows them
    };
    // Expected values come from the same optics functions the program uses; these cases check that
    // the table follows the controls, not the formulas.
    const auto at = [](double theta1, int ratio) {
        return optics::fresnelat(theta1, optics::exactratio(ratio));
    };
    const auto amplitude = [](const auto& r) {
        return QString::fromStdString(platform::Format(*r, "0.0000"));
    };
    const auto percent = [](double R) {
        return QString::fromStdString(platform::Format(100 * R, "0.00"));
    };
    // Cases run in order on one program, each starting where the last one left off: "ratio bar"
    // keeps the 40 degrees set by "angle bar", and 60 degrees at n = 0.67 is past arcsin(0.67) ≈
    // 42.067°, so the expected angle becomes that critical angle.
    const Case cases[] = {
        {"start-up", [] {}, 30, 150, "-0.2404", "5.78"},
        {"angle bar", value("prosptosi", 40), 40, 150, amplitude(at(40, 150).s.r),
         percent(at(40, 150).s.R)},
        {"ratio bar", value("n1overn2", 67), 40, 67, amplitude(at(40, 67).s.r),
         percent(at(40, 67).s.R)},
        {"snap", value("prosptosi", 60), 42.0670648, 67, "1.0000", "100.00"},
        // The animation backs off to 41 degrees; the read-outs stay.
        {"steps", [&] { waitfortick(program->simulation().tick + 100); }, 42.0670648, 67, "1.0000",
         "100.00"},
        {"ray", ray, 42.0670648, 67, "1.0000", "100.00"},
        {"back below", value("prosptosi", 20), 20, 67, amplitude(at(20, 67).s.r),
         percent(at(20, 67).s.R)},
    };
    fresnel::Window& window = open();
    for (const auto& c : cases) {
        c.act();
        // One decimal, as the label shows it: 42.0670648 becomes "42.1".
        const QString degrees = QString::fromStdString(platform::Format(c.theta1, "0.0"));
        EXPECT_EQ(text("theta1"), QString::fromUtf8("θ₁ = %1°").arg(degrees)) << c.what;
        EXPECT_EQ(text("ratio"),
                  QString::fromUtf8("n = n₂/n₁ = %1")
                      .arg(QString::fromStdString(platform::Format(c.ratio / 100.0, "0.00"))))
            << c.what;
        // Column 0 holds the amplitude r_s and column 2 the power R_s in percent.
        EXPECT_EQ(cell(0, 0), c.rs) << c.what;
        EXPECT_EQ(cell(0, 2), c.Rs) << c.what;
        // The cursor is a two-point line; only the first point's x is compared with the table's
        // angle.
        ASSERT_EQ(series("cursor")->count(), 2);
        EXPECT_NEAR(series("cursor")->at(0).x(), c.theta1, 1e-6) << c.what;
    }
    // After the cases the ratio is 0.67, whose critical angle 42.067° rounds to 42.1.
    EXPECT_TRUE(text("critical").startsWith(QString::fromUtf8("θc = 42.1")));
    // A screen reader hears the value with the name.
    EXPECT_EQ(find<QLabel>("theta1")->accessibleName(),
              QString::fromUtf8("Γωνία πρόσπτωσης: ") + text("theta1"));

    // Hidden, it still catches up with what changed meanwhile.
    box->setChecked(false);
    // The angle changes while the window is hidden; the reopened window must show 10.0, not the
    // angle it had when hidden.
    find<QScrollBar>("prosptosi")->setValue(10);
    box->setChecked(true);
    EXPECT_EQ(&window, feature->window());
    EXPECT_EQ(text("theta1"), QString::fromUtf8("θ₁ = 10.0°"));
}

TEST_F(FresnelWindow, NumbersInTheUsersDecimalMark) {
    // Built directly, without the feature, and given a decimal comma; the expected strings are the
    // start-up values at 30 degrees and n = 1.50 with commas.
    fresnel::Window window(",", platform::TwipScale(15), {0, 5760, 7680, 5760}, [] {});
    window.setreading({30, 150});
    const auto* table = window.findChild<QTableWidget*>("fresneltable");
    EXPECT_EQ(table->item(0, 0)->text(), "-0,2404");
    EXPECT_EQ(table->item(1, 2)->text(), "2,52");
    // By Snell's law, sin θ₂ = sin 30° / 1.5 ≈ 0.333, so θ₂ ≈ 19.47°, shown as 19,5.
    EXPECT_EQ(window.findChild<QLabel*>("theta2")->text(), QString::fromUtf8("θ₂ = 19,5°"));
}

TEST_F(FresnelWindow, GraphModesAndRatio) {
    struct Case {
        const char* mode;
        int ratio;
        double low, high;
        QStringList names;  // of the curves shown
        double rsatninety;
    };
    const Case cases[] = {
        {"amplitude", 150, -1, 2, {"rₛ", "rₚ", "tₛ", "tₚ"}, -1},
        {"energy", 150, 0, 100, {"Rₛ", "Rₚ", "Tₛ", "Tₚ"}, 100},
        {"phase", 150, 0, 180, {"φ(rₛ)", "φ(rₚ)"}, 180},
        {"amplitude", 67, -1, 4, {"rₛ", "rₚ", "tₛ", "tₚ"}, 1},
        {"phase", 67, 0, 180, {"φ(rₛ)", "φ(rₚ)"}, 180},
    };
    open();
    // Each case sets the ratio before choosing the mode, so the axis range and curve names are
    // checked after both have changed.
    for (const auto& c : cases) {
        find<QScrollBar>("n1overn2")->setValue(c.ratio);
        find<QRadioButton>(c.mode)->click();
        EXPECT_EQ(yaxis().min(), c.low) << c.mode << " " << c.ratio;
        EXPECT_EQ(yaxis().max(), c.high) << c.mode << " " << c.ratio;
        QStringList shown;
        // Only visible curves are collected, in a fixed order, so phase mode, which has no t
        // curves, yields two names.
        for (const char* name : {"rs", "rp", "ts", "tp"}) {
            if (series(name)->isVisible()) shown << series(name)->name();
        }
        EXPECT_EQ(shown, c.names) << c.mode << " " << c.ratio;
        // The last point of rs lies at grazing, 90 degrees; at n = 1.50 r_s is -1 there, shown as
        // 100 in energy mode and 180 in phase mode.
        EXPECT_NEAR(series("rs")->points().constLast().y(), c.rsatninety, 1e-9) << c.mode;
    }
}

// A pixel near the colour of the s curves.
int scoloured(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts a pixel when its summed channel distance from (0, 90, 200) is under 40: for
            // example, (10, 100, 190) is 30 away and is counted.
            n += std::abs(c.red() - 0) + std::abs(c.green() - 90) + std::abs(c.blue() - 200) < 40;
        }
    }
    return n;
}

TEST_F(FresnelWindow, SavesSvgAndPngThatRender) {
    fresnel::Window& window = open();
    QTemporaryDir dir;
    for (const auto kind : {fresnel::Picture::svg, fresnel::Picture::png}) {
        const bool svg = kind == fresnel::Picture::svg;
        const QString path = dir.filePath(svg ? "graph.svg" : "graph.png");
        ASSERT_TRUE(window.save(path, kind)) << path.toStdString();
        QImage image;
        if (svg) {
            QSvgRenderer renderer(path);
            ASSERT_TRUE(renderer.isValid());
            // The SVG is drawn at its view box size onto white, so transparent areas cannot be
            // mistaken for curve pixels.
            image = QImage(renderer.viewBox().size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.render(&painter);
        } else {
            image = QImage(path);
        }
        // The PNG is expected at twice the graph's size, the SVG at the same size.
        EXPECT_EQ(image.size(), find<QChartView>("graph")->size() * (svg ? 1 : 2));
        EXPECT_GT(scoloured(image), 100) << path.toStdString();
    }
    // Only the two saved files remain in the folder, with no leftover temporary files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"graph.png", "graph.svg"}));
}

TEST_F(FresnelWindow, FailedSaveSaysWhyAndLeavesNothing) {
    fresnel::Window& window = open();
    QTemporaryDir dir;
    // A folder with the target's name means the save cannot write a file there.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.svg"));
    const QString targets[] = {
        dir.filePath("missing/graph.svg"),  // no such directory
        dir.filePath("taken.svg"),          // a directory in the file's place
    };
    for (const QString& target : targets) {
        EXPECT_FALSE(window.save(target, fresnel::Picture::svg));
        auto* message = window.findChild<QMessageBox*>("savefailed");
        ASSERT_NE(message, nullptr) << target.toStdString();
        // The message may be shown only after save returns, hence the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return message->isVisible(); }));
        EXPECT_TRUE(message->text().contains(QDir::toNativeSeparators(target)));
        message->close();
        // Deleted so that the next target's findChild finds the new message rather than this one.
        delete message;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"taken.svg"}))
            << target.toStdString();
        EXPECT_TRUE(QDir(dir.filePath("taken.svg")).isEmpty());
    }
}

// On a full disk: the old graph stays byte for byte, a message says why, and
// nothing else is left on the disk.
TEST_F(FresnelWindow, FullDiskKeepsTheOldGraph) {
    if (!testing_support::FullDisk::root()) GTEST_SKIP() << "mounting a small disk needs root";
    fresnel::Window& window = open();
    // 800 copies of an 18-byte phrase, 14400 bytes, that must survive unchanged.
    const QByteArray old = QByteArray("last week's graph ").repeated(800);
    for (const auto kind : {fresnel::Picture::svg, fresnel::Picture::png}) {
        const QString name = kind == fresnel::Picture::svg ? "old.svg" : "old.png";
        QTemporaryDir roomy;
        // A save on a disk with space gives the real file size, which sets how much room is left
        // below.
        ASSERT_TRUE(window.save(roomy.filePath(name), kind));
        const qint64 size = QFileInfo(roomy.filePath(name)).size();
        // No room at all, and room for the file but its last page (or as much
        // as the small disk has).
        for (const qint64 left : {qint64(0), std::min((size - 1) / 4096 * 4096, qint64(32768))}) {
            const std::string which = name.toStdString() + " with " + std::to_string(left);
            testing_support::FullDisk disk;
            ASSERT_TRUE(disk.ready()) << "tmpfs could not be mounted";
            QFile file(disk.path(name));
            // The old file is written before the disk is filled, so it already has its space.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
            file.close();
            ASSERT_TRUE(disk.fill(left)) << which;
            EXPECT_FALSE(window.save(file.fileName(), kind)) << which;
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << which;
            EXPECT_TRUE(file.readAll() == old) << which;
            file.close();
            // Only the fill file and the old graph remain, so the failed save left no temporary
            // file behind.
            EXPECT_EQ(disk.entries(), QStringList({"fill", name})) << which;
            auto* message = window.findChild<QMessageBox*>("savefailed");
            ASSERT_NE(message, nullptr) << which;
            EXPECT_TRUE(message->text().contains(file.fileName())) << which;
            EXPECT_TRUE(message->text().contains(QString::fromUtf8("χώρος")))
                << message->text().toStdString();
            delete message;
        }
    }
}

TEST_F(FresnelWindow, CtrlCCopiesTheGraph) {
    fresnel::Window& window = open();
    QGuiApplication::clipboard()->clear();
    window.activateWindow();
    // The copy shortcut reaches the window only while it is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence::Copy);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The clipboard image is at device pixels, the graph's size times the window's pixel ratio.
    EXPECT_EQ(copied.size(), find<QChartView>("graph")->size() * window.devicePixelRatio());
    EXPECT_GT(scoloured(copied), 100);
}

}  // namespace

int main(int argc, char** argv) {
    // The QApplication must exist before any test creates a widget, so it is built before the
    // tests run.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
