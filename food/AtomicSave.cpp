#include "AtomicSave.h"

#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace AtomicSave {
namespace {

Writer& writer() {
    static Writer w;
    return w;
}

Syncer& syncer() {
    static Syncer s;
    return s;
}

QString noSpaceLeft() {
    return QCoreApplication::translate("Tafelrat", "Kein Speicherplatz mehr");
}

// The file's own message, unless the system said the disk is full: Qt reports that as an
// "Unknown error" when part of the bytes got written.
QString reason(const QSaveFile& file, int error) {
    if (error == ENOSPC || error == EDQUOT)
        return noSpaceLeft();
    return file.errorString();
}

} // namespace

std::optional<QString> write(const QString& path, QByteArrayView bytes) {
    return write(path, std::span<const QByteArrayView>(&bytes, 1));
}

std::optional<QString> write(const QString& path, std::span<const QByteArrayView> teile) {
    // Unbuffered, so that every failure shows at the write: a buffered QSaveFile that cannot
    // write its buffer at commit on a full disk empties the file and reports success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (const QByteArrayView bytes : teile) {
        errno = 0;
        const qint64 written =
            writer() ? writer()(file, bytes) : file.write(bytes.data(), bytes.size());
        const int error = errno;
        if (written != bytes.size()) {
            // A write that comes up short without an error is a full disk.
            const QString why = written >= 0 ? noSpaceLeft() : reason(file, error);
            file.cancelWriting();
            return why;
        }
    }
    // Some file systems find out that the disk is full only when the bytes go to it. The file
    // itself knows nothing of a failed sync, so the system's reason is told.
    errno = 0;
    if ((syncer() ? syncer()(file.handle()) : ::fsync(file.handle())) != 0) {
        const int syncError = errno;
        const QString why = syncError == ENOSPC || syncError == EDQUOT
                                ? noSpaceLeft()
                                : QString::fromLocal8Bit(std::strerror(syncError));
        file.cancelWriting();
        return why;
    }
    errno = 0;
    if (!file.commit())
        return reason(file, errno);
    return std::nullopt;
}

void setWriterForTesting(Writer w) {
    writer() = std::move(w);
}

void setSyncerForTesting(Syncer s) {
    syncer() = std::move(s);
}

} // namespace AtomicSave
