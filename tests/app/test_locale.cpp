// Read-outs in the decimal mark of the locale the test runs in (LC_ALL),
// which CTest sets together with the mark expected of it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "app/program.h"
#include "classroom/language.h"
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

// Qt's own save dialog speaks the user's language too: its two buttons.
TEST(Locale, QtDialogsUseTheUsersLanguage) {
    const QStringList expected = qEnvironmentVariable("EXPECTED_BUTTONS").split('/');
    ASSERT_EQ(expected.size(), 2);
    classroom::speakuserslanguage(*QCoreApplication::instance());
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    QStringList shown;
    for (QAbstractButton* button : box->buttons()) shown << button->text();
    shown.sort();
    QStringList want = expected;
    want.sort();
    EXPECT_EQ(shown.join('/').toStdString(), want.join('/').toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
