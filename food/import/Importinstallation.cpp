#include "Importinstallation.h"

#include "AtomicSave.h"
#include "Datenordner.h"
#include "Importablage.h"
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Importinstallation {
namespace {

QString fehlschlag(const QString& grund) {
    return QCoreApplication::translate("Tafelrat",
                                       "Die importierte Datenbank lässt sich nicht einrichten: %1")
        .arg(grund);
}

} // namespace

QByteArray namensdatei(const Lebensmittelverzeichnis& daten,
                       const QMap<QString, QString>& englisch) {
    QByteArray text;
    for (auto it = daten.cbegin(); it != daten.cend(); ++it) {
        const QString name = englisch.value(it.key());
        if (!name.isEmpty())
            text += (it.key() + u'\t' + name + u'\n').toUtf8();
    }
    return text;
}

std::optional<QString> einrichten(const Lebensmittelverzeichnis& daten,
                                  const QMap<QString, QString>& englisch) {
    if (!QDir().mkpath(Datenordner::ordner()))
        return fehlschlag(
            QCoreApplication::translate("Tafelrat", "Der Ordner %1 lässt sich nicht anlegen")
                .arg(Datenordner::ordner()));
    const Importablage::Sperre sperre(10000);
    if (!sperre)
        return fehlschlag(sperre.grund());
    Importablage::aufraeumen(sperre);

    // Both files complete in a folder of their own, which then takes the old one's place.
    const QString neu = Importablage::neu();
    const QString datenbank = neu + QFileInfo(Importablage::datenbank()).fileName();
    const QString namen = neu + QFileInfo(Importablage::namen()).fileName();
    std::optional<QString> grund;
    if (!QDir().mkpath(neu))
        grund = QCoreApplication::translate("Tafelrat", "Der Ordner %1 lässt sich nicht anlegen")
                    .arg(neu);
    if (!grund) {
        if (auto g = Lebensmittelspeicher::speichern(daten, datenbank))
            grund = QStringLiteral("%1: %2").arg(datenbank, *g);
    }
    if (!grund) {
        if (auto g = AtomicSave::write(namen, namensdatei(daten, englisch)))
            grund = QStringLiteral("%1: %2").arg(namen, *g);
    }
    if (!grund)
        grund = Importablage::einsetzen(sperre);
    if (grund) {
        QDir(neu).removeRecursively();
        return fehlschlag(*grund);
    }
    return std::nullopt;
}

std::optional<QString> zurueckZurEingebauten() {
    if (!QFileInfo::exists(Datenordner::ordner()))
        return std::nullopt;
    const Importablage::Sperre sperre(10000);
    if (!sperre)
        return QCoreApplication::translate("Tafelrat", "%1 lässt sich nicht entfernen: %2")
            .arg(Importablage::ordner().chopped(1), sperre.grund());
    Importablage::aufraeumen(sperre);
    return Importablage::entfernen(sperre);
}

bool eingerichtet() {
    return QFileInfo::exists(Importablage::datenbank());
}

} // namespace Importinstallation
