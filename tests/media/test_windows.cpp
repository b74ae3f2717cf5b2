// The media's list and their swap on the real windows (offscreen, or Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "lessonwindows.h"

namespace {

using Media = testing_support::LessonWindows;

// At start-up the list shows the media of the program's own ratio.
TEST_F(Media, StartsWithTheMediaOfTheRatio) {
    EXPECT_EQ(run->get<QComboBox>("ylika").currentText(),
              QString::fromUtf8("αέρας → γυαλί (1.50)"));
}

// Each preset is chosen the way a user would choose it, and it must set the ratio bar to its
// value, add exactly one to watch.diagrams and stay shown in the list.
TEST_F(Media, PresetsAndTheSwapMoveTheRatioBarAndRunItsHandlerOnce) {
    run->program().stop();
    auto& combo = run->get<QComboBox>("ylika");
    auto& ratio = run->get<QScrollBar>("n1overn2");
    const auto& label = run->get<QLabel>("Label4");
    const int values[] = {133, 150, 242, 113, 89, 75, 67, 62};
    for (int i = 1; i <= 8; ++i) {
        const int before = run->watch.diagrams;
        combo.setCurrentIndex(i);
        // In Qt, setCurrentIndex does not emit activated, which is only sent on user interaction,
        // so the test emits it by hand.
        emit combo.activated(i);
        EXPECT_EQ(ratio.value(), values[i - 1]) << i;
        EXPECT_EQ(run->watch.diagrams - before, 1) << i;
        // Label4 ends with the ratio in two decimals; for example, 133 gives "1.33".
        EXPECT_TRUE(label.text().endsWith(QString::number(values[i - 1] / 100.0, 'f', 2))) << i;
        EXPECT_EQ(combo.currentIndex(), i);
    }
    struct Swap {
        int from;
        int to;
        bool pair;  // the combo shows a pair for to
    };
    // Each swap gives round(100/from): 62 turns to 161, which no pair has, and 100/1.61 rounds
    // back to 62, which is diamond over glass.
    const Swap swaps[] = {{62, 161, false}, {161, 62, true}, {300, 50, false},
                          {50, 300, false}, {150, 67, true}, {67, 150, true}};
    for (const Swap& s : swaps) {
        ratio.setValue(s.from);
        const int before = run->watch.diagrams;
        run->get<QPushButton>("antistrofi").click();
        EXPECT_EQ(ratio.value(), s.to) << s.from;
        EXPECT_EQ(run->watch.diagrams - before, 1) << s.from;
        EXPECT_EQ(combo.currentIndex() > 0, s.pair) << s.from;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The QApplication has to exist before any test builds a widget.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
