// Read-outs in the decimal mark of the locale the test runs in (LC_ALL),
// which CTest sets together with the mark expected of it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <memory>

#include "app/program.h"
#include "language/qt/dialogs.h"
#include "platform/qt/qttoolkit.h"

namespace {

TEST(Locale, ReadOutsUseTheUsersDecimalMark) {
    const QString mark = qEnvironmentVariable("EXPECTED_DECIMAL_MARK");
    ASSERT_FALSE(mark.isEmpty());
    platform::QtToolkit toolkit(QSize(1024, 768));
    EXPECT_EQ(QString::fromStdString(toolkit.decimalmark()), mark);
    app::Program program(toolkit);
    program.Main();
    QLabel* label1 = nullptr;
    for (auto* top : QApplication::topLevelWidgets()) {
        if (auto* found = top->findChild<QLabel*>("Label1")) {
            label1 = found;
        }
    }
    ASSERT_NE(label1, nullptr);
    EXPECT_EQ(label1->text(), "Reflected % = 24" + mark + "04");
}

// The two buttons of Qt's own save dialog, in order, with the dialog's words
// for the language installed.
QString savebuttons(const QString& language) {
    const std::unique_ptr<QTranslator> words = language::dialogwords(language);
    if (words) QCoreApplication::installTranslator(words.get());
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QStringList shown;
    if (box != nullptr) {
        for (QAbstractButton* button : box->buttons()) shown << button->text();
    }
    shown.sort();
    if (words) QCoreApplication::removeTranslator(words.get());
    return shown.join('/');
}

QString sorted(const QString& buttons) {
    QStringList list = buttons.split('/');
    list.sort();
    return list.join('/');
}

// In the program's own language Qt's dialogs speak the user's.
TEST(Locale, QtDialogsUseTheUsersLanguage) {
    const QString expected = qEnvironmentVariable("EXPECTED_BUTTONS");
    ASSERT_EQ(expected.split('/').size(), 2);
    EXPECT_EQ(savebuttons("el").toStdString(), sorted(expected).toStdString());
}

// In English they speak English, whatever the locale.
TEST(Locale, QtDialogsSpeakTheChosenLanguage) {
    EXPECT_EQ(savebuttons("en").toStdString(), sorted("&Save/Cancel").toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
