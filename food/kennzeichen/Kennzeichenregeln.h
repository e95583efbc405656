#pragma once

// NOTE FROM THE LEAD (remove this note when you implement the library): this header is the fixed
// interface between the food table's generator and the Swiss importer, which another developer
// codes against right now. Implement it in Kennzeichenregeln.cpp with a CMakeLists.txt defining
// the static library `tafelrat_kennzeichen` (QtCore only, links tafelrat_food). You may add
// members or functions, but do not change or remove the ones below.

#include <QString>

#include <optional>

namespace Kennzeichenregeln {

// Food groups of the table's "gruppe" column.
enum class Gruppe {
    Brot,
    Getreide,
    Kartoffeln,
    Huelsenfruechte,
    Gemuese,
    Obst,
    Nuesse,
    Milch,
    Kaese,
    Eier,
    Fleisch,
    Innereien,
    Wurst,
    Fisch,
    Meeresfruechte,
    Fette,
    Suesses,
    Erfrischungsgetraenke,
    Saefte,
    KaffeeTee,
    Bier,
    WeinSpirituosen,
    Gerichte,
    Sonstiges
};

// The column's spelling, e.g. "Brot", "Huelsenfruechte"; none for an unknown name.
std::optional<Gruppe> gruppeAusName(const QString& name);
QString gruppenname(Gruppe g);

// What the rules look at, per 100 g edible portion.
struct Grundlage {
    Gruppe gruppe = Gruppe::Sonstiges;
    float kal = 0, protein = 0, fett = 0, kh = 0, zucker = 0, gesaettigteFettsaeuren = 0,
          alkohol = 0, bs = 0, chol = 0, na = 0;
};

// Each mark is "+", "0" or "-".
struct Ergebnis {
    QString uebergewicht, diabetes, gicht, hkk;
};

Ergebnis anwenden(const Grundlage& g);

} // namespace Kennzeichenregeln
