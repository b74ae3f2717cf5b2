// The features beside the two windows in English and back in Greek, chosen
// in the language menu: every text they show or tell a screen reader, and
// what the user had set.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QValueAxis>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "angles/feature.h"
#include "help/guide.h"
#include "huygens/feature.h"
#include "platform/qt/qtgraph.h"
#include "platform/qt/qtlayer.h"
#include "platform/qt/qtpicture.h"
#include "platform/qt/qtwhole.h"
#include "projector/feature.h"
#include "wholeprogram.h"

namespace {

// The whole program, as main() makes it.
struct Lesson {
    // The initializers read whole, so they depend on whole being declared before rixo, rixotext
    // and canvas below; members are built in declaration order, not in the order written here.
    Lesson()
        : rixo(whole.toolkit->qtwindow(whole.program->drawingwindow())),
          rixotext(whole.toolkit->qtwindow(whole.program->controlswindow())),
          canvas(&rixo->canvas()) {}

    // A widget or action of either window by object name, returned as a reference so callers such
    // as state() chain calls on it directly.
    template <typename T>
    T& get(const char* name) const {
        return testing_support::incontrolsordrawing<T>(*rixotext, *rixo, name);
    }
    template <typename T>
    T& feature() const {
        // A missing feature throws, which ends the test with an error message instead of a
        // dereference of null.
        T* found = whole.features->find<T>();
        if (found == nullptr) throw std::runtime_error("a feature missing");
        return *found;
    }
    app::Program& program() const { return *whole.program; }
    // Triggers a command of the drawing window by name; an unknown name throws rather than failing
    // quietly.
    void command(const char* name) const {
        QAction* action = rixo->command(name);
        if (action == nullptr) throw std::runtime_error(std::string("no command ") + name);
        action->trigger();
    }
    platform::QtPanel& fresnel() const { return *whole.toolkit->panel("fresnel"); }
    // The graph view is found by the object name "graph" among the FRESNEL panel's children.
    platform::QtGraphView& graph() const {
        return *fresnel().findChild<platform::QtGraphView*>(QStringLiteral("graph"));
    }
    QWidget& help() const { return *whole.toolkit->document("voitheia"); }
    // The construction's labels over the picture.
    QStringList labels() const {
        // Reads the overlay of the Huygens construction's figure layer: only Text items count, and
        // each of their lines becomes its own entry.
        const auto& construction = feature<huygens::Feature>();
        QStringList texts;
        for (const platform::Item& item :
             rixo->overlay(construction.figurelayer())->scene().items) {
            if (const auto* text = std::get_if<platform::Text>(&item)) {
                for (const std::string& line : text->lines) texts << QString::fromStdString(line);
            }
        }
        return texts;
    }

    testing_support::WholeProgram whole;
    platform::QtDrawingWindow* rixo;
    platform::QtFormWindow* rixotext;
    platform::Canvas* canvas;
};

// What a widget shows and tells a screen reader.
QStringList textsof(const QWidget& widget) {
    // Collects texts in a fixed order, since the Greek readings are later compared list by list:
    // names, then the window title, label, button, combo items, table headers, chart axes and
    // legend, and last the widget's actions.
    QStringList texts{widget.accessibleName(), widget.accessibleDescription()};
    if (widget.isWindow()) texts << widget.windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) texts << button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    }
    if (const auto* table = qobject_cast<const QTableWidget*>(&widget)) {
        for (int c = 0; c < table->columnCount(); ++c)
            texts << table->horizontalHeaderItem(c)->text();
        for (int r = 0; r < table->rowCount(); ++r) texts << table->verticalHeaderItem(r)->text();
    }
    if (const auto* view = qobject_cast<const QChartView*>(&widget)) {
        for (const QAbstractAxis* axis : view->chart()->axes()) texts << axis->titleText();
        for (const QLegendMarker* entry : view->chart()->legend()->markers())
            texts << entry->label();
    }
    for (const QAction* action : widget.actions()) texts << action->text();
    // Drops every empty text, so an unset name or description adds no entry in either language.
    texts.removeAll(QString());
    return texts;
}

QStringList textsof(const QList<const QWidget*>& widgets) {
    QStringList texts;
    for (const QWidget* widget : widgets) texts << textsof(*widget);
    return texts;
}

// The window comes first, then every descendant widget, since findChildren searches recursively by
// default.
QList<const QWidget*> withchildren(const QWidget& window) {
    QList<const QWidget*> all{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) all << child;
    return all;
}

QStringList qstrings(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

// Two or more Greek letters in a row: a Greek word, not a symbol such as θ₁.
bool hasgreekword(const QString& text) {
    // Any two Greek-script characters in a row match: "ΑΠΟ" does, while "θ₁" does not, because the
    // subscript digit breaks the run after one letter.
    static const QRegularExpression word(QStringLiteral("\\p{Greek}{2,}"));
    return text.contains(word);
}

// One part of the program to check: name labels failures, widgets gives what to read with textsof,
// and more adds texts that no widget shows.
struct View {
    const char* name;
    std::function<QList<const QWidget*>(const Lesson&)> widgets;
    // Beyond the widgets: texts composed for other uses.
    std::function<QStringList(const Lesson&)> more;
};

// The tools among the controls, the picture with its menu and description,
// the FRESNEL window, the help window.
const std::vector<View>& views() {
    // Built once on first use; each lambda takes the Lesson when called, so the same list serves
    // every test's fresh Lesson.
    static const std::vector<View> all{
        {"controls",
         [](const Lesson& l) {
             QList<const QWidget*> mine;
             for (const char* name :
                  {"kathetos", "kathetoscaption", "taxytita", "taxytitacaption", "ylika",
                   "ylikacaption", "deiktes", "antistrofi", "showfresnel", "showfresnelcaption",
                   "huygens", "huygenscaption", "huygensnumbers", "enabima"}) {
                 mine << &l.get<QWidget>(name);
             }
             return mine;
         },
         [](const Lesson& l) { return qstrings(l.feature<projector::Feature>().lines()); }},
        {"picture", [](const Lesson& l) { return QList<const QWidget*>{l.canvas}; },
         [](const Lesson& l) { return l.labels(); }},
        {"fresnel", [](const Lesson& l) { return withchildren(l.fresnel()); },
         [](const Lesson& l) {
             // The graph's title as the graph object holds it, apart from the chart widget's
             // texts.
             return QStringList{QString::fromStdString(l.graph().graph().title)};
         }},
        {"help", [](const Lesson& l) { return withchildren(l.help()); },
         [](const Lesson&) { return QStringList(); }},
    };
    return all;
}

class English : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<Lesson>();
        // A lesson under way: a pair of media, the normal and angles, the
        // construction, a slower pace, the FRESNEL window on its energy graph,
        // the help open; at total reflection for the construction's words.
        run->program().stop();
        run->get<QScrollBar>("n1overn2").setValue(67);
        run->get<QScrollBar>("prosptosi").setValue(50);
        run->get<QCheckBox>("kathetos").setChecked(true);
        run->get<QCheckBox>("huygens").setChecked(true);
        run->get<QScrollBar>("taxytita").setValue(4);
        run->get<QCheckBox>("showfresnel").setChecked(true);
        // Clicking the radio button goes through the same path as a user choosing the energy
        // graph.
        run->fresnel().findChild<QRadioButton*>(QStringLiteral("energy"))->click();
        run->command("voitheia");
        // The lesson must start in Greek, so that speak(true) is a real change; a fatal failure
        // here keeps the test body from running.
        ASSERT_EQ(run->whole.choice->current(), "el");
    }
    // Destroys the whole program before the next test's SetUp builds another.
    void TearDown() override { run.reset(); }

    // As the language menu does.
    void speak(bool inenglish) const {
        run->whole.choice->choose(inenglish ? "en" : "el");
        // The application posts the change on to every window.
        QCoreApplication::sendPostedEvents();
        // Called twice, so that events posted while the first round is handled are also delivered
        // before any text is read.
        QCoreApplication::sendPostedEvents();
    }

    // As UTF-8, for a failure that can be read.
    std::vector<std::string> texts(const View& view) const {
        std::vector<std::string> all;
        // Widget texts first, then the view's extra texts; UTF-8 strings make gtest print Greek
        // readably on failure.
        for (const QString& text : textsof(view.widgets(*run)) + view.more(*run)) {
            all.push_back(text.toStdString());
        }
        return all;
    }

    // What the user had set, which a change of language leaves alone.
    std::vector<int> state() const {
        const platform::QtPanel& window = run->fresnel();
        // Nine numbers in a fixed order; the flags are cast to int so the whole state compares
        // with one EXPECT_EQ, and checkedId gives -1 if no graph button is checked.
        return {run->program().angle(),
                run->program().ratio(),
                run->get<QComboBox>("ylika").currentIndex(),
                run->get<QScrollBar>("taxytita").value(),
                int(run->feature<angles::Feature>().shown()),
                int(run->get<QCheckBox>("huygens").isChecked()),
                int(window.isVisible()),
                window.findChild<QButtonGroup*>()->checkedId(),
                int(run->help().isVisible())};
    }

    std::unique_ptr<Lesson> run;
};

TEST_F(English, TheHelpShowsTheEnglishGuideAloneAndTheWholeGuideAgainInGreek) {
    const auto& guide = *run->help().findChild<QTextBrowser*>(QStringLiteral("document"));
    const QString whole = guide.toPlainText();
    // In Greek the guide shows both parts, so both openings are present before any change.
    const QString greekstart = QStringLiteral("Το Wavebend ανοίγει δύο παράθυρα");
    const QString englishstart = QStringLiteral("Wavebend opens two windows");
    ASSERT_TRUE(whole.contains(greekstart));
    ASSERT_TRUE(whole.contains(englishstart));

    speak(true);
    const QString english = guide.toPlainText();
    // In English the guide starts with its own heading and language name and holds no Greek part.
    EXPECT_TRUE(english.startsWith(QStringLiteral("USER GUIDE\nEnglish\n")))
        << english.left(40).toStdString();
    EXPECT_TRUE(english.contains(englishstart));
    EXPECT_FALSE(english.contains(greekstart));

    speak(false);
    // Back in Greek the text must equal the first reading exactly, not just contain both parts.
    EXPECT_EQ(guide.toPlainText().toStdString(), whole.toStdString());
    // A language the guide has no part for reads the whole guide.
    EXPECT_EQ(help::guidein(help::guide(), "Deutsch", "HANDBUCH"), help::guide().whole);
}

TEST_F(English, EveryViewSpeaksEnglishAndComesBackToTheSameGreek) {
    // Greek readings are taken per view, in views() order, to compare with the readings after the
    // return to Greek.
    std::vector<std::vector<std::string>> greek;
    for (const View& view : views()) greek.push_back(texts(view));
    const std::vector<int> before = state();

    speak(true);
    for (const View& view : views()) {
        for (const std::string& text : texts(view)) {
            EXPECT_FALSE(hasgreekword(QString::fromStdString(text))) << view.name << ": " << text;
            // A number left out of a text composed with it.
            static const QRegularExpression unfilled(QStringLiteral("%\\d"));
            EXPECT_FALSE(QString::fromStdString(text).contains(unfilled))
                << view.name << ": " << text;
        }
    }
    // The change of language must leave every user setting as it was.
    EXPECT_EQ(state(), before);

    speak(false);
    for (std::size_t i = 0; i < views().size(); ++i) {
        EXPECT_EQ(texts(views().at(i)), greek.at(i)) << views().at(i).name;
    }
    EXPECT_EQ(state(), before);
}

// Opens the picture's save dialog, lets act on it once it is shown, and cancels it.
void withsavedialog(const Lesson& lesson, const std::function<void(QFileDialog&)>& act) {
    // seen keeps act to one call, since the timer goes on firing every 50 ms until reject closes
    // the dialog.
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || seen) return;
        seen = true;
        act(*dialog);
        dialog->reject();
    });
    poll.start(50);
    // The polling timer fires while the dialog is open; if the command returned without a file
    // dialog ever being active and visible, seen stays false and the expectation fails.
    lesson.command("apothikefsi");
    EXPECT_TRUE(seen);
}

TEST_F(English, TheSaveDialogKeepsTheChosenKindInTheOtherLanguage) {
    withsavedialog(*run, [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ");
        // The second kind is chosen in Greek; the English dialog must open with that same kind,
        // the one holding "*.jpg".
        dialog.selectNameFilter(dialog.nameFilters().at(1));
    });
    speak(true);
    withsavedialog(*run, [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "SAVE PICTURE");
        for (const QString& kind : dialog.nameFilters()) {
            EXPECT_FALSE(hasgreekword(kind)) << kind.toStdString();
        }
        EXPECT_EQ(dialog.selectedNameFilter().toStdString(),
                  dialog.nameFilters().at(1).toStdString());
        EXPECT_TRUE(dialog.selectedNameFilter().contains(QStringLiteral("*.jpg")));
    });
}

TEST_F(English, FailuresAreToldInEnglish) {
    speak(true);
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The subfolder "nowhere" does not exist in the fresh temporary folder, so every write to this
    // path fails.
    QString nowhere = folder.filePath(QStringLiteral("nowhere/picture.png"));
    QStringList told;
    run->rixo->setcomplaint([&](const QString& message) { told << message; });
    // The chooser returns the failing path instead of opening a dialog, and each complaint is
    // collected instead of shown.
    run->rixo->setchooser([&](const QString&) { return nowhere; });
    run->rixo->savepicture();
    ASSERT_FALSE(run->graph().save(nowhere, platform::GraphPicture::svg));
    const auto* box = run->fresnel().findChild<QMessageBox*>(QStringLiteral("savefailed"));
    ASSERT_NE(box, nullptr);
    told << box->text();
    // The reasons, whichever fits.
    const QImage image(4, 4, QImage::Format_RGB32);
    const platform::Drawing drawing{QSizeF(4, 4), [](QPainter&) {}};
    // Three failures of different kinds: a writer that reports failure, a write to a folder's own
    // path, and a picture of kind .gif; each must give a reason.
    const std::optional<QString> reasons[] = {
        platform::writewhole(folder.filePath(QStringLiteral("graph.svg")),
                             [](QIODevice&) { return false; }),
        platform::writewhole(folder.path(), [](QIODevice&) { return true; }),
        platform::savepicture(folder.filePath(QStringLiteral("picture.gif")), image, drawing),
    };
    for (const auto& reason : reasons) {
        ASSERT_TRUE(reason.has_value());
        told << *reason;
    }
    // Five messages: one complaint from the picture, the graph's message box and the three
    // reasons.
    ASSERT_EQ(told.size(), 5);
    for (const QString& message : told) {
        EXPECT_FALSE(hasgreekword(message)) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("%1"))) << message.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The application object must exist before any test makes a widget.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
