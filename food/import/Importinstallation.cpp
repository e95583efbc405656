#include "Importinstallation.h"

#include "Datenordner.h"
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace Importinstallation {
namespace {

const QString neuEndung = QStringLiteral(".neu");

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

std::optional<QString> schreiben(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return QStringLiteral("%1: %2").arg(pfad, grund);
    }
    if (!datei.commit())
        return QStringLiteral("%1: %2").arg(pfad, datei.errorString());
    return std::nullopt;
}

// Replaces ziel by quelle in one step, as rename(2) does; QFile::rename refuses an existing target.
std::optional<QString> ersetzen(const QString& quelle, const QString& ziel) {
    std::error_code fehler;
    std::filesystem::rename(QFile::encodeName(quelle).toStdString(),
                            QFile::encodeName(ziel).toStdString(), fehler);
    if (fehler)
        return QStringLiteral("%1: %2").arg(ziel, QString::fromLocal8Bit(fehler.message()));
    return std::nullopt;
}

// What a file held before, to put back when a later step fails.
struct Vorher {
    bool vorhanden = false;
    QByteArray inhalt;
};

std::optional<QString> merken(const QString& pfad, Vorher& vorher) {
    if (!QFileInfo::exists(pfad))
        return std::nullopt;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(pfad, datei.errorString());
    vorher = {true, datei.readAll()};
    return std::nullopt;
}

std::optional<QString> wiederherstellen(const QString& pfad, const Vorher& vorher) {
    if (vorher.vorhanden)
        return schreiben(pfad, vorher.inhalt);
    if (QFile::exists(pfad) && !QFile::remove(pfad))
        return pfad;
    return std::nullopt;
}

QString fehlschlag(const QString& grund) {
    return lokalisiert(QStringLiteral("Die importierte Datenbank lässt sich nicht einrichten: %1"))
        .arg(grund);
}

} // namespace

std::optional<QString> einrichten(const Lebensmittelverzeichnis& daten,
                                  const QMap<QString, QString>& englisch) {
    const QString datenbank = Datenordner::importierteDatenbank();
    const QString namen = Datenordner::importierteNamen();
    const QString neueDatenbank = datenbank + neuEndung;
    const QString neueNamen = namen + neuEndung;
    if (!QDir().mkpath(Datenordner::ordner()))
        return fehlschlag(lokalisiert(QStringLiteral("Der Ordner %1 lässt sich nicht anlegen"))
                              .arg(Datenordner::ordner()));
    auto aufraeumen = [&] {
        QFile::remove(neueDatenbank);
        QFile::remove(neueNamen);
    };

    // Both files complete beside the old ones first; then the names, then the database, which
    // is what the program looks for, so it comes last.
    Vorher alteNamen;
    std::optional<QString> grund = merken(namen, alteNamen);
    if (!grund) {
        if (auto g = Lebensmittelspeicher::speichern(daten, neueDatenbank))
            grund = QStringLiteral("%1: %2").arg(neueDatenbank, *g);
    }
    if (!grund)
        grund = schreiben(neueNamen, namensdatei(daten, englisch));
    if (!grund)
        grund = ersetzen(neueNamen, namen);
    if (grund) {
        aufraeumen();
        return fehlschlag(*grund);
    }
    if (auto g = ersetzen(neueDatenbank, datenbank)) {
        aufraeumen();
        QString text = fehlschlag(*g);
        if (const auto w = wiederherstellen(namen, alteNamen))
            text += u'\n' + lokalisiert(QStringLiteral("Die vorige Namensdatei lässt sich nicht "
                                                       "wiederherstellen: %1"))
                                .arg(*w);
        return text;
    }
    return std::nullopt;
}

std::optional<QString> zurueckZurEingebauten() {
    // The database first: without it the names are never read, so the program is back to the
    // built-in database even if removing the names fails.
    for (const QString& pfad :
         {Datenordner::importierteDatenbank(), Datenordner::importierteNamen()}) {
        QFile datei(pfad);
        if (datei.exists() && !datei.remove())
            return lokalisiert(QStringLiteral("%1 lässt sich nicht entfernen: %2"))
                .arg(pfad, datei.errorString());
    }
    return std::nullopt;
}

bool eingerichtet() {
    return QFileInfo::exists(Datenordner::importierteDatenbank());
}

} // namespace Importinstallation
