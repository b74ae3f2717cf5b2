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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/qt/qtcanvas.h"
#include "platform/scene.h"
#include "projector/feature.h"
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
        for (const char* name : {"huygens", "kathetos", "energyshares"}) {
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

// The panels' words as large as the controls window's: the FRESNEL table and
// the lab's trials are read from the back of the room too.
TEST_F(Room, PanelsReadFromTheBack) {
    for (const char* name : {"showfresnel", "ergastirio"}) {
        testing_support::incontrolsordrawing<QCheckBox>(*rixotext, *rixo, name).setChecked(true);
    }
    const double least = 0.015 * screenheight();
    std::vector<QString> panels;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->inherits("platform::QtPanel") || !window->isVisible()) continue;
        panels.push_back(window->objectName());
        for (QWidget* part : window->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(part) == nullptr &&
                qobject_cast<QAbstractButton*>(part) == nullptr) {
                continue;
            }
            EXPECT_GE(QFontMetricsF(part->font()).capHeight(), least - 0.5)
                << window->objectName().toStdString() << " " << part->objectName().toStdString();
        }
    }
    std::sort(panels.begin(), panels.end());
    EXPECT_EQ(panels, (std::vector<QString>{"fresnel", "lab"}));
}

// Help, save, print and full screen, and the copy, within a click in the
// controls window as on the page: a button for each command with a caption
// that no control stands for already; the menu bar's four stay as they are.
TEST_F(Room, EveryCommandWithinAClick) {
    std::vector<std::string> buttons;
    for (const platform::Command& command : whole->program->drawingwindow().commands()) {
        if (command.caption.empty()) continue;
        QPushButton* button =
            rixotext->page().findChild<QPushButton*>(QString::fromStdString(command.identity.name));
        ASSERT_NE(button, nullptr) << command.identity.name;
        if (command.identity.name == "enabima") continue;  // the step's own button
        buttons.push_back(command.identity.name);
        EXPECT_EQ(button->text().toStdString(), command.caption);
        EXPECT_EQ(button->toolTip().isEmpty(), command.keys.empty()) << "its keys";
    }
    EXPECT_EQ(buttons,
              (std::vector<std::string>{"katagrafi", "antigrafisyndesmou", "kodikasqr", "provoli",
                                        "antigrafi", "apothikefsi", "ektyposi", "voitheia"}));
    EXPECT_EQ(rixo->menuBar()->actions().size(), 4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rixotext));
    const auto click = [&](const char* name) {
        auto* button = rixotext->page().findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisibleTo(rixotext)) << name;
        button->click();
    };
    bool chosen = false;
    rixo->setchooser([&](const QString&) {
        chosen = true;
        return QString();
    });
    click("apothikefsi");
    EXPECT_TRUE(chosen) << "the save asks where";
    bool printing = false;
    rixo->setprintsetup([&](QPrinter&) {
        printing = true;
        return false;
    });
    click("ektyposi");
    EXPECT_TRUE(printing) << "the print dialog";
    click("voitheia");
    ASSERT_NE(whole->toolkit->document("voitheia"), nullptr);
    EXPECT_TRUE(whole->toolkit->document("voitheia")->isVisible());
    auto* provoli = rixotext->page().findChild<QPushButton*>("provoli");
    EXPECT_FALSE(provoli->isChecked());
    click("provoli");
    EXPECT_TRUE(rixo->fullscreen());
    EXPECT_TRUE(provoli->isChecked());
    click("provoli");
    EXPECT_FALSE(rixo->fullscreen());
    EXPECT_FALSE(provoli->isChecked());
}

// The angle in use is shown, never typed: read only, in the tab order where
// a screen reader reaches it.
TEST_F(Room, TheAngleInUseIsReadOnly) {
    auto* text = rixotext->page().findChild<QLineEdit*>("Text1");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_NE(text->focusPolicy() & Qt::TabFocus, 0);
    const QString shown = text->text();
    text->setFocus();
    QTest::keyClicks(text, "45");
    EXPECT_EQ(text->text(), shown);
    auto* caption = rixotext->page().findChild<QLabel*>("prosptosicaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QString::fromUtf8("ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ"));
}

// A key as the window system sends it: to the widget with the keyboard,
// with the text it types (QTest knows none beyond ASCII).
void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focused = QApplication::focusWidget();
    QWidget* target = focused != nullptr ? focused : window;
    const QString text =
        key < 0x20 || key >= 0xFFFF ? QString() : QString(QChar(static_cast<char16_t>(key)));
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

// Full screen the controls are hidden: their keys work there, on a Greek
// keyboard too, and "?" shows their hint; in the window the letters are the
// controls'.
TEST_F(Room, KeysAndTheirHintFullScreen) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rixo));
    testing_support::activate(rixo);
    auto& normal = testing_support::incontrolsordrawing<QCheckBox>(*rixotext, *rixo, "kathetos");
    press(rixo, Qt::Key_K);
    EXPECT_FALSE(normal.isChecked()) << "in the window";
    rixo->setfullscreen(true);
    testing_support::activate(rixo);
    press(rixo, Qt::Key_K);
    EXPECT_TRUE(normal.isChecked());
    // Κ, where a Greek keyboard has K.
    press(rixo, 0x039A);
    EXPECT_FALSE(normal.isChecked());
    // A symbol its Shift makes.
    const int fastest = whole->program->pace();
    press(rixo, Qt::Key_Minus);
    EXPECT_GT(whole->program->pace(), fastest);
    press(rixo, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(whole->program->pace(), fastest);

    auto* projector = whole->features->find<projector::Feature>();
    ASSERT_NE(projector, nullptr);
    EXPECT_FALSE(projector->hinted());
    press(rixo, Qt::Key_Question, Qt::ShiftModifier);
    EXPECT_TRUE(projector->hinted());
    press(rixo, Qt::Key_Escape);
    EXPECT_FALSE(rixo->fullscreen());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
