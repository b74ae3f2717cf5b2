// The whole program as the back of a room sees it, on the real windows
// (offscreen, or Xvfb at the screen sizes of a classroom): words large enough,
// every command within a click, the picture's keys and their hint in full
// screen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/qt/qtcanvas.h"
#include "platform/scene.h"
#include "wholeprogram.h"

namespace {

struct Room : ::testing::Test {
    void SetUp() override {
        whole = std::make_unique<testing_support::WholeProgram>();
        rixo = whole->toolkit->qtwindow(whole->program->drawingwindow());
        rixotext = whole->toolkit->qtwindow(whole->program->controlswindow());
        ASSERT_NE(rixo, nullptr);
        ASSERT_NE(rixotext, nullptr);
    }
    void TearDown() override { whole.reset(); }

    // The screen's height as the program takes it, in pixels.
    double screenheight() const {
        return whole->toolkit->screenheight() / whole->toolkit->twipsperpixel();
    }
    // The controls the controls window shows now, on its page.
    std::vector<QWidget*> shown() const {
        std::vector<QWidget*> controls;
        for (QWidget* child : rixotext->page().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(&rixotext->page())) controls.push_back(child);
        }
        return controls;
    }

    std::unique_ptr<testing_support::WholeProgram> whole;
    platform::QtDrawingWindow* rixo = nullptr;
    platform::QtFormWindow* rixotext = nullptr;
};

// Capitals 1.5 % of the screen's height in the controls window, its layout
// grown with them: no control over another, no words cut, nothing to scroll
// across for.
TEST_F(Room, ControlsWindowReadFromTheBack) {
    for (const char* language : {"el", "en"}) {
        SCOPED_TRACE(language);
        TearDown();
        whole = std::make_unique<testing_support::WholeProgram>(language);
        rixo = whole->toolkit->qtwindow(whole->program->drawingwindow());
        rixotext = whole->toolkit->qtwindow(whole->program->controlswindow());
        // Every feature's controls and words shown, the longest read-outs among them.
        for (const char* name : {"huygens", "kathetos", "energy"}) {
            testing_support::incontrolsordrawing<QCheckBox>(*rixotext, *rixo, name)
                .setChecked(true);
        }
        whole->program->setratio(67);
        whole->program->setangle(40);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rixotext));
        const double least = 0.015 * screenheight();
        const std::vector<QWidget*> controls = shown();
        ASSERT_GT(controls.size(), 20U);
        for (QWidget* control : controls) {
            const QString name = control->objectName();
            // The program's own check box has words it never shows.
            if (name != "reflected") {
                EXPECT_GE(QFontMetricsF(control->font()).capHeight(), least - 0.5)
                    << name.toStdString();
            }
            if (auto* label = qobject_cast<QLabel*>(control)) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << name.toStdString() << " cut: " << label->text().toStdString();
            }
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                EXPECT_LE(QFontMetricsF(button->font()).horizontalAdvance(button->text()),
                          button->width())
                    << name.toStdString();
            }
            for (QWidget* other : controls) {
                if (other == control) continue;
                // The program's own places meet by a twip's rounding or 15 twips,
                // some 2 pixels here.
                const QRect both = control->geometry().intersected(other->geometry());
                EXPECT_LE(std::min(both.width(), both.height()), 2)
                    << name.toStdString() << " over " << other->objectName().toStdString();
            }
        }
        // Half a wide screen holds them across; half of a 4:3 one only by scrolling.
        const double aspect = whole->toolkit->screenwidth() / whole->toolkit->screenheight();
        if (aspect > 1.5) {
            const QScrollArea& area = rixotext->scrollarea();
            EXPECT_LE(rixotext->page().minimumWidth(), area.viewport()->width());
            EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
