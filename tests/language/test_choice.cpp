// The desktop program's choice of language: the command line, the menu in
// the controls window, what is remembered between runs, and that a change
// rewrites the texts and nothing else.

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QImage>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include "wholeprogram.h"

namespace {

using testing_support::Texts;
using testing_support::WholeProgram;

// The program name comes first, as in QCoreApplication::arguments(), so language::asked gets the
// list a real run would give it.
QStringList arguments(std::initializer_list<const char*> words) {
    QStringList list{QStringLiteral("wavebend")};
    for (const char* word : words) list << QString::fromUtf8(word);
    return list;
}

TEST(Choice, TheCommandLineAsksForALanguageTheProgramSpeaks) {
    const struct {
        QStringList arguments;
        const char* language;
        bool complaint;
    } cases[] = {
        {arguments({}), "", false},
        {arguments({"--language", "en"}), "en", false},
        {arguments({"--language=el"}), "el", false},
        {arguments({"-platform", "offscreen", "--language", "en"}), "en", false},
        {arguments({"--language", "en", "--language", "el"}), "el", false},
        {arguments({"--language", "fr"}), "", true},
        {arguments({"--language", "EN"}), "", true},
        {arguments({"--language=fr"}), "", true},
        {arguments({"--language="}), "", true},
        {arguments({"--language"}), "", true},
    };
    for (const auto& c : cases) {
        const language::Asked asked = language::asked(c.arguments);
        const std::string line = c.arguments.join(' ').toStdString();
        EXPECT_EQ(asked.language.toStdString(), c.language) << line;
        EXPECT_EQ(!asked.complaint.isEmpty(), c.complaint) << line;
        // A complaint says what the program speaks instead.
        if (c.complaint) {
            // The complaint lists the codes the program has, in the order available() gives them.
            EXPECT_TRUE(asked.complaint.contains("el, en")) << line;
        }
    }
}

// The program itself refuses an unknown language before it opens a window.
TEST(Choice, AnUnknownLanguageEndsTheProgramWithAMessage) {
    // WAVEBEND names the built program, so the test runs it as a separate process.
    const QString wavebend = qEnvironmentVariable("WAVEBEND");
    ASSERT_FALSE(wavebend.isEmpty());
    QProcess run;
    run.start(wavebend, {"--language", "fr"});
    ASSERT_TRUE(run.waitForFinished(20000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    // Exit code 2 with a normal exit, and the message on standard error quotes the rejected code.
    EXPECT_EQ(run.exitCode(), 2);
    const QString said = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_TRUE(said.contains("\"fr\"")) << said.toStdString();
}

TEST(Choice, TheLanguagesAreTheProgramsOwnAndTheBuiltInTranslations) {
    EXPECT_EQ(language::available(), QStringList({"el", "en"}));
    EXPECT_EQ(language::nativename("el"), QStringLiteral("Ελληνικά"));
    EXPECT_EQ(language::nativename("en"), QStringLiteral("English"));
}

TEST(Choice, TheCommandLineWinsThenWhatWasRememberedThenGreek) {
    const struct {
        const char* asked;
        const char* remembered;  // nullptr: never chosen
        const char* spoken;
        const char* rememberedafter;
    } cases[] = {
        {"", nullptr, "el", nullptr},
        {"", "en", "en", "en"},
        {"", "el", "el", "el"},
        // A language the program no longer has.
        {"", "fr", "el", "fr"},
        {"en", nullptr, "en", "en"},
        {"el", "en", "el", "el"},
        {"en", "el", "en", "en"},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder and INI file, so nothing remembered carries over to the
        // next case.
        const QTemporaryDir folder;
        QSettings settings(folder.filePath("wavebend.conf"), QSettings::IniFormat);
        // With a null remembered value nothing is written, so the setting is absent, not empty.
        if (c.remembered != nullptr) settings.setValue("language", c.remembered);
        platform::QtToolkit toolkit(QSize(1024, 768));
        app::Program program(toolkit);
        language::Choice choice(toolkit, program, settings);
        // An empty asked value means the command line chose nothing. The cases show the command
        // line beats the stored value, and the stored value beats Greek. A stored code the program
        // lacks, "fr", gives Greek but is left stored. Greek chosen by default is not stored.
        choice.start(c.asked);
        const std::string line =
            std::string(c.asked) + " after " + (c.remembered != nullptr ? c.remembered : "nothing");
        EXPECT_EQ(choice.current().toStdString(), c.spoken) << line;
        // An absent key reads back as an empty string, which matches the null cases.
        EXPECT_EQ(settings.value("language").toString().toStdString(),
                  c.rememberedafter != nullptr ? c.rememberedafter : "")
            << line;
        // The texts are in the language spoken.
        const bool english = QString::fromLatin1(c.spoken) == "en";
        // The check goes through QCoreApplication::translate in the "wavebend" context, so it
        // tests the translation the whole application uses.
        EXPECT_EQ(QCoreApplication::translate("wavebend", "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"),
                  english ? "REFLECTION AND REFRACTION" : "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ")
            << line;
    }
}

// '&' marks the menu mnemonics and is removed before comparing.
QStringList menucaptions(QWidget& window) {
    QStringList captions;
    for (QAction* action : window.findChild<QMenuBar*>()->actions()) {
        captions << action->text().remove('&');
    }
    return captions;
}

// The language actions sit in the menu of the "language" tool button, named "language_" plus the
// code. A missing button or menu gives nullptr, so the tests can assert on it.
QAction* languageaction(const char* language) {
    auto* button = testing_support::findwidget<QToolButton>("language");
    return button != nullptr && button->menu() != nullptr
               ? button->menu()->findChild<QAction*>(QStringLiteral("language_") + language)
               : nullptr;
}

// Whatever the locale (CTest runs this in several), no choice is Greek.
TEST(Choice, WithNoChoiceTheProgramIsGreekAsEver) {
    WholeProgram whole;
    auto* rixo = testing_support::findwidget<QWidget>("rixo");
    auto* rixotext = testing_support::findwidget<QWidget>("rixotext");
    ASSERT_NE(rixo, nullptr);
    ASSERT_NE(rixotext, nullptr);
    EXPECT_EQ(rixo->windowTitle(), QStringLiteral("ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ"));
    EXPECT_EQ(rixotext->windowTitle(), QStringLiteral("ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"));
    EXPECT_EQ(menucaptions(*rixo), QStringList({"ΣΤΑΜΑΤΑ", "ΚΥΜΑΤΑ", "ΑΚΤΙΝΑ", "ΤΕΛΟΣ"}));
    auto* button = testing_support::findwidget<QToolButton>("language");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("ΓΛΩΣΣΑ / LANGUAGE"));
    ASSERT_NE(languageaction("el"), nullptr);
    ASSERT_NE(languageaction("en"), nullptr);
    EXPECT_TRUE(languageaction("el")->isChecked());
    EXPECT_FALSE(languageaction("en")->isChecked());
    // With no choice made, nothing is written to the settings.
    EXPECT_FALSE(whole.settings.contains("language"));
}

// Counts the changes of language a widget is told of.
class LanguageChanges final : public QObject {
public:
    int count = 0;

protected:
    // Returning false lets the event reach the widget as usual. Only the counting is added.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) ++count;
        return false;
    }
};

// The menu's English, then its Greek again: every text as it was, and the
// angle, the ratio, the animation and the picture untouched throughout.
TEST(Choice, ChangingTheLanguageRewritesTheTextsAndKeepsTheRest) {
    WholeProgram whole;
    auto* rixotext = testing_support::findwidget<QWidget>("rixotext");
    ASSERT_NE(rixotext, nullptr);
    // Every feature's window and box open, with a critical angle's read-out.
    for (const char* box : {"reflected", "showfresnel", "huygens"}) {
        auto* tick = testing_support::findwidget<QAbstractButton>(box);
        ASSERT_NE(tick, nullptr) << box;
        tick->setChecked(true);
    }
    // Ratio 80 means n₂/n₁ = 0.80, a case with a critical angle of asin(0.8) ≈ 53.1°.
    whole.program->setratio(80);
    whole.program->setangle(40);
    QTest::qWait(200);
    const Texts greek = testing_support::alltexts();
    // The animation runs if the simulation's tick moves during a 200 ms wait.
    const auto animating = [&whole] {
        const double before = whole.program->simulation().tick;
        QTest::qWait(200);
        return whole.program->simulation().tick != before;
    };
    ASSERT_TRUE(animating());

    // A feature's view, deep in its window, is told so that it can retranslate itself.
    LanguageChanges told;
    auto* graph = testing_support::findwidget<QWidget>("graph");
    ASSERT_NE(graph, nullptr);
    graph->installEventFilter(&told);
    // Triggering the action does what a click in the menu would do. The wait lets queued
    // language-change events arrive.
    const auto choose = [](const char* language) {
        QAction* action = languageaction(language);
        ASSERT_NE(action, nullptr);
        action->trigger();
        QTest::qWait(100);
    };
    choose("en");
    EXPECT_EQ(whole.choice->current(), "en");
    EXPECT_TRUE(languageaction("en")->isChecked());
    EXPECT_FALSE(languageaction("el")->isChecked());
    EXPECT_EQ(whole.settings.value("language").toString(), "en");
    EXPECT_EQ(rixotext->windowTitle(), QStringLiteral("REFLECTION AND REFRACTION"));
    EXPECT_GE(told.count, 1);
    // Only a difference is required, since the exact English of every text is not checked here.
    EXPECT_NE(testing_support::alltexts(), greek);
    EXPECT_TRUE(animating());
    EXPECT_EQ(whole.program->angle(), 40);
    EXPECT_EQ(whole.program->ratio(), 80);

    choose("el");
    EXPECT_EQ(whole.settings.value("language").toString(), "el");
    const Texts again = testing_support::alltexts();
    // Every Greek text must come back at the same place. The size check below also catches texts
    // that appeared but were not in the Greek snapshot.
    for (const auto& [where, text] : greek) {
        const auto found = again.find(where);
        EXPECT_TRUE(found != again.end() && found->second == text)
            << where.toStdString() << ": " << text.toStdString() << " became "
            << (found != again.end() ? found->second.toStdString() : "nothing");
    }
    EXPECT_EQ(again.size(), greek.size());
    EXPECT_TRUE(animating());
    EXPECT_EQ(whole.program->angle(), 40);
    EXPECT_EQ(whole.program->ratio(), 80);

    // Stopped, the picture stays as it is, pixel for pixel.
    whole.program->stop();
    // The canvas is grabbed after a short wait, so that the stopped picture has finished drawing.
    QWidget& canvas = whole.toolkit->qtwindow(whole.program->drawingwindow())->canvas();
    QTest::qWait(100);
    const QImage picture = canvas.grab().toImage();
    choose("en");
    EXPECT_FALSE(animating());
    // A stopped simulation stays stopped, and the change of language leaves the picture pixel for
    // pixel the same.
    EXPECT_EQ(canvas.grab().toImage(), picture);
}

// A lesson's set-up that names a language speaks it as the menu would.
TEST(Choice, ASetupSpeaksTheLanguageItNames) {
    WholeProgram whole;
    auto* rixotext = testing_support::findwidget<QWidget>("rixotext");
    ASSERT_NE(rixotext, nullptr);
    EXPECT_EQ(whole.toolkit->languages(), (std::vector<std::string>{"el", "en"}));
    // checksetup only checks. The set-up takes effect only when apply is called, and an empty
    // apply carries the refusal.
    const app::Checked checked = whole.features->checksetup("l=en,a=40");
    ASSERT_TRUE(checked.apply) << checked.refusal;
    checked.apply();
    EXPECT_EQ(whole.choice->current(), "en");
    EXPECT_EQ(whole.toolkit->language(), "en");
    EXPECT_TRUE(languageaction("en")->isChecked());
    EXPECT_FALSE(languageaction("el")->isChecked());
    EXPECT_EQ(whole.settings.value("language").toString(), "en");
    EXPECT_EQ(rixotext->windowTitle(), QStringLiteral("REFLECTION AND REFRACTION"));
    // The set-up is read back as "a=40,l=en", not in the order it was given.
    EXPECT_EQ(whole.features->setup(), "a=40,l=en");
    // An unknown language in a set-up is refused just as on the command line.
    EXPECT_FALSE(whole.features->checksetup("l=fr").apply);
}

// The program refuses a bad set-up before it opens a window.
TEST(Choice, ABadSetupEndsTheProgramWithAMessage) {
    const QString wavebend = qEnvironmentVariable("WAVEBEND");
    ASSERT_FALSE(wavebend.isEmpty());
    const struct {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{"--setup", "a=95"}, "wavebend: --setup: 'a' needs a whole number from 1 to 90, not '95'"},
        {{"--setup=a=40,zz=1"}, "wavebend: --setup: unknown key 'zz'"},
        {{"--setup"}, "wavebend: --setup needs a set-up"},
    };
    // Each bad set-up ends the run with exit code 2 and a message on standard error, before any
    // window opens.
    for (const auto& c : cases) {
        QProcess run;
        run.start(wavebend, c.arguments);
        ASSERT_TRUE(run.waitForFinished(20000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 2);
        const QString said = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // QApplication must exist before any test makes a widget. It is built before InitGoogleTest so
    // that it removes Qt's own options, such as -platform, from argv first.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
