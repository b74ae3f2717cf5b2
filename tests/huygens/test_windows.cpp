// The construction in the whole program on the real windows (offscreen, or
// Xvfb at 1024x768).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <variant>

#include "huygens/feature.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qtlayer.h"
#include "wholeprogram.h"

namespace {

const QColor refractedcolour(200, 30, 60);
const QColor markcolour(0, 110, 40);

// The program with every feature, as main() makes it.
struct Lesson {
    Lesson()
        : rixo(whole.toolkit->qtwindow(whole.program->drawingwindow())),
          rixotext(whole.toolkit->qtwindow(whole.program->controlswindow())),
          canvas(&rixo->canvas()),
          construction(whole.features->find<huygens::Feature>()) {}

    template <typename T>
    T& get(const char* name) const {
        return testing_support::incontrolsordrawing<T>(*rixotext, *rixo, name);
    }
    app::Program& program() const { return *whole.program; }
    const huygens::Figure& figure() const { return construction->figure(); }
    // The figure as the canvas paints it.
    const platform::LayerOverlay& overlay() const {
        return *rixo->overlay(construction->figurelayer());
    }
    // The texts of its labels, a label's lines joined again.
    QStringList labels() const {
        QStringList texts;
        for (const platform::Item& item : overlay().scene().items) {
            if (const auto* text = std::get_if<platform::Text>(&item)) {
                QStringList lines;
                for (const std::string& line : text->lines) lines << QString::fromStdString(line);
                texts << lines.join(' ');
            }
        }
        return texts;
    }

    testing_support::WholeProgram whole;
    platform::QtDrawingWindow* rixo;
    platform::QtFormWindow* rixotext;
    platform::Canvas* canvas;
    huygens::Feature* construction;
};

class Huygens : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<Lesson>();
        ASSERT_NE(run->construction, nullptr);
        ASSERT_NE(run->rixo->overlay(run->construction->figurelayer()), nullptr);
    }
    void TearDown() override { run.reset(); }

    // Stopped, the picture at an angle and ratio: a ray diagram.
    void diagram(int angle, int ratio) const {
        run->program().stop();
        run->get<QScrollBar>("n1overn2").setValue(ratio);
        run->get<QScrollBar>("prosptosi").setValue(angle);
        run->program().rays();
    }

    std::unique_ptr<Lesson> run;
};

int count(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

qint64 pixels(const QRegion& region) {
    qint64 n = 0;
    for (const QRect& r : region) n += qint64(r.width()) * r.height();
    return n;
}

TEST_F(Huygens, FigureLiesOverThePictureNeverInIt) {
    diagram(40, 150);
    EXPECT_FALSE(run->figure().construction.has_value());
    EXPECT_TRUE(run->overlay().area().isEmpty());
    run->get<QCheckBox>("huygens").setChecked(true);
    const QStringList labels = run->labels();
    for (const char* text : {"A", "B", "B′", "A′", "v₁·t", "v₂·t", "θ₁ = 40.0°", "θ₂ = 25.4°"}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_GT(count(run->canvas->grab().toImage(), refractedcolour), 50);
    EXPECT_EQ(count(run->canvas->picture(), refractedcolour), 0);
    // The lines under it reach the screen through Qt's repaint: it must stay
    // a small part of the canvas, its words read from the back of a room too.
    EXPECT_LT(pixels(run->overlay().area()),
              qint64(run->canvas->width()) * run->canvas->height() * 2 / 5);

    // A new angle clears the picture; the figure stays, at the new angle.
    run->get<QScrollBar>("prosptosi").setValue(20);
    EXPECT_TRUE(run->labels().contains(QString::fromUtf8("θ₁ = 20.0°")));
    EXPECT_EQ(count(run->canvas->picture(), refractedcolour), 0);

    run->get<QCheckBox>("huygens").setChecked(false);
    EXPECT_TRUE(run->overlay().area().isEmpty());
    EXPECT_EQ(count(run->canvas->grab().toImage(), refractedcolour), 0);
}

// Words read from the back of a room take more room than a 768-line screen's
// window has: the controls are on its page, which scrolls.
TEST_F(Huygens, ControlsComeLastAndStayInView) {
    const QSize least = run->rixotext->page().minimumSize();
    int above = 0;
    for (const char* name : {"kathetos", "taxytita", "ylika", "antistrofi"}) {
        above = std::max(above, run->get<QWidget>(name).geometry().bottom());
    }
    for (const char* name : {"huygens", "huygenscaption", "huygensnumbers", "enabima"}) {
        const QRect place = run->get<QWidget>(name).geometry();
        EXPECT_GT(place.top(), above) << name;
        EXPECT_TRUE(QRect(QPoint(0, 0), least).contains(place)) << name;
    }
    EXPECT_FALSE(run->get<QCheckBox>("huygens").isChecked());
}

TEST_F(Huygens, AfterTheSnapTheRefractedFrontRunsAlongTheBoundary) {
    run->get<QCheckBox>("huygens").setChecked(true);
    diagram(60, 67);
    const auto& c = run->figure().construction;
    ASSERT_TRUE(c.has_value());
    EXPECT_NEAR(c->theta1, std::asin(1 / run->program().simulation().speed2), 1e-12);
    ASSERT_TRUE(c->a1.has_value());
    EXPECT_NEAR(c->a1->x, c->b1.x, 1e-3);
    EXPECT_NEAR(c->a1->y, c->b1.y, 1e-3);
    EXPECT_TRUE(run->labels().contains(QString::fromUtf8("θ₂ = 90.0°")));
    // The diagram shows the reflected rays, so the reflected front is built.
    EXPECT_TRUE(run->figure().reflected);
}

// Beyond the critical angle, where a lesson may keep the angle set.
TEST_F(Huygens, WithoutATangentTheFigureSaysSo) {
    run->program().setoption(app::Program::Option::beyond, true);
    run->get<QCheckBox>("huygens").setChecked(true);
    diagram(60, 67);
    const auto& c = run->figure().construction;
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(c->a1.has_value());
    const QStringList labels = run->labels();
    EXPECT_FALSE(labels.contains(QString::fromUtf8("A′")));
    EXPECT_FALSE(labels.filter(QString::fromUtf8("Καμία εφαπτομένη")).isEmpty())
        << labels.join('|').toStdString();
}

TEST_F(Huygens, GrowsAStepAtATimeAsTheFrontsMove) {
    app::Program& program = run->program();
    run->get<QCheckBox>("huygens").setChecked(true);
    program.waves();
    program.stop();
    auto& step = run->get<QAction>("enabima");
    const double timestep = program.simulation().timestep;
    step.trigger();
    EXPECT_DOUBLE_EQ(program.simulation().tick, timestep);
    // The button is the same step.
    run->get<QPushButton>("enabima").click();
    EXPECT_DOUBLE_EQ(program.simulation().tick, 2 * timestep);
    // Nothing grows until the first front reaches A; then B travels v1 a
    // step, as the picture's fronts do.
    EXPECT_EQ(run->figure().t, 0);
    for (int i = 0; i < 200 && run->figure().t == 0; ++i) step.trigger();
    const double first = run->figure().t;
    step.trigger();
    EXPECT_NEAR(run->figure().t - first, timestep, 1e-9);
    // It grows to the whole figure, stays, and starts again.
    const double duration = run->figure().construction->duration;
    bool complete = false;
    bool again = false;
    for (int i = 0; i < 200 && !again; ++i) {
        step.trigger();
        complete = complete || run->figure().t == duration;
        again = complete && run->figure().t < duration;
    }
    EXPECT_TRUE(complete);
    EXPECT_TRUE(again);

    // The reflected front is built while the animation shows the reflected wave.
    EXPECT_FALSE(run->figure().reflected);
    run->get<QCheckBox>("reflected").setChecked(true);
    step.trigger();
    EXPECT_TRUE(run->figure().reflected);

    // While the animation runs, the command adds no step of its own.
    program.waves();
    const int steps = 5;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return program.simulation().tick >= steps * timestep; }, 20000));
    program.stop();
    const double tick = program.simulation().tick;
    run->rixo->timer("Timer1")->setenabled(true);
    step.trigger();
    program.stop();
    EXPECT_LE(program.simulation().tick, tick + timestep);
}

TEST_F(Huygens, NumbersAndDescriptionWhileShown) {
    auto& numbers = run->get<QLabel>("huygensnumbers");
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(run->canvas);
    diagram(40, 150);
    const QString before = picture->text(QAccessible::Description);
    EXPECT_FALSE(numbers.isVisible());
    run->get<QCheckBox>("huygens").setChecked(true);
    EXPECT_TRUE(numbers.isVisible());
    EXPECT_EQ(numbers.text(), QString::fromUtf8("v₂/v₁ = 0.67 · λ₂/λ₁ = 0.67\n"
                                                "αέρας: v = 299792 km/s, λ₁ = 500 nm\n"
                                                "γυαλί: v = 199862 km/s, λ₂ = 333 nm"));
    const QString shown = picture->text(QAccessible::Description);
    EXPECT_TRUE(shown.startsWith(before));
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Κατασκευή του Huygens")));

    // A new picture: the lesson tools' words for it, then the construction's once.
    run->get<QScrollBar>("n1overn2").setValue(140);
    const QString next = picture->text(QAccessible::Description);
    EXPECT_EQ(next.count(QString::fromUtf8("Κατασκευή του Huygens")), 1);
    EXPECT_EQ(numbers.text(), QString::fromUtf8("v₂/v₁ = 0.71 · λ₂/λ₁ = 0.71"));

    run->get<QCheckBox>("huygens").setChecked(false);
    EXPECT_FALSE(numbers.isVisible());
    EXPECT_FALSE(picture->text(QAccessible::Description).contains(QString::fromUtf8("Huygens")));
}

TEST_F(Huygens, ArrowheadsOnTheRaysWithTheNormalAndAngles) {
    diagram(30, 150);
    EXPECT_TRUE(run->figure().rays.empty());
    run->get<QCheckBox>("kathetos").setChecked(true);
    // Ten incident rays, 8 refracted and 2 reflected at the start-up values.
    EXPECT_EQ(run->figure().rays.size(), 20U);
    EXPECT_TRUE(run->figure().arrows);
    EXPECT_FALSE(run->overlay().area().isEmpty());
    EXPECT_EQ(count(run->canvas->picture(), markcolour), 0);
    // The animation has no rays of its own.
    run->program().waves();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run->program().simulation().tick >= 10; }, 20000));
    EXPECT_TRUE(run->figure().rays.empty());
    run->get<QCheckBox>("kathetos").setChecked(false);
    EXPECT_FALSE(run->figure().arrows);
    EXPECT_TRUE(run->overlay().area().isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
