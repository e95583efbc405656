#include "Einstellungen.h"

#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>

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

} // namespace

std::optional<QString> sichern(QSettings& einstellungen) {
    einstellungen.sync();
    // The status keeps the first error: once it was told, later failures are not.
    if (einstellungen.status() == QSettings::NoError || einstellungen.property(gemeldet).toBool())
        return std::nullopt;
    einstellungen.setProperty(gemeldet, true);
    return QStringLiteral("%1: %2").arg(einstellungen.fileName(), grund(einstellungen.fileName()));
}

QString datei() {
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")).fileName();
}

} // namespace Einstellungen
