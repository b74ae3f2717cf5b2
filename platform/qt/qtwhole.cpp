#include "platform/qt/qtwhole.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Passes the writer's bytes on to the file and keeps count. Writers such as
// the SVG one ignore a short write, and a file device forgets a failed flush
// at its next write: only the count shows that the file came out short.
class Counted final : public QIODevice {
public:
    explicit Counted(QSaveFile& file) : file(file) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    qint64 given = 0;
    bool shortwrite = false;

protected:
    qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 written = file.write(data, size);
        shortwrite = shortwrite || written != size;
        given += size;
        return written;
    }

private:
    QSaveFile& file;
};

// Why a file of size bytes could not be written, as a teacher would want to
// hear it; the system's own words only when nothing plainer fits.
QString reason(const QString& path, const QSaveFile& file, qint64 size) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) {
        return QCoreApplication::translate("toolkit", "ο φάκελος %1 δεν υπάρχει")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    }
    if (info.isDir())
        return QCoreApplication::translate("toolkit", "υπάρχει ήδη φάκελος με αυτό το όνομα");
    if (!folder.isWritable() || (info.exists() && !info.isWritable())) {
        return QCoreApplication::translate("toolkit", "δεν επιτρέπεται η εγγραφή εκεί");
    }
    if (file.errorString() == QString::fromLocal8Bit(std::strerror(ENOSPC)) ||
        QStorageInfo(folder.absoluteFilePath()).bytesAvailable() < size) {
        return QCoreApplication::translate("toolkit",
                                           "δεν υπάρχει αρκετός ελεύθερος χώρος στο δίσκο");
    }
    return QCoreApplication::translate("toolkit", "σφάλμα κατά την εγγραφή (%1)")
        .arg(file.errorString());
}

}  // namespace

std::optional<QString> writewhole(const QString& path, const Writer& write) {
    QSaveFile file(path);
    return writewhole(file, write);
}

std::optional<QString> writewhole(QSaveFile& file, const Writer& write) {
    const QString path = file.fileName();
    if (!file.open(QIODevice::WriteOnly)) return reason(path, file, 0);
    Counted counted(file);
    const bool made = write(counted);
    // Left uncommitted, the file is discarded with the old one untouched.
    if (!made && !counted.shortwrite && file.error() == QFileDevice::NoError) {
        return QCoreApplication::translate("toolkit",
                                           "το περιεχόμενο του αρχείου δεν μπόρεσε να φτιαχτεί");
    }
    // commit() would not notice the last buffered bytes failing: flushed
    // here, and the file's size on disk checked against every byte given.
    if (!made || counted.shortwrite || !file.flush() || file.error() != QFileDevice::NoError ||
        file.size() != counted.given) {
        return reason(path, file, counted.given);
    }
    // Fails too for any write error the file device did remember.
    if (!file.commit()) return reason(path, file, counted.given);
    return std::nullopt;
}

bool writeimage(QIODevice& file, const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality)) return false;
    return file.write(bytes) == bytes.size();
}

}  // namespace platform
