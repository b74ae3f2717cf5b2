// The whole program started in English, every window, menu and dialog it
// has opened: no text a user reads or hears holds a Greek word (two Greek
// letters in a row). Single letters are the physics' symbols: θ₁, λ.

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <set>
#include <utility>
#include <variant>

#include "huygens/feature.h"
#include "platform/qt/qtlayer.h"
#include "projector/feature.h"
#include "wholeprogram.h"

namespace {

using testing_support::Texts;

// The one place Greek stays: the language menu's title and the name of
// Greek itself, so that a reader of either language finds the way back.
const QStringList bilingual{QStringLiteral("ΓΛΩΣΣΑ / LANGUAGE"), QStringLiteral("Ελληνικά")};

bool greekword(QString text) {
    for (const QString& allowed : bilingual) text.remove(allowed);
    int run = 0;
    for (const QChar c : text) {
        run = c.isLetter() && c.script() == QChar::Script_Greek ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

// The guide names each caption as the English program shows it, with the
// Greek program's words beside it in parentheses for readers of both.
QString outsideparentheses(QString text) {
    static const QRegularExpression aside(QStringLiteral("\\([^()]*\\)"));
    return text.remove(aside);
}

TEST(English, AGreekWordIsTwoGreekLettersInARow) {
    const struct {
        const char* text;
        bool greek;
    } cases[] = {
        {"REFLECTED = 24.04", false},
        {"θ₁ = 30.0°  θ₂ = 19.5°", false},
        {"λ/2", false},
        {"θB", false},
        {"n2 ΤΟΥ ΚΑΤΩ", true},
        {"Γωνία", true},
        {"ΑΝΑΚΛΑΣΗ", true},
        {"ΓΛΩΣΣΑ / LANGUAGE", false},
        {"Ελληνικά", false},
        {"ΓΛΩΣΣΑ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(greekword(QString::fromUtf8(c.text)), c.greek) << c.text;
    }
}

// Every text seen at any moment: a place's text in one graph mode is not
// lost to its text in the next.
using Seen = std::set<std::pair<QString, QString>>;

void take(Seen& all, const Texts& more) {
    all.insert(more.begin(), more.end());
}

bool seen(const Seen& all, const QString& text) {
    return std::ranges::any_of(all, [&text](const auto& each) { return each.second == text; });
}

TEST(English, EveryWindowMenuAndNameIsEnglish) {
    testing_support::WholeProgram whole("en");
    Seen texts;
    const auto look = [&texts] {
        QTest::qWait(100);
        take(texts, testing_support::alltexts());
    };
    Texts opened;
    const auto find = [](const char* name) {
        auto* widget = testing_support::findwidget<QWidget>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    };
    look();

    // Every feature's box ticked, and a ratio with a critical angle.
    for (const char* box : {"reflected", "kathetos", "showfresnel", "huygens"}) {
        if (auto* tick = qobject_cast<QAbstractButton*>(find(box))) tick->setChecked(true);
    }
    whole.program->setratio(67);
    whole.program->setangle(35);
    look();
    for (const char* mode : {"amplitude", "energy", "phase"}) {
        if (auto* radio = qobject_cast<QRadioButton*>(find(mode))) radio->click();
        look();
    }
    whole.program->rays();
    look();

    // The texts drawn over the picture: the construction's labels.
    platform::QtDrawingWindow& rixo = *whole.toolkit->qtwindow(whole.program->drawingwindow());
    const auto* construction = whole.features->find<huygens::Feature>();
    ASSERT_NE(construction, nullptr);
    for (const platform::Item& item : rixo.overlay(construction->figurelayer())->scene().items) {
        if (const auto* label = std::get_if<platform::Text>(&item)) {
            for (const std::string& line : label->lines) {
                texts.emplace("huygens label", QString::fromStdString(line));
            }
        }
    }
    const auto command = [&rixo](const char* name) {
        QAction* action = rixo.command(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    };
    command("voitheia")->trigger();
    look();
    command("provoli")->trigger();
    look();
    const auto* projector = whole.features->find<projector::Feature>();
    ASSERT_NE(projector, nullptr);
    for (const std::string& line : projector->lines()) {
        texts.emplace("projector read-out", QString::fromStdString(line));
    }
    command("provoli")->trigger();

    // The drawing's context menu, the language menu, the two save dialogs and the print dialog.
    QWidget* canvas = &rixo.canvas();
    EXPECT_TRUE(testing_support::whileopen(opened, [canvas] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                canvas->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(canvas, &event);
    })) << "the drawing's context menu";
    auto* language = qobject_cast<QToolButton*>(find("language"));
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(testing_support::whileopen(opened, [language] { language->showMenu(); }))
        << "the language menu";
    EXPECT_TRUE(testing_support::whileopen(opened, [&] { command("apothikefsi")->trigger(); }))
        << "the picture's save dialog";
    EXPECT_TRUE(testing_support::whileopen(opened, [&] { command("ektyposi")->trigger(); }))
        << "the print dialog";
    QWidget* fresnel = find("fresnel");
    ASSERT_NE(fresnel, nullptr);
    auto* savepng = fresnel->findChild<QAction*>("savepng");
    ASSERT_NE(savepng, nullptr);
    EXPECT_TRUE(testing_support::whileopen(opened, [savepng] { savepng->trigger(); }))
        << "the FRESNEL graph's save dialog";
    take(texts, opened);
    look();

    // The walk reached the program's windows, its menu and Qt's dialogs, in English.
    ASSERT_GT(texts.size(), 100u);
    EXPECT_TRUE(seen(texts, "REFLECTION AND REFRACTION"));
    EXPECT_TRUE(seen(texts, "English"));
    EXPECT_TRUE(seen(texts, "Cancel"));
    EXPECT_TRUE(seen(texts, "Print"));
    QStringList greek;
    for (const auto& [where, text] : texts) {
        if (greekword(where.contains("voitheia/document") ? outsideparentheses(text) : text))
            greek << where + ": " + text.left(160);
    }
    EXPECT_TRUE(greek.isEmpty()) << greek.size() << " texts with Greek words:\n"
                                 << greek.join('\n').toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
