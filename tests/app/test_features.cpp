// The features' controls in the controls window of the whole program, as the
// registry stacks them (offscreen, or Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

#include "lessonwindows.h"

namespace {

using Features = testing_support::LessonWindows;

TEST_F(Features, NewControlsComeBelowTheOthersAndLastInTheTabOrder) {
    const char* old[] = {"reflected", "Label3", "prosptosi", "Text1", "Label5",
                         "Label1",    "Label2", "n1overn2",  "Label4"};
    // In the order the features stack, with other features' controls between.
    const QStringList added{"kathetos", "taxytita", "ylika", "antistrofi"};
    int oldbottom = 0;
    for (const char* name : old) {
        oldbottom = std::max(oldbottom, run->get<QWidget>(name).geometry().bottom());
    }
    for (const QString& name : added) {
        const QWidget& control = run->get<QWidget>(qPrintable(name));
        EXPECT_GT(control.geometry().top(), oldbottom) << name.toStdString();
        // In the program's own words' size, whatever the screen made of it.
        EXPECT_EQ(control.font(), run->get<QWidget>("reflected").font()) << name.toStdString();
        EXPECT_TRUE(control.isVisible()) << name.toStdString();
    }
    // Tab from the program's last control reaches them all, in that order,
    // before any of the program's own comes round again.
    QWidget* last = &run->get<QWidget>("n1overn2");
    QStringList reached;
    for (QWidget* next = last->nextInFocusChain(); next != last; next = next->nextInFocusChain()) {
        if (next->focusPolicy() == Qt::NoFocus || next->window() != run->rixotext) continue;
        if (std::find(std::begin(old), std::end(old), next->objectName()) != std::end(old)) break;
        if (added.contains(next->objectName())) reached << next->objectName();
    }
    EXPECT_EQ(reached, added);
}

// Every control on the page the window scrolls, none cut at its edge.
TEST_F(Features, ControlsWindowReachesEveryControl) {
    const QSize page = run->rixotext->page().minimumSize();
    for (QWidget* control :
         run->rixotext->page().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(QRect(QPoint(0, 0), page).contains(control->geometry()))
            << control->objectName().toStdString();
    }
    const QSize least = run->rixotext->minimumSize();
    run->rixotext->resize(100, 100);
    EXPECT_GE(run->rixotext->width(), least.width());
    EXPECT_GE(run->rixotext->height(), least.height());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
