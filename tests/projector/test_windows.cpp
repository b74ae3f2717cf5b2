// The picture full screen for a projector, on the real windows (offscreen,
// or Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "lessonwindows.h"
#include "optics/state.h"
#include "projector/feature.h"

namespace {

class Projector : public testing_support::LessonWindows {
protected:
    // The read-outs drawn over the picture.
    QStringList readouts() const { return run->texts(run->feature<projector::Feature>().layer()); }
};

// How wide the picture's lines are across, in pixels: the commonest length
// of the runs of ink along rows of the upper half, where the diagram's steep
// rays cross each row once.
int linewidth(const QImage& picture) {
    const QRgb paper = qRgb(255, 255, 200);
    std::map<int, int> runs;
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
    const auto commonest = std::max_element(runs.begin(), runs.end(),
                                            [](auto a, auto b) { return a.second < b.second; });
    return commonest == runs.end() ? 0 : commonest->first;
}

// The world covers the canvas at one scale across and down, its middle at
// the canvas's middle, and reaches exactly to two opposite edges.
void expectfilled(const platform::Canvas& canvas, const optics::State& state) {
    const double across = canvas.worldtopixelx(1) - canvas.worldtopixelx(0);
    const double down = canvas.worldtopixely(0) - canvas.worldtopixely(1);
    EXPECT_GT(across, 0);
    EXPECT_NEAR(across, down, across * 1e-9);
    const double left = canvas.worldtopixelx(0);
    const double right = canvas.worldtopixelx(state.worldwidth);
    const double top = canvas.worldtopixely(state.worldheight);
    const double bottom = canvas.worldtopixely(0);
    EXPECT_NEAR(left + right, canvas.width(), 1e-9);
    EXPECT_NEAR(top + bottom, canvas.height(), 1e-9);
    EXPECT_LE(left, 1e-9);
    EXPECT_LE(top, 1e-9);
    EXPECT_TRUE(std::fabs(left) < 1e-9 || std::fabs(top) < 1e-9) << left << ", " << top;
}

TEST_F(Projector, FillsTheScreenAndComesBack) {
    diagramonly();
    run->get<QCheckBox>("kathetos").setChecked(true);
    platform::Canvas& canvas = *run->canvas;
    const optics::State& state = run->program().simulation();
    // A window manager frames the windows a while after they show.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(run->rixo));
    QTest::qWait(300);
    const QRect place = run->rixo->frameGeometry();
    const QSize small = canvas.size();
    const QRect screen = run->rixo->screen()->geometry();
    const QMenuBar& bar = *run->rixo->menuBar();
    const QFont menufont = bar.font();
    const int menuheight = bar.height();
    ASSERT_EQ(linewidth(canvas.picture()), 1);
    EXPECT_TRUE(readouts().isEmpty());

    testing_support::activate(run->rixotext);
    ASSERT_TRUE(run->rixotext->isActiveWindow());
    QTest::keyClick(run->rixotext, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.width() == screen.width(); }, 5000))
        << canvas.width() << " wide, not the screen's " << screen.width();
    EXPECT_TRUE(run->action("provoli").isChecked());
    EXPECT_TRUE(run->rixo->fullscreen());
    EXPECT_GT(canvas.height(), screen.height() * 9 / 10);
    // The same world, on the whole screen, at one scale across and down.
    expectfilled(canvas, state);
    // Drawn again at the new size: only the colours the diagram uses, no
    // blend of a stretched picture; the band below the middle.
    const QImage& picture = canvas.picture();
    const QColor paper(255, 255, 200);
    const QColor band(255, 224, 192);
    const std::set<QRgb> drawn{paper.rgb(), band.rgb(),
                               canvas.palette().color(QPalette::WindowText).rgb(),
                               canvas.palette().color(QPalette::ButtonText).rgb()};
    int others = 0;
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3)
            others += drawn.count(picture.pixel(x, y)) == 0 ? 1 : 0;
    }
    EXPECT_EQ(others, 0);
    EXPECT_EQ(picture.pixelColor(5, picture.height() / 2 - 3), paper);
    EXPECT_EQ(picture.pixelColor(5, picture.height() / 2 + 3), band);
    // Thick lines and a large menu bar, grown with the screen.
    const platform::ProjectorScale scale = platform::projectorscale(screen.size());
    EXPECT_EQ(canvas.penscale(), scale.pen);
    EXPECT_EQ(linewidth(picture), scale.pen);
    // Still large once the bar has settled at the screen's width.
    QTest::qWait(300);
    EXPECT_GE(bar.height(), menuheight * 13 / 10);

    // The read-outs are on the picture, and the arrows move the scroll bars.
    EXPECT_TRUE(readouts().contains(QStringLiteral("n2/n1 = 1.50")))
        << readouts().join(" | ").toStdString();
    testing_support::activate(run->rixo);
    ASSERT_TRUE(run->rixo->isActiveWindow());
    QTest::keyClick(run->rixo, Qt::Key_Right);
    QTest::keyClick(run->rixo, Qt::Key_Up);
    EXPECT_EQ(run->get<QScrollBar>("prosptosi").value(), 31);
    EXPECT_EQ(run->get<QLineEdit>("Text1").text(), QStringLiteral("Incidence Angle = 31"));
    EXPECT_EQ(run->get<QScrollBar>("n1overn2").value(), 151);
    EXPECT_TRUE(readouts().contains(QStringLiteral("n2/n1 = 1.51")));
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

    QTest::keyClick(run->rixo, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.size() == small; }, 5000))
        << canvas.width() << "x" << canvas.height() << " after " << small.width() << "x"
        << small.height() << "; frame " << run->rixo->frameGeometry().width() << "x"
        << run->rixo->frameGeometry().height() << " after " << place.width() << "x"
        << place.height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return run->rixo->frameGeometry() == place; }, 5000))
        << run->rixo->frameGeometry().x() << "," << run->rixo->frameGeometry().y() << " against "
        << place.x() << "," << place.y();
    EXPECT_FALSE(run->action("provoli").isChecked());
    EXPECT_TRUE(readouts().isEmpty());
    expectfilled(canvas, state);
    // Still a window the user can size.
    EXPECT_NE(run->rixo->minimumSize(), run->rixo->maximumSize());
    // The window's own pen and menu bar, exactly.
    EXPECT_EQ(canvas.penscale(), 1);
    EXPECT_EQ(linewidth(canvas.picture()), 1);
    EXPECT_EQ(bar.font(), menufont);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.height() == menuheight; }, 2000));
    // Out of projector mode the arrows are no longer taken.
    QTest::keyClick(run->rixo, Qt::Key_Right);
    EXPECT_EQ(run->get<QScrollBar>("prosptosi").value(), 30);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
