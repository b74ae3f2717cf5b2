#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {

// A 64 KiB disk of its own (tmpfs), to fill up before a save. Mounting needs
// root: root() tells whether to try.
class FullDisk {
public:
    static bool root() { return geteuid() == 0; }

    FullDisk() {
        mounted = folder.isValid() && ::mount("tmpfs", QFile::encodeName(folder.path()).constData(),
                                              "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        if (mounted) ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool ready() const { return mounted; }
    QString path(const QString& name) const { return folder.filePath(name); }

    // Takes all the free space but left bytes (whole pages) with a file named "fill".
    bool fill(qint64 left) const {
        QFile filler(path(QStringLiteral("fill")));
        const qint64 size = free() - left;
        return size >= 0 && filler.open(QIODevice::WriteOnly) &&
               filler.write(QByteArray(size, 'x')) == size && filler.flush();
    }
    qint64 free() const {
        struct statvfs disk {};
        if (::statvfs(QFile::encodeName(folder.path()).constData(), &disk) != 0) return -1;
        return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
    }
    // Everything in it, hidden files too.
    QStringList entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

private:
    QTemporaryDir folder;
    bool mounted = false;
};

}  // namespace testing_support
