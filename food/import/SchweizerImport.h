#pragma once

// The importer for the Swiss Food Composition Database (generic foods), as exported to CSV:
// German names become the food keys, English names their translations. docs/import.md describes
// the columns, the conversions and the attribution the publisher asks for.

#include "Datenmodul.h"
#include "Importfehler.h"

#include <QMap>
#include <QString>

class QIODevice;

namespace SchweizerImport {

// What an import found, besides the foods.
struct Bericht {
    qsizetype anzahl = 0;
    // Empty value cells of the components read, taken as 0: in all, and by column header.
    int fehlendeWerte = 0;
    QMap<QString, int> fehlendNachSpalte;
    // Foods given per 100 ml, converted to per 100 g by their specific gravity.
    int proMilliliter = 0;
    // Keys that had to be made unique: a German name that occurs again gets " (ID <id>)".
    QStringList umbenannt;
};

struct Ergebnis : Bericht {
    Lebensmittelverzeichnis daten;
    // English name by food key; foods without one are left out.
    QMap<QString, QString> englisch;
};

// Reads the whole file. Throws Importfehler with line and column on anything that is not a
// complete, well-formed export. From a device the file is read a piece at a time, whatever its
// size: only the foods are held, never the whole text.
Ergebnis lesen(QByteArrayView text);
Ergebnis lesen(QIODevice& device);

// Reads the file at pfad and installs its foods in the data folder in place of the database used
// so far. Throws Importfehler, whose message does not repeat pfad; the data folder is then as
// before.
Ergebnis dateiEinrichten(const QString& pfad);
// The same, holding the foods compactly from row to file instead of as a dictionary: for files
// of any size, a million foods in a few hundred MB.
Bericht einrichten(const QString& pfad);

} // namespace SchweizerImport
