/*
 * Installs an imported food database together with its English names, or removes it again. Both
 * public einrichten overloads only supply two callbacks, one writing the database and one giving
 * the names text; the inner function runs them in a new folder and swaps that in as its last step.
 * The lock object is passed on to the clean-up, the swap and the removal, so it has to be obtained
 * first.
 */
#include "Importinstallation.h"

#include "AtomicSave.h"
#include "Datenordner.h"
#include "Importablage.h"
#include "Importbestand.h"
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <functional>

namespace Importinstallation {
namespace {

QString fehlschlag(const QString& grund) {
    return QCoreApplication::translate("Tafelrat",
                                       "Die importierte Datenbank lässt sich nicht einrichten: %1")
        .arg(grund);
}

} // namespace

// Goes through the foods, not the names, so an English name whose key is no food is left out.
QByteArray namensdatei(const Lebensmittelverzeichnis& daten,
                       const QMap<QString, QString>& englisch) {
    QByteArray text;
    for (auto it = daten.cbegin(); it != daten.cend(); ++it) {
        // A key without an entry gives an empty string, so a missing and an empty name are treated
        // alike.
        const QString name = englisch.value(it.key());
        if (!name.isEmpty())
            text += (it.key() + u'\t' + name + u'\n').toUtf8();
    }
    return text;
}

namespace {

// The food file's bytes, written to the path given, or why not.
using Datenbankschreiber = std::function<std::optional<QString>(const QString& pfad)>;

std::optional<QString> einrichten(const Datenbankschreiber& datenbankSchreiben,
                                  const std::function<QByteArray()>& namenstext) {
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
    // The file names come from the installed paths, so that both files are found there after the
    // swap. The parts are joined as they are: neu has to end in a separator.
    const QString datenbank = neu + QFileInfo(Importablage::datenbank()).fileName();
    const QString namen = neu + QFileInfo(Importablage::namen()).fileName();
    // Holds the first failure; each further step runs only while it is empty, so nothing is
    // swapped in after a failed write.
    std::optional<QString> grund;
    if (!QDir().mkpath(neu))
        grund = QCoreApplication::translate("Tafelrat", "Der Ordner %1 lässt sich nicht anlegen")
                    .arg(neu);
    if (!grund) {
        if (auto g = datenbankSchreiben(datenbank))
            grund = QStringLiteral("%1: %2").arg(datenbank, *g);
    }
    if (!grund) {
        if (auto g = AtomicSave::write(namen, namenstext()))
            grund = QStringLiteral("%1: %2").arg(namen, *g);
    }
    if (!grund)
        grund = Importablage::einsetzen(sperre);
    // Reached by a failed swap too: the new folder goes, whatever it holds by then.
    if (grund) {
        QDir(neu).removeRecursively();
        return fehlschlag(*grund);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> einrichten(const Lebensmittelverzeichnis& daten,
                                  const QMap<QString, QString>& englisch) {
    // Capturing by reference is enough, since the inner function calls both before it returns.
    return einrichten(
        [&daten](const QString& pfad) { return Lebensmittelspeicher::speichern(daten, pfad); },
        [&] { return namensdatei(daten, englisch); });
}

std::optional<QString> einrichten(const Importbestand& bestand) {
    return einrichten(
        [&bestand](const QString& pfad) -> std::optional<QString> {
            // The size is known only once the whole archive is built in memory. In the message the
            // division rounds down and 1 is added: with a limit of 64 MB, a file one byte larger
            // is reported as 65 MB, not 64.
            const QByteArray bytes = bestand.archiv();
            // What the loader refuses is not installed, as Lebensmittelspeicher::speichern
            // refuses it.
            if (bytes.size() > Lebensmittelspeicher::groessteDatei)
                return QCoreApplication::translate("Tafelrat",
                                                   "Die Datei wäre %1 MB groß; Tafelrat liest "
                                                   "Dateien bis %2 MB")
                    .arg(bytes.size() / (1024 * 1024) + 1)
                    .arg(Lebensmittelspeicher::groessteDatei / (1024 * 1024));
            return AtomicSave::write(pfad, bytes);
        },
        [&bestand] { return bestand.namensdatei(); });
}

std::optional<QString> zurueckZurEingebauten() {
    // Without the data folder there is nothing to remove, which counts as success and needs no
    // lock.
    if (!QFileInfo::exists(Datenordner::ordner()))
        return std::nullopt;
    const Importablage::Sperre sperre(10000);
    if (!sperre)
        return QCoreApplication::translate("Tafelrat", "%1 lässt sich nicht entfernen: %2")
            .arg(Importablage::ordner().chopped(1), sperre.grund());
    Importablage::aufraeumen(sperre);
    return Importablage::entfernen(sperre);
}

// Looks for the database file alone, without the lock and without checking the names file.
bool eingerichtet() {
    return QFileInfo::exists(Importablage::datenbank());
}

} // namespace Importinstallation
