#pragma once

#include "Anzeigefarbe.h"
#include "Datenmodul.h"
#include "Referenzwerte.h"

#include <QString>

#include <array>
#include <optional>

// Comparison of the shown food with the daily need of the chosen reference values: twelve shares,
// the overall score (summed shares per 100 kcal) and the relations. Works on the shown values, so
// it always describes the amount shown.
namespace Tagesbedarf {

inline constexpr int anzahl = 12;

// The compared nutrients, in the order in which the shares are computed and coloured.
inline constexpr std::array<Datenmodul::Feld, anzahl> naehrstoffe = {
    Datenmodul::Ca, Datenmodul::Ma, Datenmodul::Bs, Datenmodul::Na,
    Datenmodul::Ka, Datenmodul::Ph, Datenmodul::Fe, Datenmodul::Vita,
    Datenmodul::B1, Datenmodul::B2, Datenmodul::B6, Datenmodul::Vitc};

struct Eingabe {
    float kal = 0;
    std::array<float, anzahl> werte{}; // in the order of naehrstoffe
};

struct Anteil {
    int prozent = 0;
    double bedarf = 0; // the need it is measured against, in the record's unit
    Anzeigefarbe farbe = Anzeigefarbe::Standard;
};

struct Beurteilung {
    // At least seven shares above 0; otherwise no score is given.
    bool moeglich = false;
    int wert = 0; // also the score bar's value; 0 when no score is given
    Anzeigefarbe farbe = Anzeigefarbe::Standard;
    // The box title as a localisation key; none leaves the title as it is.
    std::optional<QString> boxtitel;
    // Rating bar colour: 1 red, 2 blue, 3 green, 0 leaves the colour. None: no colour call.
    std::optional<int> farbcode;
};

struct Ergebnis {
    std::array<Anteil, anzahl> anteile;
    Beurteilung beurteilung;
};

Ergebnis rechnen(const Eingabe& eingabe,
                 const Referenzwerte::Tabelle& tabelle = Tagesbedarfswerte::standard);

// A ratio or unit with its rating bar.
struct Relation {
    float wert = 0;
    bool definiert = true; // false when the divisor is 0; the field then shows no number
    std::optional<int> farbcode;
    int balken = 0;
};

struct Relationen {
    Relation natriumKalium;
    Relation magnesiumCalcium;
    Relation broteinheiten;
    float kohlenhydrateinheiten = 0;
};

Relationen relationenrechnen(float na, float ka, float ma, float ca, float kh);

} // namespace Tagesbedarf
