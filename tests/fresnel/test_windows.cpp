// The FRESNEL panel in the whole program on a real platform (offscreen, or
// Xvfb at 1024x768 or 1920x1080).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fresnel/feature.h"
#include "fulldisk.h"
#include "optics/fresnel.h"
#include "platform/format.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtgraph.h"
#include "platform/qt/qtpicture.h"
#include "wholeprogram.h"

namespace {

using platform::GraphPicture;

class FresnelWindow : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override {
        whole.reset();
        QLocale::setDefault(locale);
    }

    // The whole program anew, in the locale set now.
    void start() {
        box = nullptr;
        whole.reset();
        whole = std::make_unique<testing_support::WholeProgram>();
        box = find<QCheckBox>("showfresnel");
        ASSERT_NE(box, nullptr);
    }

    template <typename T>
    static T* find(const char* name) {
        return testing_support::findwidget<T>(name);
    }
    app::Program& program() const { return *whole->program; }
    platform::QtPanel* panel() const { return whole->toolkit->panel("fresnel"); }
    platform::QtPanel& open() {
        box->setChecked(true);
        return *panel();
    }
    static QString text(const char* label) { return find<QLabel>(label)->text(); }
    static QString cell(int row, int column) {
        return find<QTableWidget>("fresneltable")->item(row, column)->text();
    }
    static platform::QtGraphView& graph() { return *find<platform::QtGraphView>("graph"); }
    static QChart& chart() { return *graph().chart(); }
    static QLineSeries* series(const char* name) {
        for (auto* s : chart().series()) {
            if (s->objectName() == name) return qobject_cast<QLineSeries*>(s);
        }
        return nullptr;
    }
    static QValueAxis& yaxis() {
        return *qobject_cast<QValueAxis*>(chart().axes(Qt::Vertical).constFirst());
    }
    void waitfortick(double tick) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return program().simulation().tick >= tick; }, 20000));
    }
    QSize screen() const {
        return {qRound(whole->toolkit->screenwidth() / whole->toolkit->twipsperpixel()),
                qRound(whole->toolkit->screenheight() / whole->toolkit->twipsperpixel())};
    }

    const QLocale locale;
    std::unique_ptr<testing_support::WholeProgram> whole;
    QCheckBox* box = nullptr;
};

TEST_F(FresnelWindow, CheckBoxBelowTheControlsAndLastInTheTabOrder) {
    EXPECT_FALSE(box->isChecked());
    // Made the first time it is asked for.
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(find<QWidget>("fresnel"), nullptr);
    auto* reflected = find<QCheckBox>("reflected");
    auto* caption = find<QLabel>("showfresnelcaption");
    EXPECT_EQ(caption->text(), QString::fromUtf8("ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL"));
    EXPECT_EQ(box->accessibleName(), QString::fromUtf8("Δείξε πίνακα και γράφημα Fresnel"));
    EXPECT_EQ(box->x(), reflected->x());
    EXPECT_EQ(box->size(), reflected->size());
    EXPECT_EQ(caption->x(), find<QLabel>("Label3")->x());
    EXPECT_EQ(box->font(), reflected->font());
    EXPECT_EQ(caption->font(), reflected->font());
    for (const char* above : {"Label4", "n1overn2", "Label2"}) {
        EXPECT_GT(box->y(), find<QWidget>(above)->geometry().bottom()) << above;
    }
    // The language menu, at the top, comes first of the controls added to
    // the program's own, as it always has.
    QWidget* next = find<QWidget>("n1overn2")->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus || next->objectName() == "language") {
        next = next->nextInFocusChain();
    }
    EXPECT_EQ(next, box);
}

TEST_F(FresnelWindow, OpensInTheLowerLeftQuarterAndHides) {
    platform::QtPanel& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "FRESNEL");
    const QSize half = screen() / 2;
    EXPECT_EQ(window.frameGeometry(), QRect(QPoint(0, half.height()), half));
    EXPECT_NE(window.minimumSize(), window.maximumSize());

    const QSize before = graph().size();
    window.resize(window.size() + QSize(100, 120));
    QTest::qWait(50);
    EXPECT_EQ(graph().size(), before + QSize(100, 120));

    box->setChecked(false);
    EXPECT_FALSE(window.isVisible());
    box->setChecked(true);
    EXPECT_EQ(panel(), &window);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FresnelWindow, ClosingItUnticksTheBoxAndTheProgramGoesOn) {
    platform::QtPanel& window = open();
    window.close();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(window.isVisible());
    auto* rixo = find<QMainWindow>("rixo");
    auto* rixotext = find<QWidget>("rixotext");
    EXPECT_TRUE(rixo->isVisible());
    EXPECT_TRUE(rixotext->isVisible());
    waitfortick(program().simulation().tick + 50);

    // Closing an original window still ends the program, this window with it.
    box->setChecked(true);
    rixotext->close();
    EXPECT_FALSE(rixo->isVisible());
    EXPECT_FALSE(window.isVisible());
    const double ended = program().simulation().tick;
    QTest::qWait(150);
    EXPECT_EQ(program().simulation().tick, ended);
}

// The printed page carries the table only while the window is open.
TEST_F(FresnelWindow, TableRowsForThePrintedPageWhileOpen) {
    EXPECT_TRUE(whole->features->printed().empty());
    platform::QtPanel& window = open();
    const std::vector<platform::Table> tables = whole->features->printed();
    ASSERT_EQ(tables.size(), 1U);
    const QList<QStringList> rows = platform::tablerows(tables.front());
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].constFirst(), "FRESNEL");
    EXPECT_EQ(rows[0].size(), rows[3].size());
    // Unpolarised light at 30 degrees, n2/n1 = 1.50: R then T.
    EXPECT_EQ(rows[3].mid(3, 2), QStringList({cell(2, 2), cell(2, 3)}));
    EXPECT_EQ(rows[3][3], "4.15");
    EXPECT_EQ(rows[3][4], "95.85");
    window.close();
    EXPECT_TRUE(whole->features->printed().empty());
}

// After each change the table shows what the read-outs were computed for,
// and the graph's cursor stands at the table's angle.
TEST_F(FresnelWindow, TableAndCursorFollowTheControls) {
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
    const auto at = [](double theta1, int ratio) {
        return optics::fresnelat(theta1, optics::exactratio(ratio));
    };
    const auto amplitude = [](const auto& r) {
        return QString::fromStdString(platform::Format(*r, "0.0000"));
    };
    const auto percent = [](double R) {
        return QString::fromStdString(platform::Format(100 * R, "0.00"));
    };
    const Case cases[] = {
        {"start-up", [] {}, 30, 150, "-0.2404", "5.78"},
        {"angle bar", value("prosptosi", 40), 40, 150, amplitude(at(40, 150).s.r),
         percent(at(40, 150).s.R)},
        {"ratio bar", value("n1overn2", 67), 40, 67, amplitude(at(40, 67).s.r),
         percent(at(40, 67).s.R)},
        {"snap", value("prosptosi", 60), 42.0670648, 67, "1.0000", "100.00"},
        // The animation backs off to 41 degrees; the read-outs stay.
        {"steps", [&] { waitfortick(program().simulation().tick + 100); }, 42.0670648, 67, "1.0000",
         "100.00"},
        {"ray", ray, 42.0670648, 67, "1.0000", "100.00"},
        {"back below", value("prosptosi", 20), 20, 67, amplitude(at(20, 67).s.r),
         percent(at(20, 67).s.R)},
    };
    platform::QtPanel& window = open();
    for (const auto& c : cases) {
        c.act();
        const QString degrees = QString::fromStdString(platform::Format(c.theta1, "0.0"));
        EXPECT_EQ(text("theta1"), QString::fromUtf8("θ₁ = %1°").arg(degrees)) << c.what;
        EXPECT_EQ(text("ratio"),
                  QString::fromUtf8("n = n₂/n₁ = %1")
                      .arg(QString::fromStdString(platform::Format(c.ratio / 100.0, "0.00"))))
            << c.what;
        EXPECT_EQ(cell(0, 0), c.rs) << c.what;
        EXPECT_EQ(cell(0, 2), c.Rs) << c.what;
        ASSERT_NE(series("cursor"), nullptr) << c.what;
        ASSERT_EQ(series("cursor")->count(), 2);
        EXPECT_NEAR(series("cursor")->at(0).x(), c.theta1, 1e-6) << c.what;
    }
    EXPECT_TRUE(text("critical").startsWith(QString::fromUtf8("θc = 42.1")));
    // A screen reader hears the value with the name.
    EXPECT_EQ(find<QLabel>("theta1")->accessibleName(),
              QString::fromUtf8("Γωνία πρόσπτωσης: ") + text("theta1"));

    // Hidden, it still catches up with what changed meanwhile.
    box->setChecked(false);
    find<QScrollBar>("prosptosi")->setValue(10);
    box->setChecked(true);
    EXPECT_EQ(&window, panel());
    EXPECT_EQ(text("theta1"), QString::fromUtf8("θ₁ = 10.0°"));
}

// The program in a locale that writes a decimal comma.
TEST_F(FresnelWindow, NumbersInTheUsersDecimalMark) {
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    start();
    open();
    EXPECT_EQ(cell(0, 0), "-0,2404");
    EXPECT_EQ(cell(1, 2), "2,52");
    EXPECT_EQ(text("theta2"), QString::fromUtf8("θ₂ = 19,5°"));
}

// The table's cells against the power formulas in sines and tangents, apart
// from the program's own; the unpolarised row holds the means of s and p.
TEST_F(FresnelWindow, TableCellsAgreeWithTheSineAndTangentFormulas) {
    struct Case {
        int angle, ratio;
        QString Rs, Rp, R, T;  // in %, as the table shows them
    };
    const Case cases[] = {
        {30, 150, "5.78", "2.52", "4.15", "95.85"},
        {70, 150, "29.96", "4.25", "17.10", "82.90"},
        {45, 133, "5.23", "0.27", "2.75", "97.25"},
        {35, 67, "16.46", "0.09", "8.28", "91.72"},
    };
    open();
    for (const auto& c : cases) {
        find<QScrollBar>("n1overn2")->setValue(c.ratio);
        find<QScrollBar>("prosptosi")->setValue(c.angle);
        const QString at = QString("%1 at %2").arg(c.ratio).arg(c.angle);
        EXPECT_EQ(cell(0, 2), c.Rs) << at.toStdString();
        EXPECT_EQ(cell(1, 2), c.Rp) << at.toStdString();
        EXPECT_EQ(cell(2, 2), c.R) << at.toStdString();
        EXPECT_EQ(cell(2, 3), c.T) << at.toStdString();
        // Unpolarised light has no amplitudes or phase.
        for (const int column : {0, 1, 4}) {
            EXPECT_EQ(cell(2, column), "") << column;
        }
    }
}

TEST_F(FresnelWindow, GraphModesAndRatio) {
    struct Case {
        const char* mode;
        int ratio;
        double low, high;   // the labelled range of the axis
        QStringList names;  // of the curves shown
        double rsatninety;
        bool shaded;  // the range of total reflection
    };
    const Case cases[] = {
        {"amplitude", 150, -1, 2, {"rₛ", "rₚ", "tₛ", "tₚ"}, -1, false},
        {"energy", 150, 0, 100, {"Rₛ", "Rₚ", "Tₛ", "Tₚ"}, 100, false},
        {"phase", 150, 0, 180, {"φ(rₛ)", "φ(rₚ)"}, 180, false},
        {"amplitude", 67, 0, 4, {"|rₛ|", "|rₚ|", "|tₛ|", "|tₚ|"}, 1, true},
        {"energy", 67, 0, 100, {"Rₛ", "Rₚ", "Tₛ", "Tₚ"}, 100, true},
        {"phase", 67, 0, 180, {"φ(rₛ)", "φ(rₚ)"}, 180, true},
        // Back to a ratio without a critical angle: the shade goes.
        {"amplitude", 150, -1, 2, {"rₛ", "rₚ", "tₛ", "tₚ"}, -1, false},
    };
    open();
    for (const auto& c : cases) {
        find<QScrollBar>("n1overn2")->setValue(c.ratio);
        find<QRadioButton>(c.mode)->click();
        const std::string what = std::string(c.mode) + " " + std::to_string(c.ratio);
        // Labelled from low in steps that end at high, in an axis a little
        // taller, so that curves along its ends stay clear of the frame.
        EXPECT_EQ(yaxis().tickType(), QValueAxis::TicksDynamic) << what;
        EXPECT_EQ(yaxis().tickAnchor(), c.low) << what;
        const double steps = (c.high - c.low) / yaxis().tickInterval();
        EXPECT_EQ(steps, std::round(steps)) << what;
        const double span = c.high - c.low;
        EXPECT_TRUE(yaxis().min() < c.low && yaxis().min() > c.low - 0.1 * span) << what;
        EXPECT_TRUE(yaxis().max() > c.high && yaxis().max() < c.high + 0.1 * span) << what;
        // A curve the mode has not (t in the phase graph) is not drawn at all.
        QStringList shown;
        for (const char* name : {"rs", "rp", "ts", "tp"}) {
            if (series(name) != nullptr && series(name)->isVisible()) shown << series(name)->name();
        }
        EXPECT_EQ(shown, c.names) << what;
        EXPECT_NEAR(series("rs")->points().constLast().y(), c.rsatninety, 1e-9) << what;

        // Shaded from the critical angle to grazing, beneath the curves,
        // named in the legend.
        auto* shade = qobject_cast<QAreaSeries*>(chart().series().constFirst());
        ASSERT_NE(shade, nullptr) << what;
        EXPECT_EQ(shade->isVisible(), c.shaded) << what;
        if (c.shaded) {
            EXPECT_EQ(shade->objectName(), "totalreflection") << what;
            EXPECT_EQ(shade->name(), QString::fromUtf8("ολική ανάκλαση")) << what;
            const double critical = *optics::criticaldegrees(optics::exactratio(c.ratio));
            EXPECT_NEAR(shade->upperSeries()->at(0).x(), critical, 1e-9) << what;
            EXPECT_EQ(shade->upperSeries()->at(1).x(), 90) << what;
            EXPECT_EQ(shade->upperSeries()->at(0).y(), yaxis().max()) << what;
            EXPECT_EQ(shade->lowerSeries()->at(0).y(), yaxis().min()) << what;
            // θB's line dashed, θc's dash-dotted.
            EXPECT_EQ(series("brewsterline")->pen().style(), Qt::DashLine) << what;
            EXPECT_EQ(series("criticalline")->pen().style(), Qt::DashDotLine) << what;
            // Once the legend has laid out the curves made anew.
            QLegendMarker* entry = chart().legend()->markers(shade).constFirst();
            EXPECT_TRUE(QTest::qWaitFor([entry] { return entry->isVisible(); }, 1000)) << what;
        }
    }
}

// θB and θc named above the plot, never on a curve or the frame, nor on each
// other, at ratios where the two angles lie close together.
TEST_F(FresnelWindow, AngleNamesClearOfCurvesFrameAndEachOther) {
    open();
    for (const int ratio : {50, 67, 99, 150}) {
        find<QScrollBar>("n1overn2")->setValue(ratio);
        for (const char* mode : {"amplitude", "energy", "phase"}) {
            find<QRadioButton>(mode)->click();
            QTest::qWait(20);
            const std::string what = std::string(mode) + " " + std::to_string(ratio);
            QRectF named[2];
            int count = 0;
            for (auto* item : chart().childItems()) {
                auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                if (label == nullptr || !label->isVisible()) continue;
                ASSERT_LT(count, 2) << what;
                named[count++] = label->mapRectToParent(label->boundingRect());
                const bool critical = label->text().startsWith(QString::fromUtf8("θc = "));
                const double n = optics::exactratio(ratio);
                const auto v = optics::fresnelat(30, n);
                const double angle = critical ? *v.critical : v.brewster;
                EXPECT_EQ(
                    label->text(),
                    QString::fromUtf8(critical ? "θc = %1°" : "θB = %1°").arg(angle, 0, 'f', 1))
                    << what;
                // Beside its line: θB ends where its line is, θc starts there.
                const double x = chart().mapToPosition({angle, 0}, series("rs")).x();
                EXPECT_NEAR(critical ? named[count - 1].left() : named[count - 1].right(), x, 0.5)
                    << what;
            }
            EXPECT_EQ(count, ratio < 100 ? 2 : 1) << what;
            const QRectF plot = chart().plotArea();
            for (int i = 0; i < count; ++i) {
                EXPECT_LT(named[i].bottom(), plot.top()) << what;
                EXPECT_GE(named[i].top(), 0) << what;
                EXPECT_LE(named[i].right(), chart().size().width()) << what;
            }
            if (count == 2) {
                EXPECT_FALSE(named[0].intersects(named[1])) << what;
            }
        }
    }
}

// Pixels of the s curves' hue (blue) or the p curves' (orange), however
// blended with their neighbours at the edges.
int hued(const QImage& image, const QRect& area, bool blue) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int warm = c.red() - c.blue();
            n += blue ? -warm > 80 && c.blue() > c.green() : warm > 80 && c.red() > c.green();
        }
    }
    return n;
}

// Where s and p coincide, R = 100 % in total reflection and φ = 180 at
// grazing, the s curve shows over the p curve and the p curve beside it.
TEST_F(FresnelWindow, CoincidingCurvesBothShow) {
    open();
    find<QScrollBar>("n1overn2")->setValue(67);
    struct Case {
        const char* mode;
        QPointF at;
    };
    const Case cases[] = {{"energy", {70, 100}}, {"energy", {70, 0}}, {"phase", {88, 180}}};
    for (const auto& c : cases) {
        find<QRadioButton>(c.mode)->click();
        // The axes and the legend settle.
        QTest::qWait(100);
        const QImage image = graph().picture(1);
        const double band = image.height() - graph().height();
        const QPointF point = chart().mapToPosition(c.at, series("rs")) + QPointF(0, band);
        // Wide enough for a dash of each of the dashed curves.
        const QRect around(point.toPoint() - QPoint(10, 6), QSize(21, 13));
        EXPECT_GT(hued(image, around, true), 5) << c.mode << " " << c.at.y();
        EXPECT_GT(hued(image, around, false), 5) << c.mode << " " << c.at.y();
    }
}

// Pixels near the colour of the s curves.
int scoloured(const QImage& image) {
    return testing_support::countnear(image, QColor(0, 90, 200), 40);
}

TEST_F(FresnelWindow, SavesSvgAndPngThatRender) {
    open();
    QTemporaryDir dir;
    for (const auto kind : {GraphPicture::svg, GraphPicture::png}) {
        const bool svg = kind == GraphPicture::svg;
        const QString path = dir.filePath(svg ? "graph.svg" : "graph.png");
        ASSERT_TRUE(graph().save(path, kind)) << path.toStdString();
        QImage image;
        if (svg) {
            QSvgRenderer renderer(path);
            ASSERT_TRUE(renderer.isValid());
            image = QImage(renderer.viewBox().size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.render(&painter);
        } else {
            image = QImage(path);
        }
        EXPECT_EQ(image.size(), graph().picture(1).size() * (svg ? 1 : 2));
        EXPECT_GT(scoloured(image), 100) << path.toStdString();
    }
    // Headed with what it shows.
    const QString title = QString::fromStdString(graph().graph().title);
    EXPECT_EQ(title, QString::fromUtf8("Fresnel · n₂/n₁ = 1.50 · θ₁ = 30.0° · ΠΛΑΤΟΣ"));
    QFile svg(dir.filePath("graph.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(text.contains("<title>" + title + "</title>"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("θ₁ = 30.0° · ΠΛΑΤΟΣ")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"graph.png", "graph.svg"}));
}

TEST_F(FresnelWindow, FailedSaveSaysWhyAndLeavesNothing) {
    platform::QtPanel& window = open();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.svg"));
    const QString targets[] = {
        dir.filePath("missing/graph.svg"),  // no such directory
        dir.filePath("taken.svg"),          // a directory in the file's place
    };
    for (const QString& target : targets) {
        EXPECT_FALSE(graph().save(target, GraphPicture::svg));
        auto* message = window.findChild<QMessageBox*>("savefailed");
        ASSERT_NE(message, nullptr) << target.toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return message->isVisible(); }));
        EXPECT_TRUE(message->text().contains(QDir::toNativeSeparators(target)));
        message->close();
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
    platform::QtPanel& window = open();
    const QByteArray old = QByteArray("last week's graph ").repeated(800);
    for (const auto kind : {GraphPicture::svg, GraphPicture::png}) {
        const QString name = kind == GraphPicture::svg ? "old.svg" : "old.png";
        QTemporaryDir roomy;
        ASSERT_TRUE(graph().save(roomy.filePath(name), kind));
        const qint64 size = QFileInfo(roomy.filePath(name)).size();
        // No room at all, and room for the file but its last page (or as much
        // as the small disk has).
        for (const qint64 left : {qint64(0), std::min((size - 1) / 4096 * 4096, qint64(32768))}) {
            const std::string which = name.toStdString() + " with " + std::to_string(left);
            testing_support::FullDisk disk;
            ASSERT_TRUE(disk.ready()) << "tmpfs could not be mounted";
            QFile file(disk.path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
            file.close();
            ASSERT_TRUE(disk.fill(left)) << which;
            EXPECT_FALSE(graph().save(file.fileName(), kind)) << which;
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << which;
            EXPECT_TRUE(file.readAll() == old) << which;
            file.close();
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

// The graph's save dialog starts in the folder last used, beside the window,
// and a name that asks for another format gets the right ending.
TEST_F(FresnelWindow, SaveDialogStartsInTheLastFolderBesideTheWindow) {
    platform::QtPanel& window = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QTemporaryDir last;
    platform::remember(last.filePath("lesson.png"));
    QString started;
    QString offered;
    QRect place;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || !started.isEmpty()) return;
        started = dialog->directory().absolutePath();
        offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        place = dialog->frameGeometry();
        // Typed as a user would.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("graph.jpg");
        static_cast<QDialog*>(dialog)->accept();
    });
    poll.start(200);
    graph().findChild<QAction*>("savesvg")->trigger();
    EXPECT_EQ(started, QFileInfo(last.path()).absoluteFilePath());
    // Named after the window.
    EXPECT_EQ(offered, "fresnel.svg");
    const QRect shown(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QRect room = window.screen()->availableGeometry();
    // Over the window only when the screen has no room beside it.
    const bool wide = place.width() > std::max(room.right() - shown.right(), shown.left());
    EXPECT_TRUE(!place.intersects(shown) || wide)
        << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    EXPECT_EQ(QDir(last.path()).entryList(QDir::Files).join(' ').toStdString(), "graph.jpg.svg");
}

TEST_F(FresnelWindow, CtrlCCopiesTheGraph) {
    platform::QtPanel& window = open();
    QGuiApplication::clipboard()->clear();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence::Copy);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), graph().picture(window.devicePixelRatio()).size());
    EXPECT_GT(scoloured(copied), 100);
}

// The steps before a crash a random-input run found: keys on the graph's mode
// buttons, a drag from the legend that leaves the graph, and a second button
// pressed out there, which the graph still receives while the first is held.
// Nothing lies under that press, and the graph goes on.
TEST_F(FresnelWindow, APressOutsideTheGraphDuringADrag) {
    platform::QtPanel& window = open();
    testing_support::activate(&window);
    find<QRadioButton>("amplitude")->setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_End}) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    QChartView* view = &graph();
    QWidget* viewport = view->viewport();
    const QPoint legend(view->width() - 20, view->height() / 2);
    QTest::mousePress(viewport, Qt::LeftButton, {}, legend);
    for (const QPoint to : {QPoint(-50, 15), QPoint(view->width() + 30, -40)}) {
        QTest::mouseMove(viewport, to);
        QMouseEvent press(QEvent::MouseButtonPress, to, viewport->mapToGlobal(to), Qt::MiddleButton,
                          Qt::LeftButton | Qt::MiddleButton, {});
        QApplication::sendEvent(viewport, &press);
        QTest::mouseRelease(viewport, Qt::MiddleButton, {}, to);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, legend);
    EXPECT_EQ(view->scene()->mouseGrabberItem(), nullptr);
    find<QRadioButton>("energy")->click();
    EXPECT_EQ(series("rs")->name(), QString::fromUtf8("Rₛ"));
}

// F11 spreads the window over the screen with text a class reads from the
// back: at least 24 pixels at 1080 lines, as large on other screens. Escape
// brings back the window as it was.
TEST_F(FresnelWindow, FullScreenWithLargeTextAndBack) {
    platform::QtPanel& window = open();
    testing_support::activate(&window);
    QTest::qWait(100);
    const QRect before = window.frameGeometry();
    auto* table = find<QTableWidget>("fresneltable");
    const auto sizes = [&] {
        std::vector<int> pixels;
        for (const QFont& font :
             {table->font(), table->horizontalHeader()->font(), table->verticalHeader()->font(),
              find<QLabel>("theta1")->font(), find<QRadioButton>("phase")->font(),
              yaxis().labelsFont(), yaxis().titleFont(),
              chart().axes(Qt::Horizontal)[0]->labelsFont(), chart().legend()->font()}) {
            pixels.push_back(QFontInfo(font).pixelSize());
        }
        return pixels;
    };
    const std::vector<int> normal = sizes();

    // As the keyboard would: to the window's widget with the focus.
    const auto press = [&](Qt::Key key) {
        QWidget* focus = window.focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window, key);
    };
    press(Qt::Key_F11);
    // Without a window manager the window system may not confirm the state;
    // the window fills the screen all the same.
    ASSERT_TRUE(window.fullscreen());
    const QRect screen = window.screen()->geometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == screen; }));
    const double least = 24.0 * screen.height() / 1080;
    const std::vector<int> large = sizes();
    for (std::size_t i = 0; i < large.size(); ++i) {
        EXPECT_GE(large.at(i), least - 0.5) << i;
        EXPECT_GE(large.at(i), normal.at(i)) << i;
    }
    // The rows grow with their text.
    EXPECT_GE(table->rowHeight(0), QFontMetrics(table->font()).height());
    EXPECT_GT(graph().height(), before.height() / 2);

    press(Qt::Key_Escape);
    EXPECT_FALSE(window.fullscreen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isFullScreen(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == before; }))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    EXPECT_EQ(sizes(), normal);
    // Escape in the window form leaves it as it is.
    press(Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry(), before);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
