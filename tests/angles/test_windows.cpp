// The normal and the angles over the real picture (offscreen, or Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QRegion>
#include <QScrollBar>

#include "angles/feature.h"
#include "lessonwindows.h"

namespace {

const QColor markcolour(0, 110, 40);

class Angles : public testing_support::LessonWindows {
protected:
    QStringList labels() const { return run->texts(run->feature<angles::Feature>().layer()); }
};

using testing_support::count;

// The marks lie over the picture: the picture itself, which the lines are
// drawn into and Cls clears, never holds them.
TEST_F(Angles, MarksLieOverThePictureNeverInIt) {
    // Unticked at first, they draw nothing.
    EXPECT_FALSE(run->get<QCheckBox>("kathetos").isChecked());
    EXPECT_TRUE(run->rixo->overlay(run->feature<angles::Feature>().layer())->area().isEmpty());
    diagramonly();
    EXPECT_TRUE(labels().isEmpty());
    run->get<QCheckBox>("kathetos").setChecked(true);
    const QImage shown = run->canvas->grab().toImage();
    EXPECT_GT(count(shown, markcolour), 100);
    EXPECT_EQ(count(run->canvas->picture(), markcolour), 0);

    // A new angle clears the picture; the marks stay, at the new angle.
    run->get<QScrollBar>("prosptosi").setValue(50);
    EXPECT_GT(count(run->canvas->grab().toImage(), markcolour), 100);
    EXPECT_EQ(count(run->canvas->picture(), markcolour), 0);
    EXPECT_EQ(labels().value(0), QString::fromUtf8("θ₁ = 50.0°"));

    // Lines under the marks are kept off the screen and repainted by Qt at
    // every step: the area must stay a small part of the canvas.
    qint64 pixels = 0;
    const QRegion area = run->rixo->overlay(run->feature<angles::Feature>().layer())->area();
    for (const QRect& r : area) pixels += qint64(r.width()) * r.height();
    EXPECT_GT(pixels, 0);
    EXPECT_LT(pixels, qint64(run->canvas->width()) * run->canvas->height() / 8);

    run->get<QCheckBox>("kathetos").setChecked(false);
    EXPECT_EQ(count(run->canvas->grab().toImage(), markcolour), 0);
}

TEST_F(Angles, MarksShowTheSnapThenTheBackOff) {
    run->program().stop();
    run->get<QCheckBox>("kathetos").setChecked(true);
    run->get<QScrollBar>("n1overn2").setValue(67);
    run->get<QScrollBar>("prosptosi").setValue(60);
    EXPECT_EQ(labels(),
              QStringList({QString::fromUtf8("θ₁ = 42.1°"), QString::fromUtf8("θ₁′ = 42.1°")}));
    run->program().waves();
    waitfortick(10);
    EXPECT_EQ(labels(),
              QStringList({QString::fromUtf8("θ₁ = 41.0°"), QString::fromUtf8("θ₂ = 78.3°")}));
}

// Grazing incidence on the denser medium: the animation draws no refracted
// wave, so θ₂ has no mark; the diagram before it had none either.
TEST_F(Angles, AGrazingStepLabelsOnlyTheIncidentAngle) {
    run->program().stop();
    run->get<QCheckBox>("kathetos").setChecked(true);
    run->get<QScrollBar>("prosptosi").setValue(90);
    EXPECT_EQ(labels().join(" | ").toStdString(), "θ₁ = 90.0° | θ₁′ = 90.0°");
    run->program().waves();
    waitfortick(10);
    EXPECT_EQ(labels().join(" | ").toStdString(), "θ₁ = 90.0°");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
