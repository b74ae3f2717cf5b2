// The whole program on the screen it is given (ctest runs it on small
// screens and at large scales): the windows stay on the screen, every control
// of the controls window can be brought into view, and the menu bar shows
// every command.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <memory>

#include "realwindows.h"
#include "wholeprogram.h"

namespace {

class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        whole = std::make_unique<testing_support::WholeProgram>();
        rixo = whole->toolkit->drawingwindow("rixo");
        rixotext = whole->toolkit->formwindow("rixotext");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rixotext));
        // A window manager frames the windows and the placer fits them to
        // their places, in steps, for up to a second.
        QTest::qWait(1200);
    }
    void TearDown() override { whole.reset(); }

    // Where a widget is, in the coordinates of the controls window's viewport.
    QRect inview(const QWidget& widget) const {
        return {widget.mapTo(rixotext->scrollarea().viewport(), QPoint(0, 0)), widget.size()};
    }

    std::unique_ptr<testing_support::WholeProgram> whole;
    platform::QtDrawingWindow* rixo = nullptr;
    platform::QtFormWindow* rixotext = nullptr;
};

TEST_F(Screens, WindowsStayOnTheScreen) {
    // At a fractional scale a frame's one-pixel border may round a logical
    // pixel past the edge.
    const QRect screen = rixotext->screen()->geometry().adjusted(-1, -1, 1, 1);
    for (const QWidget* window : {static_cast<QWidget*>(rixo), static_cast<QWidget*>(rixotext)}) {
        EXPECT_TRUE(screen.contains(window->frameGeometry()))
            << window->objectName().toStdString() << " at " << window->frameGeometry().x() << ","
            << window->frameGeometry().y() << " " << window->frameGeometry().width() << "x"
            << window->frameGeometry().height();
    }
}

TEST_F(Screens, EveryControlCanBeBroughtIntoView) {
    // A ratio below 1 shows the critical angle's read-out too.
    testing_support::findwidget<QScrollBar>("n1overn2")->setValue(67);
    QScrollArea& area = rixotext->scrollarea();
    const QRect view = area.viewport()->rect();
    const QList<QWidget*> controls =
        rixotext->page().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_GT(controls.size(), 15);

    // Unscrolled, the page lies where the window's controls always were.
    EXPECT_EQ(rixotext->page().mapTo(rixotext, QPoint(0, 0)), QPoint(0, 0));

    // The scroll bars a mouse needs are there whenever the page is larger.
    for (const QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        if (bar->maximum() == 0) continue;
        EXPECT_TRUE(bar->isVisible());
        EXPECT_TRUE(
            rixotext->rect().contains(QRect(bar->mapTo(rixotext, QPoint(0, 0)), bar->size())));
    }

    // The mouse's way: the scroll bars bring each control into view, whole,
    // or from its corner when it is larger than the view.
    for (QWidget* control : controls) {
        if (control->isHidden()) continue;
        area.horizontalScrollBar()->setValue(control->x());
        area.verticalScrollBar()->setValue(control->y());
        const QRect at = inview(*control);
        EXPECT_TRUE(view.contains(QRect(at.topLeft(), at.size().boundedTo(view.size()))))
            << control->objectName().toStdString();
    }

    // The keyboard's way: Tab from control to control scrolls each into view.
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
    testing_support::activate(rixotext);
    auto* first = testing_support::findwidget<QWidget>("reflected");
    first->setFocus(Qt::TabFocusReason);
    int visited = 0;
    for (QWidget* focused = first; visited < controls.size(); ++visited) {
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (focused == first) break;
        // At least half of it, or of the view where it is larger.
        const QRect at = inview(*focused);
        const QRect seen = view.intersected(at);
        EXPECT_GE(seen.width(), std::min(at.width(), view.width()) / 2)
            << focused->objectName().toStdString();
        EXPECT_GE(seen.height(), std::min(at.height(), view.height()) / 2)
            << focused->objectName().toStdString();
    }
    EXPECT_GT(visited, 5);
}

TEST_F(Screens, MenuBarShowsEveryCommand) {
    QMenuBar* bar = rixo->menuBar();
    ASSERT_EQ(bar->actions().size(), 4);
    for (QAction* command : bar->actions()) {
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(command)))
            << command->objectName().toStdString();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
