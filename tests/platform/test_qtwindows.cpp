// What the Qt toolkit adds to every window of the program on a real platform
// (offscreen, or Xvfb at 1024x768): the program's icon, the mark of the
// focused scroll bar, and what screen readers are told.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QIcon>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/program.h"
#include "platform/qt/qttoolkit.h"
#include "realwindows.h"

namespace {

// The program's own two windows on the toolkit.
class QtWindows : public ::testing::Test {
protected:
    // Builds the toolkit on the test screen before the program, which takes it by reference. Main
    // must run before the two lookups, because only then does the toolkit hold the windows "rixo"
    // and "rixotext".
    void SetUp() override {
        toolkit = std::make_unique<platform::QtToolkit>(testing_support::testscreen());
        program = std::make_unique<app::Program>(*toolkit);
        program->Main();
        rixo = toolkit->drawingwindow("rixo");
        rixotext = toolkit->formwindow("rixotext");
    }
    // Destroys the program before the toolkit, the reverse of construction, so the program never
    // outlives the toolkit it refers to.
    void TearDown() override {
        program.reset();
        toolkit.reset();
    }

    // Looks a control up by name through testing_support::incontrolsordrawing, which is passed
    // both windows so the caller need not say which one holds it.
    template <typename T>
    T& get(const char* name) const {
        return testing_support::incontrolsordrawing<T>(*rixotext, *rixo, name);
    }

    std::unique_ptr<platform::QtToolkit> toolkit;
    std::unique_ptr<app::Program> program;
    platform::QtDrawingWindow* rixo = nullptr;
    platform::QtFormWindow* rixotext = nullptr;
};

// What xprop says of a window's property.
QString xprop(WId window, const char* property) {
    // Runs the xprop tool on one window id and one property. It returns an empty string if the
    // tool has not finished within five seconds, so the caller's contains checks then fail and
    // print nothing.
    QProcess process;
    process.start("xprop", {"-id", QString::number(window), property});
    if (!process.waitForFinished(5000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(QtWindows, EveryWindowHasTheProgramsIcon) {
    const QIcon icon = QApplication::windowIcon();
    // A null pixmap stops the test here, since the pixel and window checks below would say nothing
    // without an icon.
    ASSERT_FALSE(icon.pixmap(48, 48).isNull()) << "no SVG icon engine (Debian package libqt6svg6)";
    // Fails only when both the centre pixel (24, 24) and (12, 12) are fully transparent, that is,
    // when the icon painted neither point.
    EXPECT_FALSE(icon.pixmap(48, 48).toImage().pixelColor(24, 24).alpha() == 0 &&
                 icon.pixmap(48, 48).toImage().pixelColor(12, 12).alpha() == 0);
    for (QWidget* window : {static_cast<QWidget*>(rixo), static_cast<QWidget*>(rixotext)}) {
        // Equal cache keys show that each window carries the application's own icon rather than
        // one of its own.
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey());
        // Only on xcb is there an X window for xprop to ask, so offscreen runs skip this part. The
        // second contains accepts an icon of any size.
        if (QGuiApplication::platformName() == "xcb") {
            const QString told = xprop(window->windowHandle()->winId(), "_NET_WM_ICON");
            EXPECT_TRUE(told.contains("Icon (48 x 48)") || told.contains("Icon ("))
                << told.left(200).toStdString();
        }
    }
}

TEST_F(QtWindows, FocusedScrollBarShowsAMark) {
    // The window must be active before its scroll bars can take focus.
    testing_support::activate(rixotext);
    ASSERT_TRUE(rixotext->isActiveWindow());
    auto& angle = get<QScrollBar>("prosptosi");
    auto& ratio = get<QScrollBar>("n1overn2");
    const QColor highlight = angle.palette().color(QPalette::Highlight);
    angle.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return angle.hasFocus(); }));
    // A focused bar must hold more highlight-coloured pixels than its width, which is more than a
    // single row of them.
    EXPECT_GT(testing_support::count(angle.grab().toImage(), highlight), angle.width());
    ratio.setFocus();
    // Focus moves through the event loop, so the test waits for the angle bar to lose it before
    // grabbing again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !angle.hasFocus(); }));
    EXPECT_EQ(testing_support::count(angle.grab().toImage(), highlight), 0);
    EXPECT_GT(testing_support::count(ratio.grab().toImage(), highlight), 0);
}

// The controls window as a window, the picture as a picture, and the ratio
// in the units the window shows it in.
TEST_F(QtWindows, ScreenReadersHearWhatIsShown) {
    QAccessibleInterface* controls = QAccessible::queryAccessibleInterface(rixotext);
    EXPECT_EQ(controls->role(), QAccessible::Window);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&rixo->canvas());
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    QAccessibleInterface* ratio =
        QAccessible::queryAccessibleInterface(&get<QScrollBar>("n1overn2"));
    ASSERT_NE(ratio->valueInterface(), nullptr);
    // The bar's integer value is shown divided by 100: a value of 150 is read as 1.5, and a
    // minimum of 50 as 0.5.
    EXPECT_DOUBLE_EQ(ratio->valueInterface()->currentValue().toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(ratio->valueInterface()->minimumValue().toDouble(), 0.5);
    EXPECT_EQ(ratio->text(QAccessible::Value), QStringLiteral("1.50"));
    // Setting goes the other way: 0.67 times 100 gives the bar's value of 67.
    ratio->valueInterface()->setCurrentValue(0.67);
    EXPECT_EQ(get<QScrollBar>("n1overn2").value(), 67);
}

}  // namespace

int main(int argc, char** argv) {
    // The QApplication must exist before any test creates widgets. It is built first so that it
    // can take its own options out of argv before gtest reads them.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
