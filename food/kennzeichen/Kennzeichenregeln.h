#pragma once

// The rules that derive the four disease marks of a food from its group, name and values. They
// are written out in docs/kennzeichen.md; the marks are guidance, not medical advice.

#include <QString>

#include <optional>

namespace Kennzeichenregeln {

// Food groups of the table's "gruppe" column.
enum class Gruppe {
    Brot,
    Getreide,
    Getreidebeilagen,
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

// What the rules look at, per 100 g edible portion. The German name only matters for the foods
// whose purines the values cannot show (purinreich).
struct Grundlage {
    Gruppe gruppe = Gruppe::Sonstiges;
    QString name{};
    float kal = 0, protein = 0, fett = 0, kh = 0, zucker = 0, gesaettigteFettsaeuren = 0,
          alkohol = 0, bs = 0, chol = 0, na = 0;
};

// Each mark is "+", "0" or "-".
struct Ergebnis {
    QString uebergewicht, diabetes, gicht, hkk;
};

Ergebnis anwenden(const Grundlage& g);

// Drinks are judged per 100 g like everything else, but with lower limits: a glass holds more
// than 100 g and liquid energy hardly fills.
bool istGetraenk(Gruppe g);

// Offal, shellfish and squid by their group; purine-rich fish, yeast, meat extract and broth,
// fish roe and wheat germ by a term in the name, whatever the group, except fats and oils.
bool purinreich(const Grundlage& g);

// The values as the food is eaten: rice, pasta, grains and pulses listed dry are judged cooked,
// so that dry and cooked rice get the same marks. Other foods come back unchanged.
Grundlage wieVerzehrt(const Grundlage& g);

} // namespace Kennzeichenregeln
