// The user guide in a window of its own (offscreen, or Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

#include "lessonwindows.h"

namespace {

using Help = testing_support::LessonWindows;

// Runs twice, once from each window, and expects the same help window each time.
TEST_F(Help, F1ShowsTheGuideGreekFirstAndEscClosesIt) {
    for (QWidget* window :
         {static_cast<QWidget*>(run->rixotext), static_cast<QWidget*>(run->rixo)}) {
        // The key click must reach an active window, so activation is asserted before pressing F1.
        testing_support::activate(window);
        ASSERT_TRUE(window->isActiveWindow());
        QTest::keyClick(window, Qt::Key_F1);
        // The help window is looked up under rixo even when F1 was pressed in rixotext.
        QWidget* help = run->rixo->findChild<QWidget*>("voitheia");
        ASSERT_NE(help, nullptr);
        // Waits up to 5000 ms because the window may become visible only after events are
        // processed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }, 5000));
        auto* text = help->findChild<QTextBrowser*>("document");
        ASSERT_NE(text, nullptr);
        const QString guide = text->toPlainText();
        const auto greek = guide.indexOf(QString::fromUtf8("Ελληνικά"));
        const auto english = guide.indexOf(QStringLiteral("English"));
        ASSERT_GE(greek, 0);
        EXPECT_GT(english, greek);
        for (const char* documented : {"ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ", "ΤΑΧΥΤΗΤΑ", "ΥΛΙΚΑ",
                                       "ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ", "F11", "Ctrl+S", "Ctrl+P"}) {
            // Each name must occur after the English heading and also first before it, so both
            // parts document it.
            EXPECT_GE(guide.indexOf(QString::fromUtf8(documented), english), 0) << documented;
            EXPECT_LT(guide.indexOf(QString::fromUtf8(documented)), english) << documented;
        }
        // The help window is activated first so that Escape reaches it.
        testing_support::activate(help);
        QTest::keyClick(text, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !help->isVisible(); }, 5000));
    }
    // After two rounds only one such window exists, so the second F1 reused the first.
    EXPECT_EQ(run->rixo->findChildren<QWidget*>("voitheia").size(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    // The QApplication must exist before any widget; it also takes Qt's own arguments out of argv
    // before Google Test parses the rest.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
