#pragma once

// Food databases of a given size for the benchmarks: the foods of the Swiss table
// ($TAFELRAT_SCHWEIZ_CSV) repeated under unique names, or, without the table, synthetic foods of
// the same shape (names with umlauts and commas, fractional values, all four marks).

#include "Datenmodul.h"

#include <QMap>
#include <QString>

namespace Testbestand {

struct Bestand {
    Lebensmittelverzeichnis daten;
    QMap<QString, QString> englisch; // English name by key
};

// Built once per size and kept.
const Bestand& bestand(int anzahl);

// Where the foods come from, for the benchmark's context.
QString herkunft();

// Installs the database of that size with its English names in the data folder under
// $XDG_DATA_HOME, as the importer does.
void einrichten(int anzahl);

// The Swiss table's text, empty without it.
const QByteArray& schweizerTabelle();

} // namespace Testbestand
