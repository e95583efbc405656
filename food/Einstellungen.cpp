#include "Einstellungen.h"

#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Einstellungen {
namespace {

const char* const gemeldet = "tafelratFehlerGemeldet";

// QSettings gives no reason; the folder tells the usual ones apart.
QString grund(const QString& datei) {
    const QFileInfo ordner(QFileInfo(datei).path());
    if (!ordner.isDir() || !ordner.isWritable())
        return QCoreApplication::translate("Tafelrat", "Der Ordner %1 ist nicht beschreibbar")
            .arg(ordner.filePath());
    if (QStorageInfo(ordner.filePath()).bytesAvailable() < 64 * 1024)
        return QCoreApplication::translate("Tafelrat", "Kein Speicherplatz mehr");
    return QCoreApplication::translate("Tafelrat", "Die Datei lässt sich nicht schreiben");
}

// Puts what the system holds of a file or folder onto the disk; errno of a failure, or 0. A file
// that is not there (nothing was ever set) needs nothing.
int aufDiePlatte(const QString& pfad, int art) {
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | art);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    const int fehler = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return fehler;
}

} // namespace

std::optional<QString> sichern(QSettings& einstellungen) {
    einstellungen.sync();
    QString warum;
    const QString datei = einstellungen.fileName();
    if (einstellungen.status() != QSettings::NoError) {
        warum = grund(datei);
    } else {
        // QSettings replaces the file by a rename but leaves the bytes in the system's cache:
        // the file and the folder that names it go to the disk, as every other store's do.
        int fehler = aufDiePlatte(datei, 0);
        if (fehler == 0)
            fehler = aufDiePlatte(QFileInfo(datei).path(), O_DIRECTORY);
        if (fehler == 0)
            return std::nullopt;
        warum = QString::fromLocal8Bit(std::strerror(fehler));
    }
    // Once a failure was told, later ones are not.
    if (einstellungen.property(gemeldet).toBool())
        return std::nullopt;
    einstellungen.setProperty(gemeldet, true);
    return QStringLiteral("%1: %2").arg(datei, warum);
}

QString datei() {
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")).fileName();
}

} // namespace Einstellungen
