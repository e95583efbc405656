#pragma once

#include "Einheiten.h"

#include <QStringList>

#include <array>

// Where the Swiss table keeps what we read. The header repeats "unit", "matrix unit", "value type"
// and "source" after every component, so a component's cells are found by position after its
// value column, which carries the component's name.
namespace Schweizerspalten {

// The components we read: the seventeen values of our record, what the mark rules need, and the
// two parts of vitamin A from which our value is computed (SchweizerImport::vitaminA).
enum Bestandteil {
    Energie,
    Protein,
    Fett,
    Kohlenhydrate,
    Ballaststoffe,
    Cholesterin,
    Natrium,
    Kalium,
    Calcium,
    Phosphor,
    Magnesium,
    Eisen,
    VitaminA,
    VitaminB1,
    VitaminB2,
    VitaminB6,
    VitaminC,
    Alkohol,
    Zucker,
    GesaettigteFettsaeuren,
    Retinol,
    BetaCarotinAktivitaet,
    AnzahlBestandteile
};

// Empty cells are counted for the components before this one; the vitamin A parts belong to
// "vitamin A activity", which is counted.
inline constexpr int ersterAnteil = Retinol;

struct Beschreibung {
    const char* kopf; // header of the value column
    Einheiten::Einheit ziel;
};
extern const std::array<Beschreibung, AnzahlBestandteile> bestandteile;

// 0-based column indexes.
struct Komponente {
    qsizetype wert = -1, einheit = -1, bezug = -1;
};
struct Spaltenplan {
    qsizetype anzahl = 0;
    qsizetype id = -1, nameDeutsch = -1, nameEnglisch = -1, kategorieDeutsch = -1, dichte = -1;
    std::array<Komponente, AnzahlBestandteile> komponenten;
};

// Locates every column in the header row; throws Importfehler (line 1) for a file that is not the
// export or lacks a column.
Spaltenplan ausKopfzeile(const QStringList& kopf);

// Which of the plan's columns the import reads, by index.
QList<bool> benutzteSpalten(const Spaltenplan& plan);

} // namespace Schweizerspalten
