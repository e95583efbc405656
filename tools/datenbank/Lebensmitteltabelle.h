#pragma once

#include "Datenmodul.h"

#include <QList>
#include <QMap>
#include <QString>

// The food table under data/: tab-separated text, one food a row, a header row naming the
// columns (with units), '#' starting a comment line. Reading checks every row; the columns, the
// units and the checks are described in docs/lebensmitteldaten.md.
namespace Lebensmitteltabelle {

// Where a check failed: 1-based line of the file and column of the row (0 for the row as a whole).
struct Fehler {
    int zeile = 0;
    int spalte = 0;
    QString text;
};

struct Inhalt {
    Lebensmittelverzeichnis daten;
    // English name by food key.
    QMap<QString, QString> englisch;
    QList<Fehler> fehler;
};

// Reads the table from its bytes (UTF-8). On any failure the list of errors is not empty and the
// foods read so far must not be used.
Inhalt lesen(const QByteArray& text);

// The table with the four mark columns of every row set to what the rules give, except the marks
// the row sets by hand. Lines that are no food rows stay as they are. Checks everything but the
// marks themselves; the text is only valid when fehler stays empty.
QByteArray kennzeichenEingetragen(const QByteArray& text, QList<Fehler>& fehler);

// Energy from the energy-giving constituents (g): 4 protein, 4 carbohydrate, 9 fat, 7 alcohol,
// 2 fibre kcal per gram.
float berechneteEnergie(float protein, float fett, float kh, float alkohol, float bs);

// How far the stated energy may lie from the calculated one: max(10 kcal, 10 % of the stated).
float energieToleranz(float kal);

} // namespace Lebensmitteltabelle
