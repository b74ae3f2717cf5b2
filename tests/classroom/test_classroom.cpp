// The classroom tools on the real windows (offscreen, or Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "app/program.h"
#include "classroom/classroom.h"
#include "classroom/overlay.h"
#include "classroom/pace.h"
#include "classroom/picture.h"
#include "classroom/projector.h"
#include "fulldisk.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qttoolkit.h"
#include "realwindows.h"

namespace {

// The green that marks are drawn in; the tests count pixels of exactly this colour to tell whether
// marks appear on screen or in the picture.
const QColor markcolour(0, 110, 40);

// Counts the runs of the ratio scroll bar's handler, and stops the animation
// after a number of steps.
struct Watch final : app::Observer {
    // Counts diagram events. On the step event whose running count equals stopafter, it ends the
    // animation through the program. With stopafter at -1 the count, which starts at 1 and only
    // grows, never matches, so the animation runs on.
    void changed(app::Event event, const app::Snapshot& /*snapshot*/) override {
        diagrams += event == app::Event::diagram ? 1 : 0;
        if (event == app::Event::step && ++steps == stopafter && program != nullptr) {
            program->Endof_Click();
        }
    }
    // Tests read this before and after an action and expect a difference of one.
    int diagrams = 0;
    int steps = 0;
    int stopafter = -1;
    // Set by Lesson; left null, the watch only counts and never stops anything.
    app::Program* program = nullptr;
};

// The whole program with its classroom tools.
struct Lesson {
    // Builds the toolkit on the test screen, then the program on it, then the classroom tools on
    // both. Tools and watch are added as observers before Main() runs. The two windows and the
    // canvas are looked up by name afterwards.
    Lesson() {
        toolkit = std::make_unique<platform::QtToolkit>(testing_support::testscreen());
        program = std::make_unique<app::Program>(*toolkit);
        tools = std::make_unique<classroom::Classroom>(*toolkit, *program);
        program->addobserver(*tools);
        watch.program = program.get();
        program->addobserver(watch);
        program->Main();
        rixo = toolkit->drawingwindow("rixo");
        rixotext = toolkit->formwindow("rixotext");
        canvas = &rixo->canvas();
    }
    // Tears down in reverse order of building, tools first, since they were built on the program
    // and toolkit. All three go in the destructor body, so the program is gone before the watch
    // member it was given.
    ~Lesson() {
        tools.reset();
        program.reset();
        toolkit.reset();
    }
    // The Lesson holds windows by pointer and observers by reference, so it is neither copied nor
    // assigned.
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    template <typename T>
    T& get(const char* name) const {
        // Finds a widget or action by object name in the controls window or the drawing window.
        return testing_support::incontrolsordrawing<T>(*rixotext, *rixo, name);
    }
    QAction& action(const char* name) const { return get<QAction>(name); }

    std::unique_ptr<platform::QtToolkit> toolkit;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<classroom::Classroom> tools;
    Watch watch;
    platform::QtDrawingWindow* rixo = nullptr;
    platform::QtFormWindow* rixotext = nullptr;
    platform::Canvas* canvas = nullptr;
};

class Classroom : public ::testing::Test {
protected:
    // Each test gets a fresh program and windows, built before the test body and destroyed after
    // it.
    void SetUp() override { run = std::make_unique<Lesson>(); }
    void TearDown() override { run.reset(); }

    void waitfortick(double tick) const {
        // Spins the event loop until the simulation's tick reaches the given value, failing after
        // 20 seconds.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return run->program->simulation().tick >= tick; }, 20000));
    }
    // The diagram alone, the animation stopped.
    void diagramonly() const {
        // Stops the animation first, then draws the diagram, so the picture stays still while it
        // is checked.
        run->program->Endof_Click();
        run->program->aktina_Click();
    }

    std::unique_ptr<Lesson> run;
};

// How wide the picture's lines are across, in pixels: the commonest length
// of the runs of ink along rows of the upper half, where the diagram's steep
// rays cross each row once.
int linewidth(const QImage& picture) {
    // The paper colour the diagram is drawn on; any other pixel counts as ink.
    const QRgb paper = qRgb(255, 255, 200);
    std::map<int, int> runs;
    // Samples every seventh row of the upper half, keeping 10 pixels from the top and from the
    // middle.
    for (int y = 10; y < picture.height() / 2 - 10; y += 7) {
        int run = 0;
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != paper) {
                ++run;
            } else if (run > 0) {
                ++runs[run];
                run = 0;
            }
        }
    }
    // On a tie the first, and so the shortest, length wins, because the map is ordered by length.
    // For example, runs {1: 40, 2: 40} give 1.
    const auto commonest = std::max_element(runs.begin(), runs.end(),
                                            [](auto a, auto b) { return a.second < b.second; });
    // A picture with no ended run of ink gives 0.
    return commonest == runs.end() ? 0 : commonest->first;
}

int count(const QImage& image, const QColor& colour) {
    // Counts only pixels equal to the colour exactly, so antialiased edges in another shade are
    // not counted.
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

TEST_F(Classroom, NewControlsComeBelowTheOthersAndLastInTheTabOrder) {
    // The form's original controls; each added control must lie wholly below the lowest of them.
    const char* old[] = {"reflected", "Label3", "prosptosi", "Text1", "Label5",
                         "Label1",    "Label2", "n1overn2",  "Label4"};
    const char* added[] = {"kathetos", "taxytita", "ylika", "antistrofi"};
    int oldbottom = 0;
    for (const char* name : old) {
        oldbottom = std::max(oldbottom, run->get<QWidget>(name).geometry().bottom());
    }
    for (const char* name : added) {
        const QWidget& control = run->get<QWidget>(name);
        EXPECT_GT(control.geometry().top(), oldbottom) << name;
        EXPECT_EQ(control.font().pointSizeF(), 8) << name;
        EXPECT_TRUE(control.isVisible()) << name;
    }
    // Starting at the last old control, each added control must be the next focusable widget in
    // the focus chain, in the order listed, skipping widgets that take no focus.
    QWidget* previous = &run->get<QWidget>("n1overn2");
    for (const char* name : added) {
        QWidget* next = previous->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName(), name);
        previous = next;
    }
    // At their defaults they change nothing.
    EXPECT_FALSE(run->get<QCheckBox>("kathetos").isChecked());
    // At the fastest level the timer keeps 16 ms, the base interval the slower levels are derived
    // from.
    EXPECT_EQ(run->get<QScrollBar>("taxytita").value(), classroom::fastestlevel);
    EXPECT_EQ(run->rixo->timer("Timer1")->interval(), 16);
    EXPECT_EQ(run->get<QComboBox>("ylika").currentText(),
              QString::fromUtf8("αέρας → γυαλί (1.50)"));
    // With no marks shown, the area kept for them is empty.
    EXPECT_TRUE(run->tools->marks().area().isEmpty());
}

TEST_F(Classroom, ControlsWindowKeepsEveryControlInView) {
    // Every direct child of the controls page must fit in the window's minimum size, so that size
    // shows them all. Asking for 100 by 100 must leave the window no smaller than that minimum.
    const QSize least = run->rixotext->minimumSize();
    for (QWidget* control :
         run->rixotext->page().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(QRect(QPoint(0, 0), least).contains(control->geometry()))
            << control->objectName().toStdString();
    }
    run->rixotext->resize(100, 100);
    EXPECT_GE(run->rixotext->width(), least.width());
    EXPECT_GE(run->rixotext->height(), least.height());
}

// The marks lie over the picture: the picture itself, which the lines are
// drawn into and Cls clears, never holds them.
TEST_F(Classroom, MarksLieOverThePictureNeverInIt) {
    diagramonly();
    run->get<QCheckBox>("kathetos").setChecked(true);
    // grab() renders the widget as shown, marks included; picture() is the image the lines are
    // drawn into.
    const QImage shown = run->canvas->grab().toImage();
    EXPECT_GT(count(shown, markcolour), 100);
    EXPECT_EQ(count(run->canvas->picture(), markcolour), 0);

    // A new angle clears the picture; the marks stay, at the new angle.
    run->get<QScrollBar>("prosptosi").setValue(50);
    EXPECT_GT(count(run->canvas->grab().toImage(), markcolour), 100);
    EXPECT_EQ(count(run->canvas->picture(), markcolour), 0);
    // The labels follow the new angle: 50 on the bar reads as 50.0°.
    EXPECT_EQ(run->tools->marks().labels().first(), QString::fromUtf8("θ₁ = 50.0°"));

    // Lines under the marks are kept off the screen and repainted by Qt at
    // every step: the area must stay a small part of the canvas.
    qint64 pixels = 0;
    // Sums the areas of the rectangles the marks cover. The total must stay under an eighth of the
    // canvas, for example under 60000 pixels on an 800 by 600 canvas.
    for (const QRect& r : run->tools->marks().area()) pixels += qint64(r.width()) * r.height();
    EXPECT_LT(pixels, qint64(run->canvas->width()) * run->canvas->height() / 8);

    // Unchecking takes every mark pixel off the screen.
    run->get<QCheckBox>("kathetos").setChecked(false);
    EXPECT_EQ(count(run->canvas->grab().toImage(), markcolour), 0);
}

TEST_F(Classroom, MarksShowTheSnapThenTheBackOff) {
    run->program->Endof_Click();
    run->get<QCheckBox>("kathetos").setChecked(true);
    // At n2/n1 = 0.67 the angle 60 lies past asin(0.67) ≈ 42.1°. The labels show that snapped
    // angle for both θ₁ and θ₁′.
    run->get<QScrollBar>("n1overn2").setValue(67);
    run->get<QScrollBar>("prosptosi").setValue(60);
    EXPECT_EQ(run->tools->marks().labels(),
              QStringList({QString::fromUtf8("θ₁ = 42.1°"), QString::fromUtf8("θ₁′ = 42.1°")}));
    // Once running, the labels read θ₁ = 41.0° and θ₂ from Snell's law: sin θ₂ = sin 41° / 0.67 ≈
    // 0.979, so θ₂ ≈ 78.3°.
    run->program->timerstart_Click();
    waitfortick(10);
    EXPECT_EQ(run->tools->marks().labels(),
              QStringList({QString::fromUtf8("θ₁ = 41.0°"), QString::fromUtf8("θ₂ = 78.3°")}));
}

// Grazing incidence on the denser medium: the animation draws no refracted
// wave, so θ₂ has no mark; the diagram before it had none either.
TEST_F(Classroom, AGrazingStepLabelsOnlyTheIncidentAngle) {
    run->program->Endof_Click();
    run->get<QCheckBox>("kathetos").setChecked(true);
    // At the default ratio, 90° on the bar gives the grazing case. Before the animation, the
    // diagram labels θ₁ and θ₁′.
    run->get<QScrollBar>("prosptosi").setValue(90);
    // Joins the labels with " | " so a mismatch prints them all on one line.
    const auto labels = [&] { return run->tools->marks().labels().join(" | ").toStdString(); };
    EXPECT_EQ(labels(), "θ₁ = 90.0° | θ₁′ = 90.0°");
    run->program->timerstart_Click();
    waitfortick(10);
    // After ten ticks only the incident angle is labelled.
    EXPECT_EQ(labels(), "θ₁ = 90.0°");
}

// The picture after a number of steps, at a pace.
QImage stepsat(int level, int steps, int* interval) {
    // A Lesson of its own; the one test that calls this drops the fixture's Lesson first, so this
    // is the only program alive.
    Lesson run;
    // The watch stops the animation on that step, so both paces end after the same number of
    // steps.
    run.watch.stopafter = steps;
    run.get<QScrollBar>("taxytita").setValue(level);
    *interval = run.rixo->timer("Timer1")->interval();
    // Stopped means the timer is disabled. The watch's count must then be exactly the requested
    // steps, with none after the stop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !run.rixo->timer("Timer1")->enabled(); }, 20000));
    EXPECT_EQ(run.watch.steps, steps);
    // Stopped stays stopped at a new pace, as after ΣΤΑΜΑΤΑ.
    run.get<QScrollBar>("taxytita").setValue(level + 1);
    EXPECT_FALSE(run.rixo->timer("Timer1")->enabled());
    // copy() gives an image of its own before run and its canvas are destroyed at return.
    return run.canvas->picture().copy();
}

TEST_F(Classroom, ASlowerPaceDrawsTheSameSteps) {
    // Drops the fixture's program so that each stepsat builds its own.
    run.reset();
    int fast = 0;
    int slow = 0;
    const QImage atfull = stepsat(classroom::fastestlevel, 12, &fast);
    const QImage slowed = stepsat(7, 12, &slow);
    EXPECT_EQ(fast, 16);
    // paceinterval takes the level and the 16 ms base. At level 7 the test also expects more than
    // four times 16, that is over 64 ms.
    EXPECT_EQ(slow, classroom::paceinterval(7, 16));
    EXPECT_GT(slow, 4 * fast);
    ASSERT_EQ(atfull.size(), slowed.size());
    // Pixel for pixel equal: the pace changes only the timing, never what the steps draw.
    EXPECT_TRUE(atfull == slowed) << "the slowed steps drew something else";
}

TEST_F(Classroom, PresetsAndTheSwapMoveTheRatioBarAndRunItsHandlerOnce) {
    run->program->Endof_Click();
    auto& combo = run->get<QComboBox>("ylika");
    auto& ratio = run->get<QScrollBar>("n1overn2");
    const auto& label = run->get<QLabel>("Label4");
    // The ratio bar's value for each preset, in combo order from index 1.
    const int values[] = {133, 150, 242, 113, 89, 75, 67, 62};
    for (int i = 1; i <= 8; ++i) {
        const int before = run->watch.diagrams;
        combo.setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice.
        // The test emits it by hand to act as a pick.
        emit combo.activated(i);
        EXPECT_EQ(ratio.value(), values[i - 1]) << i;
        // One pick must cause exactly one diagram event, not one for the combo and another for the
        // bar.
        EXPECT_EQ(run->watch.diagrams - before, 1) << i;
        // The label ends in the ratio with two decimals; for example, 133 reads 1.33.
        EXPECT_TRUE(label.text().endsWith(QString::number(values[i - 1] / 100.0, 'f', 2))) << i;
        EXPECT_EQ(combo.currentIndex(), i);
    }
    struct Swap {
        int from;
        int to;
        bool pair;  // the combo shows a pair for to
    };
    // Each row sets the bar, swaps, and expects the value after. For example, 62 becomes 161 since
    // 1 / 0.62 ≈ 1.61. pair says whether the combo then shows an entry past index 0.
    const Swap swaps[] = {{62, 161, false}, {161, 62, true}, {300, 50, false},
                          {50, 300, false}, {150, 67, true}, {67, 150, true}};
    for (const Swap& s : swaps) {
        // Setting the bar fires its handler, so the diagram count is taken after it and counts
        // only the swap's event.
        ratio.setValue(s.from);
        const int before = run->watch.diagrams;
        run->get<QPushButton>("antistrofi").click();
        EXPECT_EQ(ratio.value(), s.to) << s.from;
        EXPECT_EQ(run->watch.diagrams - before, 1) << s.from;
        EXPECT_EQ(combo.currentIndex() > 0, s.pair) << s.from;
    }
}

// The world covers the canvas at one scale across and down, its middle at
// the canvas's middle, and reaches exactly to two opposite edges.
void expectfilled(const platform::Canvas& canvas, const optics::State& state) {
    // Pixels per world unit across, and down with the y axis turned over: world y grows upward
    // while pixel y grows downward.
    const double across = canvas.worldtopixelx(1) - canvas.worldtopixelx(0);
    const double down = canvas.worldtopixely(0) - canvas.worldtopixely(1);
    EXPECT_GT(across, 0);
    EXPECT_NEAR(across, down, across * 1e-9);
    const double left = canvas.worldtopixelx(0);
    const double right = canvas.worldtopixelx(state.worldwidth);
    const double top = canvas.worldtopixely(state.worldheight);
    const double bottom = canvas.worldtopixely(0);
    // Left and right ends summing to the width centres the world; for example, on an 800 wide
    // canvas a world from -10 to 810 sums to 800.
    EXPECT_NEAR(left + right, canvas.width(), 1e-9);
    EXPECT_NEAR(top + bottom, canvas.height(), 1e-9);
    // Both ends at or past the canvas edges means the world covers it. One end exactly at 0 means
    // it reaches two opposite edges, as with a 4 by 3 world on an 800 by 600 canvas at 200 pixels
    // a unit.
    EXPECT_LE(left, 1e-9);
    EXPECT_LE(top, 1e-9);
    EXPECT_TRUE(std::fabs(left) < 1e-9 || std::fabs(top) < 1e-9) << left << ", " << top;
}

TEST(ProjectorScale, GrowsWithTheScreen) {
    struct Case {
        QSize screen;
        int pen;
        double menu;
    };
    // The rows agree with a menu scale of screen height / 540, never below 1, and a pen of height
    // / 360 rounded down: 1080 gives 2 and 3.
    const Case cases[] = {
        {{640, 480}, 1, 1},  // never thinner or smaller than the window's
        {{1024, 768}, 2, 768 / 540.0},
        {{1920, 1080}, 3, 2},
        {{3840, 2160}, 6, 4},
    };
    for (const Case& c : cases) {
        const classroom::ProjectorScale scale = classroom::projectorscale(c.screen);
        EXPECT_EQ(scale.pen, c.pen) << c.screen.height();
        EXPECT_DOUBLE_EQ(scale.menu, c.menu) << c.screen.height();
    }
}

TEST_F(Classroom, ProjectorFillsTheScreenAndComesBack) {
    diagramonly();
    run->get<QCheckBox>("kathetos").setChecked(true);
    platform::Canvas& canvas = *run->canvas;
    const optics::State& state = run->program->simulation();
    // A window manager frames the windows a while after they show.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(run->rixo));
    QTest::qWait(300);
    // The frame, canvas size, menu font and menu height are recorded before full screen, so the
    // test can check that leaving it restores each exactly.
    const QRect place = run->rixo->frameGeometry();
    const QSize small = canvas.size();
    const QRect screen = run->rixo->screen()->geometry();
    const QMenuBar& bar = *run->rixo->menuBar();
    const QFont menufont = bar.font();
    const int menuheight = bar.height();
    // In the window the lines are one pixel wide.
    ASSERT_EQ(linewidth(canvas.picture()), 1);

    testing_support::activate(run->rixotext);

    ASSERT_TRUE((run->rixotext)->isActiveWindow());
    // F11 goes to the controls window, yet the drawing window fills the screen and the provoli
    // action is checked.
    QTest::keyClick(run->rixotext, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.width() == screen.width(); }, 5000))
        << canvas.width() << " wide, not the screen's " << screen.width();
    EXPECT_TRUE(run->action("provoli").isChecked());
    EXPECT_TRUE(run->rixo->fullscreen());
    // The canvas may be a little shorter than the screen but must pass nine tenths of it.
    EXPECT_GT(canvas.height(), screen.height() * 9 / 10);
    // The same world, on the whole screen, at one scale across and down.
    expectfilled(canvas, state);
    // Drawn again at the new size: only the colours the diagram uses, no
    // blend of a stretched picture; the band below the middle.
    const QImage& picture = canvas.picture();
    const QColor paper(255, 255, 200);
    const QColor band(255, 224, 192);
    // The only colours allowed are the paper, the band and the two palette text colours. Any other
    // colour, sampled every third pixel, would come from scaling the old picture.
    const std::set<QRgb> drawn{paper.rgb(), band.rgb(),
                               canvas.palette().color(QPalette::WindowText).rgb(),
                               canvas.palette().color(QPalette::ButtonText).rgb()};
    int others = 0;
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3)
            others += drawn.count(picture.pixel(x, y)) == 0 ? 1 : 0;
    }
    EXPECT_EQ(others, 0);
    // Three pixels above the middle is paper; three below is the band.
    EXPECT_EQ(picture.pixelColor(5, picture.height() / 2 - 3), paper);
    EXPECT_EQ(picture.pixelColor(5, picture.height() / 2 + 3), band);
    // Thick lines and a large menu bar, grown with the screen.
    const classroom::ProjectorScale scale = classroom::projectorscale(screen.size());
    EXPECT_EQ(canvas.penscale(), scale.pen);
    EXPECT_EQ(linewidth(picture), scale.pen);
    // Still large once the bar has settled at the screen's width.
    QTest::qWait(300);
    // After 300 ms the bar must be at least 1.3 times its window height; for example, 24 pixels
    // must grow to 31 or more.
    EXPECT_GE(bar.height(), menuheight * 13 / 10);

    // The read-outs are on the picture, and the arrows move the scroll bars.
    EXPECT_TRUE(run->tools->marks().readouts().contains(QStringLiteral("n2/n1 = 1.50")));
    // The arrows go to the drawing window. Right adds 1 to the angle bar (30 to 31), and Up adds 1
    // to the ratio bar (150 to 151), so the read-out follows to 1.51.
    testing_support::activate(run->rixo);
    ASSERT_TRUE((run->rixo)->isActiveWindow());
    QTest::keyClick(run->rixo, Qt::Key_Right);
    QTest::keyClick(run->rixo, Qt::Key_Up);
    EXPECT_EQ(run->get<QScrollBar>("prosptosi").value(), 31);
    EXPECT_EQ(run->get<QLineEdit>("Text1").text(), QStringLiteral("Incidence Angle = 31"));
    EXPECT_EQ(run->get<QScrollBar>("n1overn2").value(), 151);
    EXPECT_TRUE(run->tools->marks().readouts().contains(QStringLiteral("n2/n1 = 1.51")));
    QTest::keyClick(run->rixo, Qt::Key_Left);
    QTest::keyClick(run->rixo, Qt::Key_Down);
    EXPECT_EQ(run->get<QScrollBar>("prosptosi").value(), 30);
    EXPECT_EQ(run->get<QScrollBar>("n1overn2").value(), 150);

    // The menu bar keeps its own keys: its Escape leaves the bar, not full screen.
    QTest::keyClick(run->rixo, Qt::Key_F10);
    ASSERT_TRUE(run->rixo->menuBar()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(run->rixo->menuBar()->hasFocus());
    EXPECT_EQ(run->get<QScrollBar>("prosptosi").value(), 30);
    EXPECT_TRUE(run->rixo->fullscreen());
    EXPECT_EQ(canvas.width(), screen.width());

    // An Escape to the window itself leaves full screen. The size and frame are awaited, since the
    // window manager restores them later.
    QTest::keyClick(run->rixo, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.size() == small; }, 5000))
        << canvas.width() << "x" << canvas.height() << " after " << small.width() << "x"
        << small.height() << "; frame " << run->rixo->frameGeometry().width() << "x"
        << run->rixo->frameGeometry().height() << " after " << place.width() << "x"
        << place.height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return run->rixo->frameGeometry() == place; }, 5000));
    EXPECT_FALSE(run->action("provoli").isChecked());
    EXPECT_TRUE(run->tools->marks().readouts().isEmpty());
    expectfilled(canvas, state);
    // Equal minimum and maximum sizes show the window is fixed in size again.
    EXPECT_EQ(run->rixo->minimumSize(), run->rixo->maximumSize());
    // The window's own pen and menu bar, exactly.
    EXPECT_EQ(canvas.penscale(), 1);
    EXPECT_EQ(linewidth(canvas.picture()), 1);
    EXPECT_EQ(bar.font(), menufont);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.height() == menuheight; }, 2000));
    // Out of projector mode the arrows are no longer taken.
    QTest::keyClick(run->rixo, Qt::Key_Right);
    EXPECT_EQ(run->get<QScrollBar>("prosptosi").value(), 30);
}

TEST_F(Classroom, SavedPictureIsWholeOrNotThereAtAll) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    diagramonly();
    run->get<QCheckBox>("kathetos").setChecked(true);
    QString suggested;
    QString answer;
    QStringList complaints;
    // The chooser replaces the file dialog: it records the suggested name and returns answer,
    // where an empty answer means cancel.
    run->tools->setchooser([&](const QString& name) {
        suggested = name;
        return answer;
    });
    // Complaints are collected instead of shown, so the test can count them.
    run->tools->setcomplaint([&](const QString& message) { complaints << message; });

    // A name without an ending; the file appears as lesson.png.
    answer = folder.filePath("lesson");
    run->action("apothikefsi").trigger();
    // The suggested name is wavebend- followed by groups of four, two, two and four digits, then
    // .png.
    EXPECT_TRUE(
        QRegularExpression(R"(/wavebend-\d{4}-\d\d-\d\d-\d{4}\.png$)").match(suggested).hasMatch())
        << suggested.toStdString();
    const QImage saved(folder.filePath("lesson.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(complaints.isEmpty());
    // The file must equal the grab, converted to the file's format so only the pixels are
    // compared.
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
        // Each refusal gives exactly one complaint, and it names the path.
        EXPECT_TRUE(complaints[0].contains(where)) << complaints[0].toStdString();
    }
    // Hidden entries are included, so a leftover temporary file with a dot name would show up
    // here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"lesson.png", "taken.png"}));
    EXPECT_TRUE(QDir(folder.filePath("taken.png")).isEmpty());

    // Cancelled: nothing at all.
    complaints.clear();
    // An empty answer is a cancel: no file and no complaint.
    answer.clear();
    run->action("apothikefsi").trigger();
    EXPECT_TRUE(complaints.isEmpty());
}

// A PDF tool's output (poppler-utils), or empty when it did not run.
QByteArray poppler(const QString& tool, const QStringList& arguments) {
    // waitForFinished returns false also when the tool cannot start. A missing tool therefore
    // gives empty output, as do a 60 s timeout and a non-zero exit.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

// The page: the picture as lines across the page's width, then the read-outs
// and, while the FRESNEL window is open, its table.
TEST_F(Classroom, PrintFillsThePageWithLinesReadoutsAndTheFresnelTable) {
    diagramonly();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath("lesson.pdf");
    QRectF paper;
    // Sends the page to a PDF file instead of a printer, records the full page in points, and
    // returns true to go on.
    run->tools->setprintsetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        paper = printer.pageLayout().fullRectPoints();
        return true;
    });
    // Stands in for the FRESNEL window's table.
    run->tools->setprintedtable([] {
        return QList<QStringList>{{"FRESNEL", "r", "t", "R (%)", "T (%)", "φ (°)"},
                                  {"απόλωτο", "", "", "4,15", "95,85", ""}};
    });

    run->action("ektyposi").trigger();
    // -layout keeps the page's columns, and "-" sends the text to standard output.
    const QString text = QString::fromUtf8(poppler("pdftotext", {"-layout", pdf, "-"}));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read " << pdf.toStdString();
    const auto angle = text.indexOf(QString::fromUtf8("ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ 30°"));
    const QRegularExpression row(QString::fromUtf8(R"(απόλωτο\s+4,15\s+95,85)"));
    EXPECT_GE(angle, 0) << text.toStdString();
    // The table row must come after the heading with the angle 30°, in page order.
    EXPECT_GT(text.indexOf(row), angle) << text.toStdString();

    // Lines, not a picture of them: nothing in the file is an image.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF image object carries /Subtype /Image; with none, the rays are vector lines.
    EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));
    file.close();

    // The picture, seen at 50 dpi, spans the page between its margins.
    const QImage page = QImage::fromData(poppler("pdftoppm", {"-r", "50", "-png", pdf}));
    ASSERT_FALSE(page.isNull());
    // At 50 dpi a page w points wide is w × 50 / 72 pixels; for example, 595 points give about
    // 413.
    EXPECT_NEAR(page.width(), paper.width() * 50 / 72, 2);
    // Scans one row, a sixth of the way down, for its first and last non-white pixel.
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
    run->tools->setprintedtable([] { return QList<QStringList>(); });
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
    // The timer fires inside the dialog's own event loop, while command() is still blocked in it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        // The window manager may still move it.
        if (++seen < 10) return;
        place = dialog->frameGeometry();
        // reject() ends the dialog's loop, so command() returns with place set. If no dialog ever
        // shows, place stays an empty rectangle.
        dialog->reject();
    });
    poll.start(50);
    command();
    return place;
}

// The save, print and message dialogs leave the picture in sight.
TEST_F(Classroom, DialogsOpenBesideTheDrawingWindow) {
    diagramonly();
    const QTemporaryDir folder;
    // The canvas in screen coordinates, to match the dialog frames, which are global.
    const QRect picture(run->canvas->mapToGlobal(QPoint(0, 0)), run->canvas->size());
    // The save and print cases use the tools' own chooser and print setup, so real dialogs open.
    // The message case comes last because it replaces the chooser with a path in a missing folder;
    // the save fails, and its message is the dialog checked.
    const struct {
        const char* dialog;
        std::function<void()> open;
    } cases[] = {
        {"save", [&] { run->action("apothikefsi").trigger(); }},
        {"print", [&] { run->action("ektyposi").trigger(); }},
        {"message",
         [&] {
             run->tools->setchooser([&](const QString&) { return folder.filePath("no/a.png"); });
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
TEST_F(Classroom, SavedPictureTakesTheFormatItsNameAsksFor) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    diagramonly();
    QString answer;
    QString suggested;
    run->tools->setchooser([&](const QString& name) {
        suggested = name;
        return answer;
    });
    QStringList complaints;
    run->tools->setcomplaint([&](const QString& message) { complaints << message; });
    // Each row gives the name answered, the file expected on disk, and the bytes it must start
    // with: the PNG and JPEG signatures, and the XML declaration for SVG.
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
    // Renders the SVG onto white at the canvas size, then counts the pixels that differ from the
    // grab.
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
TEST_F(Classroom, FullDiskKeepsTheOldFileAndSaysSo) {
    // Mounting the small disk needs root; without it the test is skipped, not failed.
    if (!testing_support::FullDisk::root()) GTEST_SKIP() << "mounting a small disk needs root";
    diagramonly();
    run->get<QCheckBox>("kathetos").setChecked(true);
    QStringList complaints;
    run->tools->setcomplaint([&](const QString& message) { complaints << message; });
    QString target;
    run->tools->setchooser([&](const QString&) { return target; });
    run->tools->setprintsetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    });
    // 23 bytes repeated 600 times: 13800 bytes of known content that must survive every failed
    // write.
    const QByteArray old = QByteArray("an older lesson's file ").repeated(600);
    for (const char* name : {"old.png", "old.jpg", "old.svg", "old.pdf"}) {
        // PDF goes through printing and the picture formats through saving; the print setup above
        // writes to target, which it reads by reference.
        const char* command = QString(name).endsWith(".pdf") ? "ektyposi" : "apothikefsi";
        const QTemporaryDir roomy;
        // A first write on a roomy disk gives the size of a whole file of this kind.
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
            // The old file is written before the disk is filled, so it sits there beside the fill
            // file.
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
            // The complaint must name the path and give the reason with the Greek word χώρος.
            EXPECT_TRUE(complaints[0].contains(QString::fromUtf8("χώρος")))
                << complaints[0].toStdString();
            // Only the fill file and the old file may remain; a temporary file from the failed
            // write would appear here.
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

// The page: the picture across the top keeping its shape, the text below it.
TEST(PrintedPage, PictureOnTopTextBelow) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QImage page(800, 1000, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(Qt::black);
    // A Drawing pairs the picture's size with a function that paints it.
    const classroom::Drawing drawing{picture.size(),
                                     [&](QPainter& p) { p.drawImage(QPointF(0, 0), picture); }};
    // The third part is an empty table. The 400 by 300 picture, scaled to the page's 800 width,
    // keeps its shape at 800 by 600, so (799, 599) is red and (400, 605) below it is white.
    classroom::printpage(
        painter, QRectF(0, 0, 800, 1000),
        {drawing, {QStringLiteral("n2/n1 = 1.50"), QStringLiteral("13/12/2026 10:45")}, {}});
    painter.end();
    EXPECT_EQ(page.pixelColor(799, 599), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(400, 605), QColor(Qt::white));
    // Black ink in the left 200 pixels of rows 600 to 699 is the text below the picture.
    int ink = 0;
    for (int y = 600; y < 700; ++y) {
        for (int x = 0; x < 200; ++x) ink += page.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    }
    EXPECT_GT(ink, 20);
}

TEST_F(Classroom, F1ShowsTheGuideGreekFirstAndEscClosesIt) {
    for (QWidget* window :
         {static_cast<QWidget*>(run->rixotext), static_cast<QWidget*>(run->rixo)}) {
        testing_support::activate(window);
        ASSERT_TRUE((window)->isActiveWindow());
        QTest::keyClick(window, Qt::Key_F1);
        // The help is looked for under the drawing window after F1 in either window.
        QWidget* help = run->rixo->findChild<QWidget*>("voitheia");
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }, 5000));
        const QString guide = help->findChild<QTextBrowser*>("odigos")->toPlainText();
        const auto greek = guide.indexOf(QString::fromUtf8("Ελληνικά"));
        const auto english = guide.indexOf(QStringLiteral("English"));
        ASSERT_GE(greek, 0);
        EXPECT_GT(english, greek);
        // Each item must appear in the Greek part, before English, and again after it.
        for (const char* documented : {"ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ", "ΤΑΧΥΤΗΤΑ", "ΥΛΙΚΑ",
                                       "ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ", "F11", "Ctrl+S", "Ctrl+P"}) {
            EXPECT_GE(guide.indexOf(QString::fromUtf8(documented), english), 0) << documented;
            EXPECT_LT(guide.indexOf(QString::fromUtf8(documented)), english) << documented;
        }
        testing_support::activate(help);
        QTest::keyClick(help->findChild<QTextBrowser*>("odigos"), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !help->isVisible(); }, 5000));
    }
    // Two F1 presses leave a single help widget.
    EXPECT_EQ(run->rixo->findChildren<QWidget*>("voitheia").size(), 1);
}

TEST_F(Classroom, FocusedScrollBarShowsAMark) {
    testing_support::activate(run->rixotext);
    ASSERT_TRUE((run->rixotext)->isActiveWindow());
    auto& angle = run->get<QScrollBar>("prosptosi");
    const QColor highlight = angle.palette().color(QPalette::Highlight);
    angle.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return angle.hasFocus(); }));
    // Focused, the bar must hold more highlight pixels than its width.
    EXPECT_GT(count(angle.grab().toImage(), highlight), angle.width());
    run->get<QScrollBar>("taxytita").setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !angle.hasFocus(); }));
    // The mark follows the focus to the pace bar.
    EXPECT_EQ(count(angle.grab().toImage(), highlight), 0);
    EXPECT_GT(count(run->get<QScrollBar>("taxytita").grab().toImage(), highlight), 0);
}

// What xprop says of a window's property.
QString xprop(WId window, const char* property) {
    QProcess process;
    process.start("xprop", {"-id", QString::number(window), property});
    // A timeout after 5 s gives empty text.
    if (!process.waitForFinished(5000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(Classroom, EveryWindowHasTheProgramsIcon) {
    const QIcon icon = QApplication::windowIcon();
    // A null 48 by 48 pixmap means the SVG icon could not be rendered.
    ASSERT_FALSE(icon.pixmap(48, 48).isNull()) << "no SVG icon engine (Debian package libqt6svg6)";
    // Fails only when both the centre and the point (12, 12) are fully transparent.
    EXPECT_FALSE(icon.pixmap(48, 48).toImage().pixelColor(24, 24).alpha() == 0 &&
                 icon.pixmap(48, 48).toImage().pixelColor(12, 12).alpha() == 0);
    for (QWidget* window :
         {static_cast<QWidget*>(run->rixo), static_cast<QWidget*>(run->rixotext)}) {
        // The same cacheKey shows each window uses the application's icon.
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey());
        // xprop reads X11 window properties, so this check runs only under xcb.
        if (QGuiApplication::platformName() == "xcb") {
            const QString told = xprop(window->windowHandle()->winId(), "_NET_WM_ICON");
            EXPECT_TRUE(told.contains("Icon (48 x 48)") || told.contains("Icon ("))
                << told.left(200).toStdString();
        }
    }
}

TEST_F(Classroom, ScreenReadersHearWhatIsShown) {
    QAccessibleInterface* controls = QAccessible::queryAccessibleInterface(run->rixotext);
    EXPECT_EQ(controls->role(), QAccessible::Window);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(run->canvas);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_FALSE(picture->text(QAccessible::Name).isEmpty());
    // Once the diagram is drawn, the description gives the ray counts and both angles: 30° at
    // ratio 1.5 gives sin θ₂ = 0.5 / 1.5, so θ₂ ≈ 19.5°.
    diagramonly();
    EXPECT_EQ(picture->text(QAccessible::Description),
              QString::fromUtf8("Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 8 διαθλώμενες, 2 "
                                "ανακλώμενες. Γωνία πρόσπτωσης 30.0°, γωνία διάθλασης 19.5°."));
    QAccessibleInterface* ratio =
        QAccessible::queryAccessibleInterface(&run->get<QScrollBar>("n1overn2"));
    ASSERT_NE(ratio->valueInterface(), nullptr);
    // The value interface reads the bar as value / 100: 150 is 1.5, with 0.5 as the minimum.
    EXPECT_DOUBLE_EQ(ratio->valueInterface()->currentValue().toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(ratio->valueInterface()->minimumValue().toDouble(), 0.5);
    EXPECT_EQ(ratio->text(QAccessible::Value), QStringLiteral("1.50"));
    // Setting 0.67 through the interface puts 67 on the bar.
    ratio->valueInterface()->setCurrentValue(0.67);
    EXPECT_EQ(run->get<QScrollBar>("n1overn2").value(), 67);
}

}  // namespace

int main(int argc, char** argv) {
    // The QApplication is made before Google Test starts, since every test builds widgets.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
