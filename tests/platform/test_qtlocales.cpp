// The core's locale table against Qt's own locale data, which the desktop
// front end takes its decimal mark from.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <set>
#include <string>

#include "platform/format.h"

namespace {

TEST(Locales, MarksAreQts) {
    std::set<std::string> seen;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString name = locale.name();
        if (!seen.insert(name.toStdString()).second) {
            continue;
        }
        // A name that Qt resolves to another locale's is not known as written.
        const QLocale again(name);
        const auto mark = platform::decimalmarkof(name.toStdString());
        if (again.name() == name) {
            ASSERT_TRUE(mark.has_value()) << name.toStdString();
            EXPECT_EQ(*mark, again.decimalPoint().toStdString()) << name.toStdString();
        } else {
            EXPECT_FALSE(mark.has_value()) << name.toStdString();
        }
    }
    EXPECT_GT(seen.size(), 500U);
}

TEST(Locales, NamesNotWrittenAsQtWritesThemAreRefused) {
    for (const char* name : {"", "el", "EL_GR", "el-GR", "el_GR.UTF-8", "C.UTF-8", "POSIX", "xx_YY",
                             "el_GR de_DE", " el_GR", "sr_Latn_RS"}) {
        EXPECT_EQ(QLocale(QString::fromUtf8(name)).name() == QString::fromUtf8(name),
                  platform::decimalmarkof(name).has_value())
            << '"' << name << '"';
    }
}

}  // namespace
