// A file written whole or not at all, through save files that fail as a disk
// can, one way each: each of writewhole's checks must catch its own.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/qt/qtwhole.h"

namespace {

enum class Fault {
    none,
    // Writes every byte but says it wrote one fewer, as a short write does.
    saysshort,
    // Writes half of what it is given and says it wrote all: a failure the
    // device does not tell, such as a failed flush it has forgotten.
    dropshalf,
};

class Faulty final : public QSaveFile {
public:
    Faulty(const QString& name, Fault fault) : QSaveFile(name), fault(fault) {}

protected:
    qint64 writeData(const char* data, qint64 size) override {
        switch (fault) {
            case Fault::none:
                break;
            case Fault::saysshort: {
                const qint64 written = QSaveFile::writeData(data, size);
                return written > 0 ? written - 1 : written;
            }
            case Fault::dropshalf:
                return QSaveFile::writeData(data, size / 2) < 0 ? -1 : size;
        }
        return QSaveFile::writeData(data, size);
    }

private:
    Fault fault;
};

const QByteArray old = QByteArray("last week's file ").repeated(100);
const QByteArray fresh = QByteArray("this week's file ").repeated(300);

class Whole : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        putold();
    }
    void putold() const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QByteArray contents() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Everything in the folder, hidden files too.
    QStringList entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    std::optional<QString> write(Fault fault, bool made) {
        Faulty file(path, fault);
        return platform::writewhole(file, [made](QIODevice& device) {
            // In pieces, as the image and SVG writers give it, none checked.
            for (qsizetype at = 0; at < fresh.size(); at += 1000) device.write(fresh.mid(at, 1000));
            return made;
        });
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("lesson.svg"));
};

TEST_F(Whole, KeepsTheOldFileUnlessEveryByteArrived) {
    const auto nothingmade = platform::writewhole(path, [](QIODevice&) { return false; });
    ASSERT_TRUE(nothingmade.has_value());
    struct Case {
        Fault fault;
        bool made;  // what the writer says
        bool written;
        bool toldnothingmade;  // rather than the disk's reason
    };
    const Case cases[] = {
        {Fault::none, false, false, true},
        // The writer says it made the file, though the device wrote short.
        {Fault::saysshort, true, false, false},
        {Fault::dropshalf, true, false, false},
        // A writer that gave up over a short write hears about the disk.
        {Fault::saysshort, false, false, false},
        {Fault::none, true, true, false},
    };
    for (const Case& c : cases) {
        putold();
        const std::string which =
            std::to_string(static_cast<int>(c.fault)) + (c.made ? " made" : " not made");
        const auto failure = write(c.fault, c.made);
        EXPECT_EQ(!failure.has_value(), c.written) << which;
        EXPECT_TRUE(contents() == (c.written ? fresh : old)) << which;
        if (failure) {
            EXPECT_EQ(*failure == *nothingmade, c.toldnothingmade) << which;
        }
        EXPECT_EQ(entries(), QStringList({"lesson.svg"})) << which;
    }
}

// A rename that fails at the very end: a folder took the name meanwhile.
TEST_F(Whole, AFailedCommitIsAFailure) {
    ASSERT_TRUE(QFile::remove(path));
    const auto failure = platform::writewhole(path, [&](QIODevice& device) {
        return device.write(fresh) == fresh.size() && QDir(path).mkpath(QStringLiteral("inside"));
    });
    EXPECT_TRUE(failure.has_value());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(entries(), QStringList({"lesson.svg"}));
}

}  // namespace
