#include "AtomicSave.h"

#include "Lokalisierung.h"

#include <QSaveFile>

#include <cerrno>

namespace AtomicSave {
namespace {

Writer& writer() {
    static Writer w;
    return w;
}

QString noSpaceLeft() {
    return lokalisiert(QStringLiteral("Kein Speicherplatz mehr"));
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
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
    errno = 0;
    if (!file.commit())
        return reason(file, errno);
    return std::nullopt;
}

void setWriterForTesting(Writer w) {
    writer() = std::move(w);
}

} // namespace AtomicSave
