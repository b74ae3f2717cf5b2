// What a screen reader hears of the real picture (offscreen, or Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "lessonwindows.h"

namespace {

using Description = testing_support::LessonWindows;

TEST_F(Description, ThePictureIsNamedAndSaysWhatItShows) {
    // Asks Qt's accessibility layer for the canvas, as a screen reader would; it must report the
    // Graphic role and the Greek name.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(run->canvas);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), QString::fromUtf8("Εικόνα των κυμάτων"));
    diagramonly();
    // With this fixture the numbers carry a full stop as decimal mark.
    EXPECT_EQ(picture->text(QAccessible::Description),
              QString::fromUtf8("Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 8 διαθλώμενες, 2 "
                                "ανακλώμενες. Γωνία πρόσπτωσης 30.0°, γωνία διάθλασης 19.5°."));
}

}  // namespace

int main(int argc, char** argv) {
    // Qt widgets need a QApplication to exist before any is made, so it is created before the
    // tests run.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
