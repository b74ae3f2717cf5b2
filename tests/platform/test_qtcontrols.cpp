/*
 * Drives the Qt toolkit's form and drawing windows with QTest key, mouse and window events on an
 * offscreen 1024 by 768 screen. The QtControls fixture builds one form holding a scroll bar whose
 * handler counts its runs and records the bar's value at that moment. QtDrawingWindowTest adds a
 * drawing window with two menu commands that append their names in the order run. The tests check
 * twip-to-pixel placement, when handlers run, keyboard and Tab behaviour, and accessibility text.
 * They also check how closing either window, or calling End, stops the event loop.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/qt/qttoolkit.h"
#include "qtapplication.h"

// Readable failures.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
// gtest calls these PrintTo overloads to show a QRect or QString readably in a failure message.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace platform {
namespace {

// Finds a child of the window by object name and type. A missing child throws with its name, so
// the test fails saying which widget rather than dereferencing null.
template <typename W>
W& widget(QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("no widget ") + name);
    return *found;
}

class QtControls : public testing::Test {
protected:
    // The members are built before this body runs, so the place is set on an existing form. The
    // change count is then set back to zero, so each test counts only its own changes.
    QtControls() {
        form.setplace({1440, 1440, 6000, 4500});
        changes = 0;
    }

    // Tests that send input or depend on visibility show the form first and wait until it is the
    // active window.
    void showform() {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QtToolkit toolkit{QSize(1024, 768)};
    QtFormWindow& form = toolkit.newformwindow({"form", "Settings", "Wave settings"});
    int changes = 0;
    int seen = -1;  // the bar's value when its handler ran
    // The bar runs from 0 to 100 and starts at 10, with a page step of 10 and a single step of 1,
    // as ScrollBarMovesByKey shows. Its place is given in twips.
    ScrollBar& speed = form.addscrollbar(
        {{"speed", "Speed", "How fast the wave moves"}, {120, 600, 2400, 255}, 0, 100, 10, 10, 1},
        [this] {
            // The handler reads the Qt widget itself, so seen shows whether the bar already held
            // its new value when the handler ran.
            ++changes;
            seen = widget<QScrollBar>(form, "speed").value();
        });
    // Initialised after speed because it is the widget that addscrollbar created under that name.
    QScrollBar& speedbar = widget<QScrollBar>(form, "speed");
};

// Windows take 15 twips a pixel from the screen, but controls inside the form take theirs from the
// form's font.
TEST_F(QtControls, TwipsPlaceControlsOnWholePixels) {
    ASSERT_EQ(toolkit.twipsperpixel(), 15.0F);  // the offscreen screen is 96 dpi
    EXPECT_EQ(toolkit.screenwidth(), 1024 * 15.0F);
    EXPECT_EQ(toolkit.screenheight(), 768 * 15.0F);
    form.addlabel({"label", "", ""}, {720, 360, 1695, 375}, "", false);
    form.addcheckbox({"check", "", ""}, {7, 22, 255, 255}, "Slow");
    form.addtextbox({"text", "", ""}, {1500, 2992, 1508, 300});
    struct Case {
        const char* name;
        QRect pixels;
    };
    // Words of 16 pixels, 1.5 % of the screen's 768 lines in capitals, take
    // the twips at 10 a pixel, 8 points' 160 twips to their 16 pixels.
    EXPECT_EQ(QFontInfo(form.font()).pixelSize(), 16);
    // Each twip value is divided by 10 and rounded with halves going up. The label's 1695 by 375
    // becomes 169.5 by 37.5, so 170 by 38, and 255 becomes 26.
    const Case cases[] = {{"label", {72, 36, 170, 38}},
                          {"check", {1, 2, 26, 26}},  // 7 and 22 twips round to 1 and 2
                          {"text", {150, 299, 151, 30}},
                          {"speed", {12, 60, 240, 26}}};
    for (const Case& c : cases)
        EXPECT_EQ(widget<QWidget>(form, c.name).geometry(), c.pixels) << c.name;
}

TEST_F(QtControls, DecimalMarkFollowsTheLocale) {
    // QLocale::setDefault changes the whole process, so the old default is kept and put back for
    // later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The toolkit existed before the default changed, so decimalmark reads the current default
    // QLocale on each call.
    EXPECT_EQ(toolkit.decimalmark(), ",");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(toolkit.decimalmark(), ".");
    QLocale::setDefault(before);
}

TEST_F(QtControls, WindowPlaceIsTheOuterFrame) {
    const Twips outer{1500, 750, 6000, 4500};
    form.setplace(outer);
    showform();
    // Window places use the screen's 15 twips a pixel. The 1500, 750, 6000, 4500 twips give an
    // outer frame of 100, 50, 400, 300 pixels.
    EXPECT_EQ(form.frameGeometry(), QRect(100, 50, 400, 300));
    EXPECT_LT(form.geometry().width(), 400) << "the offscreen platform draws a frame";
    // Reading the place back returns exactly the twips that were set, so place measures the frame
    // and not the smaller client area.
    const Twips back = form.place();
    EXPECT_EQ(back.left, outer.left);
    EXPECT_EQ(back.top, outer.top);
    EXPECT_EQ(back.width, outer.width);
    EXPECT_EQ(back.height, outer.height);
}

// setvalue runs the handler before it returns, and only when the value changes. The second
// setvalue(20) therefore leaves the count at one.
TEST_F(QtControls, SetValueRunsTheHandlerOnlyForANewValueBeforeReturning) {
    speed.setvalue(20);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, 20);
    EXPECT_EQ(speed.value(), 20);
    speed.setvalue(20);
    EXPECT_EQ(changes, 1);
}

TEST_F(QtControls, ScrollBarMovesByKey) {
    showform();
    speedbar.setFocus();
    ASSERT_TRUE(speedbar.hasFocus());
    struct Case {
        Qt::Key key;
        int value;
    };
    // Right and Left move by the single step of 1, PageUp and PageDown by the page of 10, End and
    // Home go to 100 and 0. Each key must run the handler once, with the new value already in the
    // bar.
    const Case cases[] = {{Qt::Key_Right, 11},    {Qt::Key_PageUp, 21}, {Qt::Key_Left, 20},
                          {Qt::Key_PageDown, 10}, {Qt::Key_End, 100},   {Qt::Key_Home, 0}};
    int expectedchanges = 0;
    for (const Case& c : cases) {
        QTest::keyClick(&speedbar, c.key);
        EXPECT_EQ(speed.value(), c.value) << c.key;
        EXPECT_EQ(changes, ++expectedchanges) << c.key;
        EXPECT_EQ(seen, c.value) << c.key;
    }
}

TEST_F(QtControls, ScrollBarDragSettlesAtRelease) {
    showform();
    // The option mirrors the bar's state so the style reports where it draws the handle. Pressing
    // the handle's centre then starts a drag rather than a page step.
    QStyleOptionSlider option;
    option.initFrom(&speedbar);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = speedbar.minimum();
    option.maximum = speedbar.maximum();
    option.sliderPosition = speedbar.sliderPosition();
    option.sliderValue = speedbar.value();
    option.singleStep = speedbar.singleStep();
    option.pageStep = speedbar.pageStep();
    option.subControls = QStyle::SC_All;
    const QPoint handle =
        speedbar.style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &speedbar)
            .center();
    const QPoint dropped = handle + QPoint(60, 0);

    QTest::mousePress(&speedbar, Qt::LeftButton, {}, handle);
    QTest::mouseMove(&speedbar, dropped);
    // During the drag the handle moves, but the value and the handler stay put. Only the release
    // sets the value to the handle's position and runs the handler, once.
    ASSERT_NE(speedbar.sliderPosition(), 10) << "the drag did not take";
    EXPECT_EQ(speed.value(), 10);
    EXPECT_EQ(changes, 0);
    QTest::mouseRelease(&speedbar, Qt::LeftButton, {}, dropped);
    EXPECT_EQ(speed.value(), speedbar.sliderPosition());
    EXPECT_EQ(changes, 1);
}

TEST_F(QtControls, LabelKeepsItsOwnVisibilityAndWrapsItsText) {
    const std::string greek = "Wellenlänge λ = 500 nm, Brechzahl n₁ = 1,33";
    Label& label = form.addlabel({"label", "", ""}, {0, 0, 900, 1500}, greek, true);
    EXPECT_EQ(label.caption(), greek);
    label.setcaption("θ₁ > θ₂");
    EXPECT_EQ(label.caption(), "θ₁ > θ₂");

    // visible() reports the label's own setting even while the hidden form makes isVisible false.
    ASSERT_FALSE(form.isVisible());
    EXPECT_TRUE(label.visible());
    label.setvisible(false);
    EXPECT_FALSE(label.visible());
    label.setvisible(true);
    EXPECT_TRUE(label.visible());

    // 60 px wide: a long caption takes more than one line.
    auto& shown = widget<QLabel>(form, "label");
    label.setcaption(greek);
    // With true as addlabel's last argument, the height the label needs at its own width is more
    // than two lines of its font.
    EXPECT_GT(shown.heightForWidth(shown.width()), 2 * shown.fontMetrics().height());
}

TEST_F(QtControls, TextBoxShowsTextButTakesNoTyping) {
    TextBox& box = form.addtextbox({"text", "", ""}, {0, 0, 1500, 300});
    box.settext("1,5 · 10⁸ m/s");
    EXPECT_EQ(box.text(), "1,5 · 10⁸ m/s");
    showform();
    auto& edit = widget<QLineEdit>(form, "text");
    edit.setFocus();
    ASSERT_TRUE(edit.hasFocus());
    // Typed characters and Backspace both reach the focused edit, yet the text stays as it was
    // set.
    QTest::keyClicks(&edit, "xyz");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "1,5 · 10⁸ m/s");
}

TEST_F(QtControls, CheckBoxValueIsOneWhenChecked) {
    CheckBox& check = form.addcheckbox({"check", "", ""}, {0, 0, 255, 255}, "Slow");
    EXPECT_EQ(check.value(), 0);
    // Space toggles the focused box, and value gives 1 when it is checked and 0 when not.
    QTest::keyClick(&widget<QCheckBox>(form, "check"), Qt::Key_Space);
    EXPECT_EQ(check.value(), 1);
    QTest::keyClick(&widget<QCheckBox>(form, "check"), Qt::Key_Space);
    EXPECT_EQ(check.value(), 0);
}

// As the program sets them: a mystery's ratio bar hidden, the reflected
// wave's box from a set-up.
TEST_F(QtControls, TheProgramHidesABarAndChecksABox) {
    showform();
    speed.setvisible(false);
    EXPECT_FALSE(speedbar.isVisible());
    speed.setvisible(true);
    EXPECT_TRUE(speedbar.isVisible());
    CheckBox& check = form.addcheckbox({"check", "", ""}, {0, 0, 255, 255}, "Slow");
    // setchecked changes the Qt check box itself, and value reads the same state back.
    check.setchecked(true);
    EXPECT_TRUE(widget<QCheckBox>(form, "check").isChecked());
    EXPECT_EQ(check.value(), 1);
    check.setchecked(false);
    EXPECT_EQ(check.value(), 0);
}

TEST_F(QtControls, TabFollowsTheOrderGiven) {
    form.addtextbox({"text", "", ""}, {0, 0, 1500, 300});
    form.addlabel({"label", "", ""}, {0, 400, 1500, 300}, "Speed", false);
    form.addcheckbox({"check", "", ""}, {0, 800, 255, 255}, "Slow");
    // Against the order of creation, which Tab would follow by itself.
    form.settaborder({"check", "text", "speed"});
    showform();
    // Focus starts at check, so Tab must go through text and speed and then wrap back to check.
    // The label, not in the list, is never reached.
    widget<QWidget>(form, "check").setFocus();
    const char* expected[] = {"text", "speed", "check"};
    for (const char* name : expected) {
        // Each Tab is sent to whatever widget holds focus now, so the test follows the real chain
        // rather than a fixed widget.
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget()->objectName(), name);
    }
}

TEST_F(QtControls, ScreenReadersHearNameAndDescription) {
    form.addcheckbox({"check", "Slow motion", "Runs the wave slowly"}, {0, 0, 255, 255}, "");
    form.addlabel({"label", "Angle", "Angle of incidence"}, {0, 400, 1500, 300}, "30°", false);
    form.addtextbox({"text", "Speed of light", "In the lower medium"}, {0, 800, 1500, 300});
    Identity menu{"run", "Run", "Starts the wave"};
    QtDrawingWindow& drawing = toolkit.newdrawingwindow({"drawing", "Wave", "The wave itself"});
    struct Case {
        QWidget& widget;
        const char* name;
        const char* description;
    };
    // Each window and control takes its accessible name and description from the second and third
    // fields of its identity. The first field is its object name.
    const Case cases[] = {
        {form, "Settings", "Wave settings"},
        {drawing, "Wave", "The wave itself"},
        {speedbar, "Speed", "How fast the wave moves"},
        {widget<QWidget>(form, "check"), "Slow motion", "Runs the wave slowly"},
        {widget<QWidget>(form, "label"), "Angle", "Angle of incidence"},
        {widget<QWidget>(form, "text"), "Speed of light", "In the lower medium"},
    };
    for (const Case& c : cases) {
        // The assertion stops at any widget without an accessibility interface, before its text is
        // read.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&c.widget);
        ASSERT_NE(accessible, nullptr) << c.name;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
}

class QtDrawingWindowTest : public QtControls {
protected:
    // Runs after the QtControls constructor, so the toolkit and form already exist. The place,
    // given in twips at 15 a pixel, is 600 by 400 pixels.
    QtDrawingWindowTest() {
        drawing.addmenucommand({"run", "", ""}, "Run", [this] { clicked += "run "; });
        drawing.addmenucommand({"stop", "", ""}, "Stop", [this] { clicked += "stop "; });
        drawing.setplace({0, 0, 600 * 15, 400 * 15});
    }

    void showdrawing() {
        drawing.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&drawing));
    }

    QtDrawingWindow& drawing = toolkit.newdrawingwindow({"drawing", "", ""});
    std::string clicked;
};

TEST_F(QtDrawingWindowTest, PlacedThenResizedLikeAnyWindow) {
    showdrawing();
    EXPECT_EQ(drawing.frameGeometry(), QRect(0, 0, 600, 400));
    // Different minimum and maximum sizes mean the user can resize the window.
    EXPECT_NE(drawing.minimumSize(), drawing.maximumSize());
    const Qt::WindowFlags flags = drawing.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The canvas fills the client area under the menu bar, at any size.
    const Canvas& canvas = drawing.canvas();
    // At each size the canvas spans the full width and runs from just under the menu bar to the
    // window's last pixel row.
    for (const QSize size : {QSize(600, 400), QSize(900, 300), QSize(300, 700)}) {
        drawing.resize(size);
        EXPECT_EQ(drawing.size(), size);
        EXPECT_EQ(canvas.width(), drawing.width());
        EXPECT_EQ(canvas.geometry().bottom(), drawing.height() - 1);
        EXPECT_EQ(canvas.geometry().top(), drawing.menuBar()->geometry().bottom() + 1);
    }
    // Full screen and back: the size the user gave it stays.
    drawing.setfullscreen(true);
    drawing.setfullscreen(false);
    // Leaving full screen restores the last size set, 300 by 700, and the window stays resizable.
    EXPECT_EQ(drawing.size(), QSize(300, 700));
    EXPECT_NE(drawing.minimumSize(), drawing.maximumSize());
}

TEST_F(QtDrawingWindowTest, MenuCommandsSitOnTheBarInOrder) {
    const QList<QAction*> actions = drawing.menuBar()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->objectName(), "run");
    // The & before each caption gives it an Alt mnemonic on its first letter, which is how Alt+S
    // later reaches Stop.
    EXPECT_EQ(actions[0]->text(), "&Run");
    EXPECT_EQ(actions[1]->text(), "&Stop");
    // The commands sit on the bar itself rather than in a drop-down menu. Triggering them records
    // their names in the order they run.
    EXPECT_EQ(actions[0]->menu(), nullptr);
    actions[1]->trigger();
    actions[0]->trigger();
    EXPECT_EQ(clicked, "stop run ");
}

TEST_F(QtDrawingWindowTest, MenuOpensFromTheKeyboard) {
    showdrawing();
    QMenuBar& bar = *drawing.menuBar();

    // F10 gives the bar focus with the first command active, and Right and Left then move between
    // the two commands.
    QTest::keyClick(&drawing, Qt::Key_F10);
    ASSERT_EQ(bar.activeAction(), bar.actions()[0]);
    EXPECT_TRUE(bar.hasFocus());
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.activeAction(), bar.actions()[1]);
    QTest::keyClick(&bar, Qt::Key_Left);
    // Return runs only what the bar has drawn as its choice.
    QTest::keyClick(&bar, Qt::Key_Return);
    EXPECT_EQ(clicked, "");
    // The repaint lets the bar draw its active command. After it, Return runs Run and the bar
    // gives up focus.
    bar.repaint();
    QTest::keyClick(&bar, Qt::Key_Return);
    EXPECT_EQ(clicked, "run ");
    EXPECT_FALSE(bar.hasFocus());

    // Alt with the mnemonic letter runs Stop straight from the window, with the bar not focused.
    QTest::keyClick(&drawing, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicked, "run stop ");
}

TEST_F(QtDrawingWindowTest, LoneAltFocusesTheMenuBar) {
    showdrawing();
    QMenuBar& bar = *drawing.menuBar();
    // Alt pressed and released with no other key makes the first command active, and Return runs
    // it once the bar has drawn it.
    QTest::keyPress(&drawing, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&drawing, Qt::Key_Alt);
    ASSERT_EQ(bar.activeAction(), bar.actions()[0]);
    bar.repaint();
    QTest::keyClick(&bar, Qt::Key_Return);
    EXPECT_EQ(clicked, "run ");
}

// Closing either window ends the program as End does: timers stop, every
// window hides and the event loop returns 0.
class CloseBox : public QtDrawingWindowTest, public testing::WithParamInterface<bool> {};

// The parameter picks whose close box is used: true the drawing window, false the form.
TEST_P(CloseBox, EndsTheProgram) {
    QWidget& closed = GetParam() ? static_cast<QWidget&>(drawing) : form;
    int ticks = 0;
    // The 16 ms timer's ticks prove the loop really ran before the close, and the timer must be
    // stopped afterwards.
    Timer& timer = drawing.addtimer({"clock", "", ""}, 16, [&] { ++ticks; });
    showdrawing();
    showform();
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If closing does not end the loop, the watchdog exits it with 99 after five seconds, so the
    // test fails rather than hangs.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    // The close is queued for 100 ms into the loop, so exec is already running when it comes.
    QTimer::singleShot(100, &closed, [&closed] { closed.close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_GT(ticks, 0);
    EXPECT_FALSE(timer.enabled());
    EXPECT_FALSE(drawing.isVisible());
    EXPECT_FALSE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(EitherWindow, CloseBox, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "drawing" : "form";
                         });

TEST_F(QtDrawingWindowTest, EndBeforeTheLoopRunsStillEndsIt) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    // End is called before exec starts, and exec must still return 0 rather than the watchdog's
    // 99.
    toolkit.End();
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace platform
