// The drawing window's part for features on the Qt toolkit: layers painted
// from scenes, commands and their keys, full screen, the description, and
// the picture copied, saved and printed with its layers.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qttoolkit.h"
#include "qtapplication.h"
#include "realwindows.h"

namespace platform {
namespace {

// Tests for the Qt drawing window. A fixture builds a toolkit with a drawing window and a form
// window, places both, sets the drawing's world scale and attaches a Sketch layer whose scene each
// test supplies. Tests paint scenes and read pixels back from a grabbed canvas, comparing colours
// within a tolerance. They run commands by triggering actions or pressing keys, and switch full
// screen while watchers record each change. Copies, saves and prints are checked through the
// clipboard, reloaded files, SVG rendered back to an image, and pdftotext and pdftoppm run on
// printed PDFs.
constexpr Colour scarlet = rgb(220, 0, 0);
constexpr Colour navy = rgb(0, 0, 210);
constexpr Colour leaf = rgb(0, 150, 0);
constexpr Colour cream = rgb(255, 255, 200);

// A layer whose scene the test writes; it counts how often it is asked.
struct Sketch final : Layer {
    // The default builds an empty scene, so a layer nobody configures paints nothing; tests
    // replace make before calling layerchanged.
    std::function<Scene(const View&)> make = [](const View&) { return Scene{}; };
    // These are mutable because scene is const; tests compare asked before and after a change to
    // show whether the canvas asked again.
    mutable int asked = 0;
    mutable View seen;
    // Each call bumps asked, keeps the view for later checks, then returns whatever make builds
    // now, so a make that captures a variable by reference reflects that variable's current value.
    Scene scene(const View& view) const override {
        ++asked;
        seen = view;
        return make(view);
    }
};

// Alpha is fixed at 255, so every pen built here is opaque.
Pen pen(Colour colour, double width, Dash dash = Dash::solid) {
    return {{colour, 255}, width, dash};
}

// A thick red line across, a blue triangle, a green arc and a card of text.
Scene sample(const View& view) {
    Scene s;
    // The line turns a corner at (200,30) and runs down to (200,120); the first test probes both
    // legs at (100,30) and (200,80), and expects white at (100,40), ten pixels below the line's
    // centre and outside its width of 6.
    s.items.emplace_back(Polyline{{{20, 30}, {200, 30}, {200, 120}}, pen(scarlet, 6)});
    // The point (330,60) lies inside this triangle and is probed as navy.
    s.items.emplace_back(Fill{{{300, 40}, {360, 40}, {330, 100}}, {navy, 255}});
    // The test expects the 45° point at about (135.4,164.6), 50 pixels from (100,200) up and to
    // the right, and the area test expects (150,200).
    s.items.emplace_back(Arc{{100, 200}, 50, 50, 0, 90, pen(leaf, 6)});
    Text card;
    // The box spans x 380 to 530 and y 200 to 260; tests probe its inside at (390,255), its
    // outline at (455,200) and its corner cell at (529,259).
    card.box = {380, 200, 150, 60};
    card.lines = {"θ₁ = 30,0°", "LAYER TEXT"};
    card.ink = {rgb(20, 20, 20), 255};
    card.card = {cream, 255};
    card.outline = pen(leaf, 2);
    card.radius = 6;
    card.align = Align::left;
    s.items.emplace_back(card);
    // Where the world's middle lies.
    const Point middle = view.pixel(10, 5);
    s.items.emplace_back(
        Polyline{{{middle.x - 10, middle.y}, {middle.x + 10, middle.y}}, pen(navy, 4)});
    return s;
}

// Sums the absolute differences of red, green and blue and ignores alpha; e.g. (220,0,0) against
// (200,10,5) gives 20+10+5 = 35, within the default 40, which leaves room for antialiasing and
// JPEG loss.
bool near(const QColor& a, const QColor& b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           tolerance;
}

// Alpha is dropped so the result compares directly with pixels read from images.
QColor qc(Colour c) {
    return {red(c), green(c), blue(c)};
}

// A PDF tool's output (poppler-utils), or empty when it did not run.
QByteArray poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // A process that fails to start, runs past 60 seconds or exits nonzero yields an empty array,
    // which callers check before reading the text.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

class QtPicture : public testing::Test {
protected:
    // Both windows are placed in setplace's units, the controls beside the drawing;
    // Scale(0,10,20,0) makes world point (10,5) the picture's middle, which the first test checks.
    QtPicture() {
        drawing.setplace({0, 0, 600 * 15, 420 * 15});
        controls.setplace({9000, 0, 4500, 6000});
        drawing.surface().Scale(0, 10, 20, 0);
        // The layer is only registered here; it is asked for a scene when a test calls
        // layerchanged.
        drawing.addlayer(layer);
    }

    // Key presses and geometry checks need both windows exposed; an ASSERT failing inside this
    // helper returns only from the helper, not from the test.
    void showboth() {
        drawing.show();
        controls.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&drawing));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&controls));
    }
    // A fresh grab each time renders the canvas with its layers as they stand now, so tests call
    // this after every change rather than keeping an image.
    QImage shown() { return drawing.canvas().grab().toImage(); }
    QColor at(const QImage& image, double x, double y) const {
        // toPoint rounds to the nearest pixel, e.g. the arc probe (135.36,164.64) reads pixel
        // (135,165).
        return image.pixelColor(QPointF(x, y).toPoint());
    }

    // Members are built in declaration order, so the toolkit exists before the two windows it
    // creates and returns by reference.
    QtToolkit toolkit{QSize(1024, 768)};
    QtDrawingWindow& drawing = toolkit.newdrawingwindow({"rixo", "", ""});
    QtFormWindow& controls = toolkit.newformwindow({"rixotext", "", ""});
    Sketch layer;
};

TEST_F(QtPicture, ALayerPaintsItsItemsWhereTheSceneSays) {
    layer.make = sample;
    drawing.layerchanged(layer);
    const Canvas& canvas = drawing.canvas();
    const QImage image = shown();
    // The layer is told the picture's size and how the world maps onto it.
    EXPECT_EQ(layer.seen.width, canvas.width());
    EXPECT_EQ(layer.seen.height, canvas.height());
    EXPECT_DOUBLE_EQ(layer.seen.pixel(10, 5).x, canvas.worldtopixelx(10));
    EXPECT_DOUBLE_EQ(layer.seen.pixel(10, 5).y, canvas.worldtopixely(5));
    // And how text measures in the canvas's font at a size.
    QFont font = canvas.font();
    font.setPixelSize(13);
    // Text is measured at a pixel size of 13 in the canvas's own font, so a layer can lay out text
    // exactly as the canvas will draw it.
    EXPECT_DOUBLE_EQ(layer.seen.measure("θ₁ = 30,0°", 13).width,
                     QFontMetricsF(font).horizontalAdvance(QString::fromUtf8("θ₁ = 30,0°")));
    EXPECT_DOUBLE_EQ(layer.seen.measure("x", 13).height, QFontMetricsF(font).height());

    struct Case {
        const char* what;
        QPointF at;
        Colour colour;
    };
    const Case cases[] = {
        {"line", {100, 30}, scarlet},
        {"line's corner leg", {200, 80}, scarlet},
        {"triangle", {330, 60}, navy},
        {"arc at 45°", {100 + 50 * std::sqrt(0.5), 200 - 50 * std::sqrt(0.5)}, leaf},
        {"card inside", {390, 255}, cream},
        {"card's outline", {455, 200}, leaf},
        {"world's middle", {canvas.worldtopixelx(10), canvas.worldtopixely(5)}, navy},
    };
    for (const Case& c : cases) {
        // Streaming c.what names the failing case in the message.
        EXPECT_TRUE(near(at(image, c.at.x(), c.at.y()), qc(c.colour))) << c.what;
    }
    // Flat ends: nothing before the line's first point; the paper around.
    EXPECT_EQ(at(image, 15, 30), QColor(Qt::white));
    // (375,230) is five pixels left of the card's box.
    EXPECT_EQ(at(image, 100, 40), QColor(Qt::white));
    EXPECT_EQ(at(image, 375, 230), QColor(Qt::white));
    // The lines start half a line's height in from the card's left edge.
    int leftmost = 600;
    int ink = 0;
    for (int y = 203; y < 258; ++y) {
        for (int x = 383; x < 528; ++x) {
            // Paper and cream card have an HSV value of at least 100 and are skipped; the text ink
            // (20,20,20) is darker, and the scan stays inside the outline.
            if (image.pixelColor(x, y).value() >= 100) continue;
            leftmost = std::min(leftmost, x);
            ++ink;
        }
    }
    EXPECT_GT(ink, 50);
    // E.g. with a font height of 16 the inset is 388, so the leftmost ink must fall between 387
    // and 391, leaving room for a glyph's side bearing.
    const double inset = 380 + QFontMetricsF(font).height() / 2;
    EXPECT_GE(leftmost, inset - 1);
    EXPECT_LE(leftmost, inset + 3);
}

TEST_F(QtPicture, ALayerRepaintsWhenItChangesAndOnlyThen) {
    Colour colour = scarlet;
    layer.make = [&](const View&) {
        Scene s;
        s.items.emplace_back(Polyline{{{50, 50}, {150, 50}}, pen(colour, 8)});
        return s;
    };
    drawing.layerchanged(layer);
    EXPECT_TRUE(near(at(shown(), 100, 50), qc(scarlet)));
    // Snapshot of the count after the first ask, to show later steps add none.
    const int asked = layer.asked;
    // Repaints, lines drawn under it, and its place again: the scene is kept.
    shown();
    drawing.surface().Line(0, 0, 20, 10);
    // The wait gives any repaint the line queued time to run before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(layer.asked, asked);
    EXPECT_TRUE(near(at(shown(), 100, 50), qc(scarlet)));

    // make captures colour by reference, so it would now build navy, but nothing asks until
    // layerchanged.
    colour = navy;
    EXPECT_TRUE(near(at(shown(), 100, 50), qc(scarlet))) << "not asked before it is told";
    drawing.layerchanged(layer);
    // qWaitFor polls until the repaint after layerchanged has shown the new colour.
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(at(shown(), 100, 50), qc(navy)); }));
    // Exactly one ask per layerchanged.
    EXPECT_EQ(layer.asked, asked + 1);
    // Cls never touches it.
    drawing.surface().Cls();
    EXPECT_TRUE(near(at(shown(), 100, 50), qc(navy)));
}

// The canvas repaints a layer's area at every step: a few cells around what
// it draws, never the whole picture.
TEST_F(QtPicture, ALayersAreaCoversItsItemsCoarsely) {
    layer.make = sample;
    drawing.layerchanged(layer);
    // The overlay is the canvas's record for this layer; the test needs it to read the area.
    const LayerOverlay* overlay = drawing.overlay(layer);
    ASSERT_NE(overlay, nullptr);
    const QRegion area = overlay->area();
    // The points are the line's ends and corner, the triangle's bottom vertex, the arc's end at
    // angle 0 and the card's bottom-right pixel.
    for (const QPoint p : {QPoint(20, 30), QPoint(200, 30), QPoint(200, 120), QPoint(330, 100),
                           QPoint(150, 200), QPoint(529, 259)}) {
        EXPECT_TRUE(area.contains(p)) << p.x() << "," << p.y();
    }
    qint64 covered = 0;
    // QRegion's rectangles never overlap, so summing their areas gives the area covered.
    for (const QRect& r : area) covered += qint64(r.width()) * r.height();
    const QSize size = drawing.canvas().size();
    // Under a quarter of the canvas and under 40 rectangles: cells around the items, neither the
    // whole picture nor an outline traced pixel by pixel.
    EXPECT_LT(covered, qint64(size.width()) * size.height() / 4);
    EXPECT_LT(area.rectCount(), 40);
}

TEST_F(QtPicture, TheDescriptionIsItsPartsInTheOrderFirstGiven) {
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&drawing.canvas());
    ASSERT_NE(canvas, nullptr);
    // Assistive tools see the canvas as a graphic, described by the text below.
    EXPECT_EQ(canvas->role(), QAccessible::Graphic);
    drawing.describe("picture", "Ray diagram.");
    drawing.describe("huygens", "Huygens' construction.");
    // Parts are joined with single spaces in the order first described.
    EXPECT_EQ(canvas->text(QAccessible::Description), "Ray diagram. Huygens' construction.");
    struct Case {
        const char* part;
        const char* text;
        const char* heard;
    };
    const Case cases[] = {
        {"picture", "Animation.", "Animation. Huygens' construction."},
        {"huygens", "", "Animation."},
        {"angles", "Angles shown.", "Animation. Angles shown."},
        {"huygens", "Wavelets.", "Animation. Wavelets. Angles shown."},
    };
    for (const Case& c : cases) {
        drawing.describe(c.part, c.text);
        EXPECT_EQ(canvas->text(QAccessible::Description), c.heard) << c.part;
    }
}

class Commands : public QtPicture {
protected:
    Commands() {
        // The name is copied into the handler because command is local to each add call; each
        // handler records its name in ran.
        const auto add = [&](Command command) {
            const std::string name = command.identity.name;
            drawing.addcommand(command, [this, name] { ran.push_back(name); });
        };
        add({{"antigrafi", "", ""}, "COPY", "Ctrl+C"});
        add({{"apothikefsi", "", ""}, "SAVE", "Ctrl+S"});
        // The true flag makes this the checkable command; the final flag on "left" and "leave"
        // keeps them out of the menu, and they act only in full screen.
        add({{"provoli", "", ""}, "FULL SCREEN", "F11", true});
        add({{"voitheia", "", ""}, "HELP", "F1"});
        add({{"enabima", "", ""}, "ONE STEP", "."});
        add({{"left", "", ""}, "", "Left", false, true});
        add({{"leave", "", ""}, "", "Escape", false, true});
    }
    // The window is activated first so the key events reach it with focus.
    static void press(QWidget& window, const QKeySequence& keys) {
        testing_support::activate(&window);
        QTest::keySequence(&window, keys);
    }
    std::vector<std::string> ran;
};

TEST_F(Commands, TheContextMenuShowsCaptionsAndKeysInOrder) {
    QStringList texts;
    for (QAction* action : drawing.canvas().actions()) {
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    }
    const QString copy = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    // Keys alone are out of the menu; the setting stands apart.
    EXPECT_EQ(texts,
              QStringList({"COPY\t" + copy, "SAVE", "--", "FULL SCREEN", "HELP", "ONE STEP"}));
    EXPECT_EQ(drawing.command("apothikefsi")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(drawing.canvas().contextMenuPolicy(), Qt::ActionsContextMenu);

    drawing.setcommandcaption("antigrafi", "ΑΝΤΙΓΡΑΦΗ");
    // A new caption keeps the key text after the tab.
    EXPECT_EQ(drawing.command("antigrafi")->text(), QString::fromUtf8("ΑΝΤΙΓΡΑΦΗ\t") + copy);
    drawing.command("voitheia")->trigger();
    EXPECT_EQ(ran, std::vector<std::string>{"voitheia"});
    // The mark is the program's to set, not the click's.
    QAction& provoli = *drawing.command("provoli");
    provoli.trigger();
    // Triggering runs the handler but leaves the mark; only setcommandchecked changes it, and ran
    // still records both triggers.
    EXPECT_FALSE(provoli.isChecked());
    drawing.setcommandchecked("provoli", true);
    EXPECT_TRUE(provoli.isChecked());
    provoli.trigger();
    EXPECT_TRUE(provoli.isChecked());
    EXPECT_EQ(ran, (std::vector<std::string>{"voitheia", "provoli", "provoli"}));
}

TEST_F(Commands, KeysRunTheirCommandsInBothWindows) {
    showboth();
    struct Case {
        QKeySequence keys;
        const char* command;
    };
    const Case cases[] = {{QKeySequence(QKeySequence::Copy), "antigrafi"},
                          {QKeySequence("Ctrl+S"), "apothikefsi"},
                          {QKeySequence(Qt::Key_F1), "voitheia"},
                          {QKeySequence(Qt::Key_Period), "enabima"},
                          {QKeySequence(Qt::Key_F11), "provoli"}};
    // Each key must work from the controls window as well as the picture.
    for (QWidget* window : {static_cast<QWidget*>(&drawing), static_cast<QWidget*>(&controls)}) {
        for (const Case& c : cases) {
            ran.clear();
            press(*window, c.keys);
            // Once: a key bound twice in a window would run nothing.
            EXPECT_EQ(ran, std::vector<std::string>{c.command})
                << window->objectName().toStdString() << " " << c.command;
        }
    }
}

TEST_F(Commands, FullScreenKeysActOnlyThereAndOnlyInThePicture) {
    showboth();
    std::vector<bool> heard;
    drawing.watchfullscreen([&](bool on) { heard.push_back(on); });
    ran.clear();
    press(drawing, QKeySequence(Qt::Key_Left));
    press(controls, QKeySequence(Qt::Key_Left));
    // Before full screen neither window runs the Left command.
    EXPECT_TRUE(ran.empty());

    drawing.setfullscreen(true);
    EXPECT_TRUE(drawing.fullscreen());
    press(drawing, QKeySequence(Qt::Key_Left));
    EXPECT_EQ(ran, std::vector<std::string>{"left"});
    press(controls, QKeySequence(Qt::Key_Left));
    EXPECT_EQ(ran.size(), 1U) << "the controls window's keys are its controls'";
    // With a modifier it is another key.
    QTest::keyClick(&drawing, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(ran.size(), 1U);
    // A command on Escape takes it; the picture stays full screen.
    press(drawing, QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(ran, (std::vector<std::string>{"left", "leave"}));
    EXPECT_TRUE(drawing.fullscreen());
    drawing.setfullscreen(false);
    // Watchers hear every change made through setfullscreen, on and off.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The projector: the whole screen, thick pens and a large menu bar, and
// Escape back to the window as it was, its watchers told.
TEST_F(QtPicture, FullScreenForAProjectorAndEscapeBack) {
    drawing.addmenucommand({"run", "", ""}, "Run", [] {});
    showboth();
    std::vector<bool> heard;
    drawing.watchfullscreen([&](bool on) { heard.push_back(on); });
    // Geometry and menu font are kept to show they return exactly after Escape.
    const QRect place = drawing.frameGeometry();
    const QFont menufont = drawing.menuBar()->font();
    const QSize screen = drawing.screen()->size();

    drawing.setfullscreen(true);
    // The window manager resizes asynchronously, so the test waits for the canvas to reach the
    // screen's width.
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawing.canvas().width() == screen.width(); }));
    EXPECT_EQ(drawing.canvas().penscale(), projectorscale(screen).pen);
    EXPECT_GT(drawing.menuBar()->font().pointSizeF(), menufont.pointSizeF());
    EXPECT_EQ(heard, std::vector<bool>{true});

    testing_support::activate(&drawing);
    // This fixture binds nothing to Escape, so the window itself leaves full screen; in the
    // Commands test a command on Escape keeps it.
    QTest::keyClick(&drawing, Qt::Key_Escape);
    EXPECT_FALSE(drawing.fullscreen());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(drawing.canvas().penscale(), 1);
    EXPECT_EQ(drawing.menuBar()->font(), menufont);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawing.frameGeometry() == place; }));
    // Out of full screen Escape does nothing.
    QTest::keyClick(&drawing, Qt::Key_Escape);
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(QtPicture, CopiedSavedAndPrintedPicturesCarryTheLayers) {
    layer.make = sample;
    drawing.layerchanged(layer);
    const auto haslayer = [&](const QImage& image, const char* what) {
        ASSERT_FALSE(image.isNull()) << what;
        // A saved or copied image may be high-DPI, so its size is the canvas's times its pixel
        // ratio.
        ASSERT_EQ(image.size(), drawing.canvas().size() * image.devicePixelRatio()) << what;
        EXPECT_TRUE(near(image.pixelColor(100, 30), qc(scarlet))) << what;
        EXPECT_TRUE(near(image.pixelColor(330, 60), qc(navy))) << what;
    };
    // Clearing first keeps a stale clipboard image from passing.
    QGuiApplication::clipboard()->clear();
    drawing.copypicture();
    haslayer(QGuiApplication::clipboard()->image(), "copy");

    const QTemporaryDir folder;
    QString answer;
    QString suggested;
    // The chooser stands in for the dialog: it records the name offered and returns answer as the
    // chosen path.
    drawing.setchooser([&](const QString& name) {
        suggested = name;
        return answer;
    });
    QStringList complaints;
    drawing.setcomplaint([&](const QString& message) { complaints << message; });
    for (const char* name : {"lesson.png", "lesson.jpg", "lesson"}) {
        answer = folder.filePath(name);
        drawing.savepicture();
    }
    EXPECT_TRUE(
        QRegularExpression(R"(wavebend-\d{4}-\d\d-\d\d-\d{4}\.png$)").match(suggested).hasMatch())
        << suggested.toStdString();
    haslayer(QImage(folder.filePath("lesson.png")), "png");
    haslayer(QImage(folder.filePath("lesson.jpg")), "jpeg");
    EXPECT_TRUE(QFile::exists(folder.filePath("lesson.png")));
    answer = folder.filePath("lesson.svg");
    drawing.savepicture();
    QSvgRenderer svg(answer);
    ASSERT_TRUE(svg.isValid());
    // The SVG is rendered onto white at the canvas's size, so the same pixel checks apply to it.
    QImage drawn(drawing.canvas().size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    haslayer(drawn, "svg");
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join(' ').toStdString();

    // Nowhere to go: said, with where.
    answer = folder.filePath("missing/lesson.png");
    drawing.savepicture();
    ASSERT_EQ(complaints.size(), 1);
    EXPECT_TRUE(complaints[0].contains(answer)) << complaints[0].toStdString();

    const QString pdf = folder.filePath("lesson.pdf");
    // Returning true after pointing the printer at a PDF file lets printing go ahead without a
    // dialog.
    drawing.setprintsetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    Printout printout;
    printout.lines = {"ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ 30°", "n2/n1 = 1,50"};
    // The second table has an empty title, one column and no rows; printing must still produce the
    // page.
    printout.tables = {{"FRESNEL", {"R (%)", "T (%)"}, {{"απόλωτο", {"4,15", "95,85"}}}},
                       {"", {"a"}, {}}};
    drawing.printpicture(printout);
    // -layout keeps columns in place, so a row's cells stay on one line separated by spaces.
    const QString text = QString::fromUtf8(poppler("pdftotext", {"-layout", pdf, "-"}));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read " << pdf.toStdString();
    const auto angle = text.indexOf(QString::fromUtf8("ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ 30°"));
    EXPECT_GE(angle, 0) << text.toStdString();
    EXPECT_GT(text.indexOf(QRegularExpression(QString::fromUtf8(R"(απόλωτο\s+4,15\s+95,85)"))),
              angle)
        << text.toStdString();
    EXPECT_GE(text.indexOf("FRESNEL"), 0);
    // The layer as lines and text too, not a picture of them.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // No image objects in the PDF's bytes means the picture and layer went out as vector drawing
    // and text.
    EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));
    // Over the lines, as the picture is.
    const auto card = text.indexOf(QStringLiteral("LAYER TEXT"));
    EXPECT_GE(card, 0) << text.toStdString();
    // In the extracted text, earlier means higher on the page, so the card's text comes out above
    // the printout's lines.
    EXPECT_LT(card, angle);
}

// The lab's table and graph under the picture.
TEST_F(QtPicture, APrintedGraphGoesUnderTheTables) {
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("lab.pdf");
    drawing.setprintsetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    Printout printout;
    printout.lines = {"n₂/n₁ από την κλίση = 1,500"};
    printout.tables = {{"ΕΡΓΑΣΤΗΡΙΟ", {"θ₁ (°)", "θ₂ (°)"}, {{"1", {"30,0", "19,5"}}}}};
    Graph graph;
    graph.x = {"sin θ₂", 0, 1, 0.2, 1, 1, 0.03};
    graph.y = {"sin θ₁", 0, 1, 0.2, 1, 1, 0.03};
    // One red series, width 4, from (0,0) to (0.66,1); its pixels are the only scarlet on the
    // page.
    graph.series = {{"eftheia", "", pen(scarlet, 4), {{0, 0}, {0.66, 1}}}};
    graph.title = "Snell";
    printout.graphs = {graph};
    drawing.printpicture(printout);
    const QString text = QString::fromUtf8(poppler("pdftotext", {"-layout", pdf, "-"}));
    EXPECT_GE(text.indexOf(QString::fromUtf8("ΕΡΓΑΣΤΗΡΙΟ")), 0) << text.toStdString();
    // The page as printed: the graph's red line below the table's last row.
    const QString png = folder.filePath("lab");
    // -r 50 renders at 50 dpi and -singlefile writes png plus ".png" with no page number.
    poppler("pdftoppm", {"-png", "-r", "50", "-singlefile", pdf, png});
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    int lowest = -1;
    int highest = page.height();
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (near(page.pixelColor(x, y), qc(scarlet))) {
                lowest = std::max(lowest, y);
                highest = std::min(highest, y);
            }
        }
    }
    ASSERT_GE(lowest, 0) << "no red line on the page";
    // The topmost red row must lie below the first third of the page.
    EXPECT_GT(highest, page.height() / 3) << "the graph is under the picture and the table";
}

// One save dialog for the lesson, which offers the three kinds.
TEST_F(QtPicture, TheSaveDialogIsMadeOnce) {
    showboth();
    QStringList filters;
    QTimer poll;
    // savepicture's dialog is modal and blocks, so a timer polls every 50 ms, reads the filters
    // from the open dialog and rejects it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        filters = dialog->nameFilters();
        dialog->reject();
    });
    poll.start(50);
    drawing.savepicture();
    drawing.savepicture();
    // Two saves, yet the window owns one file dialog.
    EXPECT_EQ(drawing.findChildren<QFileDialog*>().size(), 1);
    ASSERT_EQ(filters.size(), 3);
    EXPECT_TRUE(filters[0].contains("*.png"));
    EXPECT_TRUE(filters[1].contains("*.jpg"));
    EXPECT_TRUE(filters[2].contains("*.svg"));
}

// How much larger a projector shows pens and the menu bar, by the screen.
TEST(ProjectorScale, GrowsWithTheScreen) {
    struct Case {
        QSize screen;
        int pen;
        double menu;
    };
    const Case cases[] = {
        {{640, 480}, 1, 1},  // never thinner or smaller than the window's
        {{1024, 768}, 2, 768 / 540.0},
        {{1920, 1080}, 3, 2},
        {{3840, 2160}, 6, 4},
    };
    for (const Case& c : cases) {
        const ProjectorScale scale = projectorscale(c.screen);
        EXPECT_EQ(scale.pen, c.pen) << c.screen.height();
        EXPECT_DOUBLE_EQ(scale.menu, c.menu) << c.screen.height();
    }
}

// The page: the picture across the top keeping its shape, the text below it.
TEST(PrintedPage, PictureOnTopTextBelow) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QImage page(800, 1000, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(Qt::black);
    // A Drawing pairs the picture's size with a callback that paints it; printpage calls it to
    // draw.
    const Drawing drawing{picture.size(),
                          [&](QPainter& p) { p.drawImage(QPointF(0, 0), picture); }};
    printpage(painter, QRectF(0, 0, 800, 1000),
              {drawing, {QStringLiteral("n2/n1 = 1.50"), QStringLiteral("13/12/2026 10:45")}, {}});
    painter.end();
    // The 400 by 300 picture, stretched across the 800-wide page keeping its shape, ends at row
    // 599, so this is its last pixel.
    EXPECT_EQ(page.pixelColor(799, 599), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(400, 605), QColor(Qt::white));
    int ink = 0;
    // Black pixels in the band under the picture are the printed text lines.
    for (int y = 600; y < 700; ++y) {
        for (int x = 0; x < 200; ++x) ink += page.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    }
    EXPECT_GT(ink, 20);
}

}  // namespace
}  // namespace platform
