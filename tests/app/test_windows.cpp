// The real windows on a real platform (offscreen, or Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <QtMath>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "app/program.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qttoolkit.h"
#include "realwindows.h"

namespace {

QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        toolkit = std::make_unique<platform::QtToolkit>(testing_support::testscreen());
        program = std::make_unique<app::Program>(*toolkit);
        program->Main();
        rixo = find<QMainWindow>("rixo");
        rixotext = find<QWidget>("rixotext");
        canvas = rixo->findChild<platform::Canvas*>("canvas");
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override {
        program.reset();
        toolkit.reset();
    }

    template <typename T>
    static T* find(const char* name) {
        return testing_support::findwidget<T>(name);
    }
    static QString text(const char* name) {
        if (auto* label = find<QLabel>(name)) {
            return label->text();
        }
        return find<QLineEdit>(name)->text();
    }
    void waitfortick(double tick) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return program->simulation().tick >= tick; }, 20000));
    }
    void trigger(const char* name) {
        auto* action = rixo->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    static int count(const QImage& image, QRect area, QRgb colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                n += image.pixel(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }

    // The canvas as the screen shows it: grabbed from the X server on X, else
    // as Qt paints it.
    QImage shown() const {
        if (QGuiApplication::platformName() != "xcb") {
            return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        const QPoint corner = canvas->mapTo(rixo, QPoint(0, 0));
        return rixo->screen()
            ->grabWindow(rixo->winId(), corner.x(), corner.y(), canvas->width(), canvas->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<platform::QtToolkit> toolkit;
    std::unique_ptr<app::Program> program;
    QMainWindow* rixo = nullptr;
    QWidget* rixotext = nullptr;
    platform::Canvas* canvas = nullptr;
};

TEST_F(Windows, PlacesAndCaptions) {
    const QSize screen(qRound(toolkit->screenwidth() / toolkit->twipsperpixel()),
                       qRound(toolkit->screenheight() / toolkit->twipsperpixel()));
    if (QGuiApplication::platformName() != "offscreen") {
        EXPECT_EQ(screen, QGuiApplication::primaryScreen()->size());
    }
    EXPECT_EQ(rixo->windowTitle(), QString::fromUtf8("ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ"));
    EXPECT_EQ(rixotext->windowTitle(), QString::fromUtf8("ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"));
    EXPECT_TRUE(rixo->isVisible());
    EXPECT_TRUE(rixotext->isVisible());
    EXPECT_EQ(rixo->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(rixo->frameGeometry().size(), screen / 2);
    EXPECT_NE(rixo->minimumSize(), rixo->maximumSize());
    EXPECT_TRUE(rixo->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(rixo->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(rixotext->frameGeometry().topLeft(), QPoint(screen.width() / 2, 0));
    EXPECT_EQ(rixotext->frameGeometry().size(), QSize(screen.width() / 2, screen.height()));

    QStringList commands;
    for (auto* action : rixo->menuBar()->actions()) {
        commands << QString(action->text()).remove('&');
        EXPECT_EQ(action->menu(), nullptr);
    }
    EXPECT_EQ(commands, QStringList({QString::fromUtf8("ΣΤΑΜΑΤΑ"), QString::fromUtf8("ΚΥΜΑΤΑ"),
                                     QString::fromUtf8("ΑΚΤΙΝΑ"), QString::fromUtf8("ΤΕΛΟΣ")}));

    if (rixo->devicePixelRatioF() == 1 && screen.height() == 768) {
        // 720, 360, 1695, 375 twips at 10 twips a pixel: the words of a
        // 768-line screen are 16 pixels, where 8 points' 160 twips were.
        EXPECT_EQ(find<QScrollBar>("prosptosi")->geometry(), QRect(72, 36, 170, 38));
        EXPECT_EQ(find<QLabel>("Label4")->geometry(), QRect(72, 360, 242, 86));
    }
}

TEST_F(Windows, StartUpReadOuts) {
    EXPECT_EQ(text("Text1"), "Incidence Angle = 30");
    EXPECT_EQ(text("Label1"), "Reflected % = 24.04");
    EXPECT_EQ(text("Label2"), "Refracted % = 75.96");
    EXPECT_EQ(text("Label4"), QString::fromUtf8("n2 ΤΟΥ ΚΑΤΩ ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1.50"));
    EXPECT_TRUE(find<QLabel>("Label5")->isHidden());
    EXPECT_FALSE(find<QCheckBox>("reflected")->isChecked());
    EXPECT_TRUE(find<QLineEdit>("Text1")->isReadOnly());
}

TEST_F(Windows, BackgroundBandAndFronts) {
    const QImage before = canvas->grab().toImage();
    const int w = before.width();
    const int h = before.height();
    const int boundary = h / 2;
    // Nothing drawn yet: paper above the boundary, the band below, its outline on it.
    EXPECT_EQ(count(before, QRect(0, 0, w, boundary - 1), rgb(255, 255, 200)), w * (boundary - 1));
    EXPECT_EQ(before.pixel(w / 2, boundary + 5), rgb(255, 224, 192));
    EXPECT_EQ(before.pixel(w / 2, boundary), before.pixel(w / 4, boundary));
    EXPECT_NE(before.pixel(w / 2, boundary), rgb(255, 224, 192));

    waitfortick(600);
    const QImage after = canvas->grab().toImage();
    const QRect upper(0, 0, w, boundary - 1);
    const QRect lower(0, boundary + 2, w, h - boundary - 3);
    EXPECT_GT(count(after, upper, rgb(200, 10, 0)) + count(after, upper, rgb(200, 10, 55)), 20);
    EXPECT_GT(count(after, upper, rgb(255, 250, 0)) + count(after, upper, rgb(255, 255, 0)), 200);
    EXPECT_GT(count(after, lower, rgb(0, 0, 255)), 20);
    EXPECT_GT(count(after, lower, rgb(255, 255, 255)), 200);
    EXPECT_GT(count(after, lower, rgb(255, 224, 192)), 100);
    EXPECT_EQ(count(after, upper, rgb(255, 0, 0)), 0);
}

TEST_F(Windows, ReflectedWaveOnRequest) {
    find<QCheckBox>("reflected")->setChecked(true);
    waitfortick(600);
    const QImage image = canvas->grab().toImage();
    EXPECT_GT(count(image, QRect(0, 0, image.width(), image.height() / 2 - 1), rgb(255, 0, 0)), 20);
}

TEST_F(Windows, MenuCommandsSwitchTheAnimation) {
    waitfortick(50);
    trigger("Endof");
    const double stopped = program->simulation().tick;
    QTest::qWait(200);
    EXPECT_EQ(program->simulation().tick, stopped);

    trigger("TIMERSTART");
    EXPECT_EQ(program->simulation().tick, 0);
    waitfortick(50);

    trigger("aktina");
    const double drawn = program->simulation().tick;
    QTest::qWait(200);
    EXPECT_EQ(program->simulation().tick, drawn);
    EXPECT_EQ(text("Label1"), "Reflected= -24.04");
    EXPECT_EQ(text("Text1"), "Incidence Angle = 30");

    trigger("telos");
    EXPECT_FALSE(rixo->isVisible());
    EXPECT_FALSE(rixotext->isVisible());
}

TEST_F(Windows, ClosingEitherWindowEndsTheProgram) {
    for (const bool controls : {true, false}) {
        if (!controls) {
            TearDown();
            SetUp();
        }
        waitfortick(20);
        (controls ? rixotext : static_cast<QWidget*>(rixo))->close();
        EXPECT_FALSE(rixo->isVisible());
        EXPECT_FALSE(rixotext->isVisible());
        const double ended = program->simulation().tick;
        QTest::qWait(150);
        EXPECT_EQ(program->simulation().tick, ended);
    }
}

TEST_F(Windows, ScrollBarsFromTheKeyboard) {
    auto* prosptosi = find<QScrollBar>("prosptosi");
    QTest::keyClick(prosptosi, Qt::Key_Right);
    EXPECT_EQ(prosptosi->value(), 31);
    EXPECT_EQ(text("Text1"), "Incidence Angle= 31");
    QTest::keyClick(prosptosi, Qt::Key_PageUp);
    EXPECT_EQ(prosptosi->value(), 36);
    EXPECT_TRUE(text("Label1").startsWith(QString::fromUtf8("ΑΝΑΚΛΩΜΕΝΟ = -")));

    auto* ratio = find<QScrollBar>("n1overn2");
    QTest::keyClick(ratio, Qt::Key_Left);
    QTest::keyClick(ratio, Qt::Key_PageUp);
    EXPECT_EQ(ratio->value(), 199);
    EXPECT_EQ(text("Label4"), QString::fromUtf8("n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1.99"));
    // Heard in Greek words: the Latin TOY KAT would be spelled out.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(find<QWidget>("Label4"))->text(QAccessible::Name),
        QString::fromUtf8("Λόγος n2/n1: n2 ΤΟΥ ΚΑΤΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1.99"));

    // The animation goes on over the new diagram.
    const double now = program->simulation().tick;
    waitfortick(now + 30);
}

TEST_F(Windows, SnapMovesTheRealSlider) {
    auto* ratio = find<QScrollBar>("n1overn2");
    ratio->setValue(67);
    auto* prosptosi = find<QScrollBar>("prosptosi");
    prosptosi->setValue(60);
    EXPECT_EQ(prosptosi->value(), 42);
    EXPECT_EQ(text("Text1"), "Incidence Angle= 42");
    EXPECT_EQ(text("Label5"), QString::fromUtf8("ΚΡΙΣΙΜΗ ΓΩΝΙΑ= 42.07"));
    EXPECT_FALSE(find<QLabel>("Label5")->isHidden());
}

TEST_F(Windows, FocusChainAndAccessibleNames) {
    const char* order[] = {"reflected", "Text1", "prosptosi", "n1overn2"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* next = find<QWidget>(order[i])->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next->objectName(), order[i + 1]);
    }
    for (const char* name :
         {"reflected", "Text1", "prosptosi", "n1overn2", "Label1", "Label2", "Label4", "Label5"}) {
        auto* widget = find<QWidget>(name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << name;
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty()) << name;
    }
    // A read-out's value is announced with its name.
    const QString reflected =
        QAccessible::queryAccessibleInterface(find<QWidget>("Label1"))->text(QAccessible::Name);
    EXPECT_TRUE(reflected.startsWith(QString::fromUtf8("Ανακλώμενο ποσοστό: ")))
        << reflected.toStdString();
    EXPECT_TRUE(reflected.endsWith("24.04")) << reflected.toStdString();

    QAccessibleInterface* angle = QAccessible::queryAccessibleInterface(find<QWidget>("prosptosi"));
    EXPECT_EQ(angle->text(QAccessible::Name), QString::fromUtf8("Γωνία πρόσπτωσης"));
    ASSERT_NE(angle->valueInterface(), nullptr);
    EXPECT_EQ(angle->valueInterface()->currentValue().toInt(), 30);
}

// Keys go where the window system sends them: to the focused widget.
void press(QWidget* window, Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : window, key);
}

// The sequence a random input storm found: keyboard menu, a mouse click, keys.
TEST_F(Windows, KeyboardMenuNeverRunsACommandItDoesNotShow) {
    for (const Qt::Key opener : {Qt::Key_F10, Qt::Key_Alt}) {
        if (opener != Qt::Key_F10) {
            TearDown();
            SetUp();
        }
        waitfortick(50);
        testing_support::activate(rixo);
        ASSERT_TRUE((rixo)->isActiveWindow());
        QMenuBar* bar = rixo->menuBar();
        press(rixo, opener);
        ASSERT_TRUE(bar->hasFocus()) << opener;
        press(rixo, Qt::Key_Right);
        QTest::qWait(50);  // the bar shows ΚΥΜΑΤΑ selected
        press(rixo, Qt::Key_Return);
        EXPECT_LT(program->simulation().tick, 50) << "ΚΥΜΑΤΑ did not run from the keyboard";
        EXPECT_FALSE(bar->hasFocus()) << "the bar keeps the keyboard after its command";

        auto* aktina = rixo->findChild<QAction*>("aktina");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(aktina).center());
        EXPECT_EQ(text("Label1"), "Reflected= -24.04") << "ΑΚΤΙΝΑ did not run from the mouse";
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Space}) {
            press(rixo, key);
        }
        ASSERT_TRUE(rixo->isVisible()) << "a key ran ΤΕΛΟΣ, which the bar did not show";
    }
    // Escape leaves the bar without running anything.
    press(rixo, Qt::Key_F10);
    press(rixo, Qt::Key_Escape);
    EXPECT_FALSE(rixo->menuBar()->hasFocus());
    press(rixo, Qt::Key_Return);
    EXPECT_TRUE(rixo->isVisible());
}

// F10 opens the bar on its first command, whatever was used last or lies
// under the pointer: F10, Right, Return runs ΚΥΜΑΤΑ, never ΤΕΛΟΣ.
TEST_F(Windows, KeyboardMenuOpensOnTheFirstCommand) {
    struct Case {
        const char* what;
        std::function<void(QMenuBar*)> before;
    };
    const auto at = [this](QMenuBar* bar, const char* name) {
        return bar->actionGeometry(rixo->findChild<QAction*>(name)).center();
    };
    const Case cases[] = {
        {"ΑΚΤΙΝΑ clicked",
         [&](QMenuBar* bar) { QTest::mouseClick(bar, Qt::LeftButton, {}, at(bar, "aktina")); }},
        {"ΑΚΤΙΝΑ from the keyboard",
         [&](QMenuBar* bar) {
             for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Right, Qt::Key_Right}) press(rixo, key);
             bar->repaint();
             press(rixo, Qt::Key_Return);
         }},
        {"the pointer on ΤΕΛΟΣ", [&](QMenuBar* bar) { QTest::mouseMove(bar, at(bar, "telos")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo));
        testing_support::activate(rixo);
        QMenuBar* bar = rixo->menuBar();
        auto* telos = rixo->findChild<QAction*>("telos");
        auto* waves = rixo->findChild<QAction*>("TIMERSTART");
        c.before(bar);
        ASSERT_FALSE(bar->hasFocus());
        QSignalSpy ended(telos, &QAction::triggered);
        QSignalSpy started(waves, &QAction::triggered);
        press(rixo, Qt::Key_F10);
        ASSERT_TRUE(bar->hasFocus());
        EXPECT_EQ(bar->activeAction(), bar->actions().first());
        press(rixo, Qt::Key_Right);
        bar->repaint();
        press(rixo, Qt::Key_Return);
        EXPECT_EQ(ended.count(), 0);
        EXPECT_EQ(started.count(), 1);
        EXPECT_TRUE(rixo->isVisible());
    }
}

// How many pixels of each command's place on the bar, as the screen shows
// it, have the highlight's colour.
std::vector<int> highlighted(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    const QPoint corner = bar->mapTo(window, QPoint(0, 0));
    const QImage shown =
        window->screen()
            ->grabWindow(window->winId(), corner.x(), corner.y(), bar->width(), bar->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    const qreal ratio = shown.devicePixelRatio();
    std::vector<int> counts;
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        const QRect pixels(QPoint(qFloor(place.left() * ratio), qFloor(place.top() * ratio)),
                           QPoint(qCeil((place.right() + 1) * ratio) - 1,
                                  qCeil((place.bottom() + 1) * ratio) - 1));
        int n = 0;
        for (int y = pixels.top(); y <= pixels.bottom() && y < shown.height(); ++y) {
            for (int x = pixels.left(); x <= pixels.right() && x < shown.width(); ++x) {
                n += shown.pixel(x, y) == highlight ? 1 : 0;
            }
        }
        counts.push_back(n);
    }
    return counts;
}

// Return runs the command the bar shows selected on the screen, and nothing
// when it is typed before the screen shows it: F10, Left, Return at typing
// speed lands on ΤΕΛΟΣ unseen.
TEST_F(Windows, KeyboardMenuShowsTheCommandBeforeReturnRunsIt) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "reads the X screen";
    struct Case {
        const char* what;
        bool pointerontelos;
        std::vector<Qt::Key> keys;
        const char* runs;
    };
    const Case cases[] = {
        {"F10", false, {Qt::Key_F10}, "Endof"},
        {"F10 Left wraps", false, {Qt::Key_F10, Qt::Key_Left}, "telos"},
        {"Alt Right Right", false, {Qt::Key_Alt, Qt::Key_Right, Qt::Key_Right}, "aktina"},
        {"F10 under the pointer", true, {Qt::Key_F10}, "Endof"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo));
        testing_support::activate(rixo);
        ASSERT_TRUE(rixo->isActiveWindow());
        QMenuBar* bar = rixo->menuBar();
        const QList<QAction*> commands = bar->actions();
        auto* runs = rixo->findChild<QAction*>(c.runs);
        ASSERT_NE(runs, nullptr);
        const auto index = static_cast<std::size_t>(commands.indexOf(runs));
        QSignalSpy ran(runs, &QAction::triggered);
        if (c.pointerontelos) {
            QTest::mouseMove(bar, bar->actionGeometry(commands.back()).center());
            QTest::qWait(50);
        }

        // All at once, as fast typing comes: no paint between the keys.
        for (const Qt::Key key : c.keys) press(rixo, key);
        ASSERT_TRUE(bar->hasFocus());
        press(rixo, Qt::Key_Return);
        EXPECT_EQ(ran.count(), 0) << "Return ran a command the screen did not show yet";
        ASSERT_TRUE(rixo->isVisible());
        ASSERT_TRUE(bar->hasFocus());

        std::vector<int> counts;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                counts = highlighted(rixo);
                return counts[index] > 0;
            },
            3000));
        const QRect place = bar->actionGeometry(runs);
        EXPECT_GT(counts[index], place.width() * place.height() / 3);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (i == index) continue;
            EXPECT_EQ(counts[i], 0) << commands[qsizetype(i)]->objectName().toStdString();
        }

        press(rixo, Qt::Key_Return);
        EXPECT_EQ(ran.count(), 1) << "Return did not run the command shown";
        EXPECT_FALSE(bar->hasFocus());
    }
}

// Counts the paints of a widget: the screen has shown its state since.
class Paints final : public QObject {
public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// A click in the picture ends the keyboard menu: keys typed after it never
// run the command the bar had selected, here ΤΕΛΟΣ, shown or not.
TEST_F(Windows, ClickInThePictureEndsTheKeyboardMenu) {
    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;
        Qt::Key after;
    };
    const Case cases[] = {
        {"F10 Left, Space", {Qt::Key_F10, Qt::Key_Left}, Qt::Key_Space},
        {"Alt Shift+Tab, Space", {Qt::Key_Alt, Qt::Key_Backtab}, Qt::Key_Space},
        {"F10 Left, Return", {Qt::Key_F10, Qt::Key_Left}, Qt::Key_Return},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo));
        testing_support::activate(rixo);
        ASSERT_TRUE(rixo->isActiveWindow());
        QMenuBar* bar = rixo->menuBar();
        auto* telos = rixo->findChild<QAction*>("telos");
        ASSERT_NE(telos, nullptr);
        QSignalSpy ran(telos, &QAction::triggered);
        const Paints paints(*bar);

        for (const Qt::Key key : c.keys) press(rixo, key);
        ASSERT_TRUE(bar->hasFocus());
        ASSERT_EQ(bar->activeAction(), telos);
        ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 3000));

        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
        EXPECT_FALSE(bar->hasFocus());
        press(rixo, c.after);
        EXPECT_EQ(ran.count(), 0) << "a key after the click ran ΤΕΛΟΣ";
        EXPECT_TRUE(rixo->isVisible());
    }
}

// A command of the bar runs when the button goes down and up on it; a press
// that slides onto another command runs neither.
TEST_F(Windows, BarCommandRunsWhenPressedAndReleasedOnIt) {
    struct Case {
        const char* pressed;
        const char* released;
        const char* runs;  // nullptr: nothing
    };
    const Case cases[] = {
        {"Endof", "telos", nullptr},
        {"telos", "aktina", nullptr},
        {"aktina", "aktina", "aktina"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pressed) + " to " + c.released);
        TearDown();
        SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo));
        QMenuBar* bar = rixo->menuBar();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QAction* command : bar->actions()) {
            spies.push_back(std::make_unique<QSignalSpy>(command, &QAction::triggered));
        }
        const auto at = [&](const char* name) {
            return bar->actionGeometry(rixo->findChild<QAction*>(name)).center();
        };
        QTest::mousePress(bar, Qt::LeftButton, {}, at(c.pressed));
        QTest::mouseMove(bar, at(c.released));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at(c.released));
        for (std::size_t i = 0; i < spies.size(); ++i) {
            const QString name = bar->actions()[qsizetype(i)]->objectName();
            EXPECT_EQ(spies[i]->count(), c.runs != nullptr && name == c.runs ? 1 : 0)
                << name.toStdString();
        }
        EXPECT_TRUE(rixo->isVisible());
    }
}

// What xprop says of a window's property, or of the root's when window is 0.
QString xprop(WId window, const char* property) {
    QProcess process;
    QStringList arguments =
        window != 0 ? QStringList{"-id", QString::number(window)} : QStringList{"-root"};
    process.start("xprop", arguments << property);
    if (!process.waitForFinished(5000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The drawing window is a window like any other: the window manager resizes
// and maximises it, the program leaves it so, and full screen comes back to it.
TEST_F(Windows, WindowManagerResizesAndMaximisesTheDrawingWindow) {
    if (QGuiApplication::platformName() != "xcb" ||
        !xprop(0, "_NET_SUPPORTING_WM_CHECK").contains("window id")) {
        GTEST_SKIP() << "no window manager on this display";
    }
    const WId id = rixo->windowHandle()->winId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !xprop(id, "_NET_WM_ALLOWED_ACTIONS").isEmpty(); }));
    const QString actions = xprop(id, "_NET_WM_ALLOWED_ACTIONS");
    for (const char* allowed : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_RESIZE",
                                "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
        EXPECT_TRUE(actions.contains(allowed)) << allowed << " in " << actions.toStdString();
    }
    // Past the placer's looks at the new window's frame, as a user comes later.
    QTest::qWait(1500);
    const QRect placed = rixo->frameGeometry();
    EXPECT_EQ(placed.topLeft(), QPoint(0, 0));

    const QRect room = rixo->screen()->availableGeometry();
    const auto settled = [&](const std::function<bool()>& done) {
        EXPECT_TRUE(QTest::qWaitFor(done, 5000));
        // Past the placer's second looks at the frame.
        QTest::qWait(1500);
    };
    rixo->showMaximized();
    settled([&] { return rixo->geometry().width() >= room.width() - 2; });
    EXPECT_TRUE(rixo->isMaximized());
    EXPECT_GT(rixo->frameGeometry().height(), placed.height());
    EXPECT_EQ(canvas->width(), rixo->width());

    // Full screen from there comes back maximised.
    auto* drawing = toolkit->drawingwindow("rixo");
    drawing->setfullscreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rixo->isFullScreen(); }, 5000));
    drawing->setfullscreen(false);
    settled([&] { return rixo->isMaximized(); });
    EXPECT_GE(rixo->geometry().width(), room.width() - 2);

    // Back in the frame it was placed in, whatever borders the window
    // manager now draws.
    rixo->showNormal();
    settled([&] { return !rixo->isMaximized() && rixo->frameGeometry() == placed; });
    EXPECT_FALSE(rixo->isMaximized());
    EXPECT_EQ(rixo->frameGeometry(), placed);
}

// Paints of the canvas, and what else than a step makes it paint: its
// window exposed, resized or activated, as a window manager settles it.
struct PaintCounter final : QObject {
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
                ++paints;
                break;
            case QEvent::Expose:
            case QEvent::Resize:
            case QEvent::ActivationChange:
                ++disturbances;
                break;
            default:
                break;
        }
        return false;
    }
    int paints = 0;
    int disturbances = 0;
};

// On X the steps put their lines straight on the screen, without repainting
// the canvas, and the screen then shows exactly the canvas's own picture.
TEST_F(Windows, StepsDrawOnTheScreenWhatThePictureHolds) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "X only";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo, 20000));
    waitfortick(100);
    // Thirty steps in which nothing but the steps happened.
    PaintCounter counter;
    const std::array<QObject*, 3> watched{canvas, rixo, rixo->windowHandle()};
    for (int attempt = 0; attempt < 10; ++attempt) {
        counter.paints = 0;
        counter.disturbances = 0;
        for (QObject* object : watched) object->installEventFilter(&counter);
        waitfortick(program->simulation().tick + 300);
        for (QObject* object : watched) object->removeEventFilter(&counter);
        if (counter.disturbances == 0) break;
    }
    ASSERT_EQ(counter.disturbances, 0) << "the window never settled";
    EXPECT_EQ(counter.paints, 0);

    trigger("Endof");
    QTest::qWait(100);  // the server has drawn what it was sent
    const QPoint corner = canvas->mapTo(rixo, QPoint(0, 0));
    const QImage shown =
        rixo->screen()
            ->grabWindow(rixo->winId(), corner.x(), corner.y(), canvas->width(), canvas->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    QImage held = canvas->picture().convertToFormat(QImage::Format_RGB32);
    held.setDevicePixelRatio(shown.devicePixelRatio());
    ASSERT_EQ(shown.size(), held.size());
    int differ = 0;
    for (int y = 0; y < held.height(); ++y) {
        for (int x = 0; x < held.width(); ++x) {
            differ += shown.pixel(x, y) != held.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differ, 0);
    // And the lines are there to compare.
    EXPECT_GT(count(held, held.rect(), rgb(0, 0, 255)), 100);
}

// The pixels where the screen differs from the canvas's own picture.
int differences(const QImage& shown, const QImage& picture) {
    QImage held = picture.convertToFormat(QImage::Format_RGB32);
    if (shown.size() != held.size()) return shown.width() * shown.height();
    int differ = 0;
    for (int y = 0; y < held.height(); ++y) {
        for (int x = 0; x < held.width(); ++x) differ += shown.pixel(x, y) != held.pixel(x, y);
    }
    return differ;
}

// Another window over the stopped picture, the drawing window taken off the
// screen and put back: whatever the screen repaints is the picture's own.
TEST_F(Windows, ScreenKeepsThePictureAfterBeingCovered) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "X only";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo, 20000));
    const bool managed = xprop(0, "_NET_SUPPORTING_WM_CHECK").contains("window id");
    const auto settled = [&] {
        QTest::qWait(300);  // the server has drawn what it was sent and the repaints are done
        return differences(shown(), canvas->picture());
    };
    const auto cover = [&] {
        QWidget other(nullptr,
                      Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        other.setPalette(QPalette(Qt::darkGreen));
        other.setAutoFillBackground(true);
        const QRect place(canvas->mapToGlobal(QPoint(canvas->width() / 4, canvas->height() / 4)),
                          canvas->size() / 2);
        other.setGeometry(place);
        other.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&other));
        QTest::qWait(200);
        other.hide();
    };
    const auto offandon = [&] {
        if (managed) {
            rixo->showMinimized();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !rixo->windowHandle()->isExposed(); }, 3000));
            rixo->showNormal();
        } else {
            rixo->hide();
            rixo->show();
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(rixo));
    };
    // Onto the next screen and back, where there is one.
    const auto otherscreen = [&] {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2) return;
        QScreen* home = rixo->screen();
        QScreen* other = screens[(screens.indexOf(home) + 1) % screens.size()];
        const QPoint from = rixo->pos();
        rixo->move(other->geometry().topLeft() + QPoint(20, 20));
        EXPECT_TRUE(QTest::qWaitFor([&] { return rixo->screen() == other; }, 3000));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(rixo));
        QTest::qWait(300);
        EXPECT_EQ(differences(shown(), canvas->picture()), 0) << "on the other screen";
        rixo->move(from);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rixo->screen() == home; }, 3000));
    };
    struct Case {
        const char* picture;
        const char* command;
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"the stopped animation", "Endof", "covered", cover},
        {"the ray diagram", "aktina", "covered", cover},
        {"the stopped animation", "Endof", "taken off the screen", offandon},
        {"the ray diagram", "aktina", "taken off the screen", offandon},
        {"the ray diagram", "aktina", "moved to another screen", otherscreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + ", " + c.what);
        trigger("TIMERSTART");
        waitfortick(400);
        trigger(c.command);
        ASSERT_EQ(settled(), 0) << "before";
        c.act();
        EXPECT_EQ(settled(), 0);
        const QImage held = canvas->picture().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(
            count(held, held.rect(), rgb(255, 250, 0)) + count(held, held.rect(), rgb(255, 255, 0)),
            100)
            << "no fronts to lose";
    }
}

// The picture keeps a byte a pixel while it has few colours; a 257th colour
// must not take the place of an earlier one.
TEST_F(Windows, EveryColourKeepsItsValue) {
    trigger("Endof");
    canvas->Cls();
    const auto& s = program->simulation();
    // The world's y at the middle of a row of pixels.
    const auto rowy = [&](double row) {
        const double top = canvas->worldtopixely(s.worldheight);
        const double bottom = canvas->worldtopixely(0);
        return static_cast<float>(s.worldheight * (bottom - (row + 0.5)) / (bottom - top));
    };
    const int rows = std::min(300, canvas->height());
    for (int row = 0; row < rows; ++row) {
        canvas->Line(0, rowy(row), s.worldwidth, rowy(row),
                     platform::rgb(row % 256, row / 256 * 100, 7));
    }
    const QImage& picture = canvas->picture();
    const int ratio = static_cast<int>(picture.devicePixelRatio());
    for (int row = 0; row < rows; ++row) {
        EXPECT_EQ(picture.pixel(5, row * ratio), qRgb(row % 256, row / 256 * 100, 7)) << row;
    }
    // A clear brings back the paper, and the next lines their own colours.
    canvas->Cls();
    EXPECT_EQ(canvas->picture().pixel(5, 0), qRgb(255, 255, 200));
    canvas->Line(0, rowy(0), s.worldwidth, rowy(0), platform::rgb(10, 20, 30));
    EXPECT_EQ(canvas->picture().pixel(5, 0), qRgb(10, 20, 30));
    EXPECT_EQ(canvas->picture().pixel(5, 2 * ratio), qRgb(255, 255, 200));
}

// A block drawn over the picture: the lines pass under it, not over it.
struct Block final : platform::Overlay {
    explicit Block(QRect place) : place(place) {}
    QRegion area() const override { return place; }
    void paint(QPainter& painter) const override { painter.fillRect(place, Qt::magenta); }
    QRect place;
};

TEST_F(Windows, LinesPassUnderAnOverlay) {
    const Block block(QRect(canvas->width() / 4, 0, 9, canvas->height()));
    canvas->addoverlay(&block);
    waitfortick(700);
    trigger("Endof");
    QTest::qWait(100);
    const qreal ratio = canvas->devicePixelRatioF();
    // A window manager may have made the canvas smaller since.
    const QRect place = block.place & canvas->rect();
    const QRect inside =
        QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio).toRect();
    QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (QGuiApplication::platformName() == "xcb") {
        const QPoint corner = canvas->mapTo(rixo, QPoint(0, 0));
        shown = rixo->screen()
                    ->grabWindow(rixo->winId(), corner.x(), corner.y(), canvas->width(),
                                 canvas->height())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
    }
    EXPECT_EQ(count(shown, inside, qRgb(255, 0, 255)), inside.width() * inside.height());
    // Beside it the lines are there; under it they are in the picture, not on the screen.
    const QImage& held = canvas->picture();
    EXPECT_GT(count(held, inside, rgb(255, 250, 0)) + count(held, inside, rgb(255, 255, 0)), 0);
    EXPECT_EQ(shown.pixel(inside.right() + 1, inside.center().y()),
              held.pixel(inside.right() + 1, inside.center().y()));
    canvas->removeoverlay(&block);
    QTest::qWait(100);
    shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(count(shown, inside, qRgb(255, 0, 255)), 0);
}

// The angle from the vertical of the leftmost line in colour over rows
// first to last, fitted through one pixel a row; NaN if too few rows show it.
double leftmostangle(const QImage& image, QRgb colour, int first, int last) {
    double n = 0, sy = 0, sx = 0, syy = 0, sxy = 0;
    const int step = first < last ? 1 : -1;
    for (int y = first; y != last; y += step) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour) continue;
            n += 1;
            sy += y;
            sx += x;
            syy += double(y) * y;
            sxy += double(x) * y;
            break;
        }
    }
    if (n < 20) return std::nan("");
    const double slope = (n * sxy - sx * sy) / (n * syy - sy * sy);
    return std::atan(std::fabs(slope)) * 180 / std::numbers::pi;
}

// The rays of the diagram, measured on the screen, make the angles of the
// physics with the normal, in the window and in full screen alike.
TEST_F(Windows, DrawnRaysMakeTheirTrueAngles) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo, 20000));
    trigger("Endof");
    find<QScrollBar>("prosptosi")->setValue(40);  // at 1.50: refracted at 25.37 degrees
    const double incident = 40;
    const double refracted =
        std::asin(std::sin(incident * std::numbers::pi / 180) / 1.5) * 180 / std::numbers::pi;
    const QRgb ink = canvas->palette().color(QPalette::ButtonText).rgb();
    const auto measure = [&](const char* where) {
        QTest::qWait(200);
        const QImage image = shown();
        const int h = image.height();
        // The first ray meets the boundary in the middle; its neighbours lie to
        // its right, above and below. Rows where it is still in the picture:
        // a tall one has it leave by the left edge.
        const auto rows = [&](double degrees) {
            const double across = 0.45 * image.width() / std::tan(degrees * std::numbers::pi / 180);
            return std::min(h * 2 / 5, static_cast<int>(across));
        };
        EXPECT_NEAR(leftmostangle(image, ink, h / 2 - 3, h / 2 - rows(incident)), incident, 0.5)
            << where;
        EXPECT_NEAR(leftmostangle(image, ink, h / 2 + 3, h / 2 + rows(refracted)), refracted, 0.5)
            << where;
    };
    measure("in the window");
    // Made wider, taller, smaller by the user: the same world at one scale.
    const QSize placed = rixo->size();
    for (const QSize size : {QSize(placed.width(), placed.height() * 3 / 2),
                             QSize(placed.width() * 3 / 2, placed.height() * 3 / 4),
                             QSize(placed.width() * 2 / 3, placed.height())}) {
        rixo->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rixo->size() == size; }, 5000));
        measure(qPrintable(QString("at %1x%2").arg(size.width()).arg(size.height())));
    }
    rixo->resize(placed);

    auto* drawing = toolkit->drawingwindow("rixo");
    drawing->setfullscreen(true);
    const QSize screen = rixo->screen()->geometry().size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->width() == screen.width(); }, 5000));
    measure("in full screen");
    drawing->setfullscreen(false);
}

TEST_F(Windows, PictureFollowsTheDevicePixelRatio) {
    const QImage& picture = canvas->picture();
    EXPECT_EQ(picture.devicePixelRatio(), canvas->devicePixelRatioF());
    EXPECT_EQ(picture.size(), canvas->size() * canvas->devicePixelRatioF());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
