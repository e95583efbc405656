/*
 * Remembers which built-in database is preferred as a short string in QSettings. waehlen writes
 * that string and has Einstellungen::sichern put it on the disk, gewaehlt reads it back, and
 * ressource turns the choice into resource paths.
 */
#include "Datenbankwahl.h"

#include "Einstellungen.h"
#include "Lebensmittelspeicher.h"

#include <QSettings>

namespace Datenbankwahl {
namespace {

const QString schluessel = QStringLiteral("Datenbank/Eingebaut");
const QString schweiz = QStringLiteral("schweiz");
const QString tafeltabelle = QStringLiteral("tafelrat");

// A new object for each call. sichern marks a told failure on the object itself, so each waehlen
// can report its own.
QSettings einstellungen() {
    return QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
}

} // namespace

Ressource ressource(Eingebaut welche) {
    if (welche == Eingebaut::Schweiz)
        return {QStringLiteral(":/Schweiz.daten"), QStringLiteral(":/Schweiz.namen.tsv")};
    return {Lebensmittelspeicher::datenbankRessource, QString()};
}

Eingebaut gewaehlt() {
    // Anything but the Swiss database's name, a hand-edited value too, is the program's own.
    return einstellungen().value(schluessel).toString() == schweiz ? Eingebaut::Schweiz
                                                                   : Eingebaut::Tafeltabelle;
}

std::optional<QString> waehlen(Eingebaut welche) {
    QSettings s = einstellungen();
    s.setValue(schluessel, welche == Eingebaut::Schweiz ? schweiz : tafeltabelle);
    return Einstellungen::sichern(s);
}

} // namespace Datenbankwahl
