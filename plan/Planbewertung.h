#pragma once

#include "Datenmodul.h"
#include "Referenzwerte.h"
#include "Tagesplan.h"
#include "Wertungsstufe.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <span>

// The evaluation of a day's plan against the daily need: the shares of the need with their rating
// bars, the counts of the disease marks, the energy split and the overall judgement. Plain
// arithmetic over the entries; the plan window only shows the result.
namespace Planbewertung {

// The food record of an entry's key, or none for a key found in no store
// (Lebensmittelbestand::lebensmittel).
using Nachschlagen = std::function<const Datenmodul*(const QString&)>;

// A rating bar's new level and length (percent, truncated); where one is none the bar keeps
// what it has.
struct Balken {
    std::optional<Wertungsstufe> stufe;
    std::optional<int> laenge;
};

// One of the seventeen shares of the daily need, in percent.
struct Anteil {
    float prozent = 0;
    Balken balken;
    bool punkt = false; // within its scoring range
};

// How a mark count is written when one count of its mark outnumbers the other two.
enum class Zaehlerfarbe { Schwarz, Gruen, Blau, Rot };
struct Zaehlerstil {
    Zaehlerfarbe farbe;
    int punktgroesse;
    bool operator==(const Zaehlerstil&) const = default;
};

struct Zaehler {
    int anzahl = 0;
    std::optional<Zaehlerstil> stil; // none: plain text
};

// How many entries carry one disease mark as "+", "0" and "-".
struct Kennzeichenzaehlung {
    Zaehler pos;
    Zaehler neutral;
    Zaehler neg;
    bool guenstig = false; // more "+" than either of the others
};

// What a colour class says of a share: each band of percentages, from the lowest up, ends at
// its limit (included or not) and has a level and a meaning. The last band ends at infinity.
enum class Bedeutung { ZuWenig, Wenig, Genug, Viel, ZuViel };
struct Farbband {
    float grenze;
    bool einschliesslich;
    Wertungsstufe stufe;
    Bedeutung bedeutung;
};
// The bands that colour a field's bar, lowest first.
std::span<const Farbband> farbbaender(Datenmodul::Feld feld);

struct Ergebnis {
    bool leer = true;
    // By record field, the plan's sums as the plan table's columns hold them (energy: the
    // foods' kcal), and the need each share is measured against (energy: the target; protein, fat
    // and carbohydrate: their part of it, in g). The energy share compares `energie`.
    std::array<double, Datenmodul::AnzahlFelder> summen{};
    std::array<double, Datenmodul::AnzahlFelder> bedarf{};
    // The amounts of all entries, in g.
    double menge = 0;
    // Energy of protein, carbohydrate and fat over the plan, and the same truncated to kcal.
    float energie = 0;
    int kalorienerrechnet = 0;
    // By record field: energy first, then the sixteen nutrients in record order.
    std::array<Anteil, Datenmodul::AnzahlFelder> anteile{};
    // By mark: overweight, diabetes, gout, HKK.
    std::array<Kennzeichenzaehlung, Datenmodul::AnzahlKennzeichen> kennzeichen{};
    // Percent of the plan's energy from protein, carbohydrate and fat.
    float anteilProtein = 0;
    float anteilKohlenhydrate = 0;
    float anteilFett = 0;
    int punkte = 0; // 0 to 21
    Wertungsstufe urteil = Wertungsstufe::schlecht;
};

// The colour code a share of the daily need (percent) gets for its field in the evaluation; none
// where the percentage falls in no class (it is not a number).
std::optional<int> farbcode(Datenmodul::Feld feld, float prozent);
// A bar's level as its colour code.
inline std::optional<int> farbcodeVon(std::optional<Wertungsstufe> stufe) {
    return stufe ? std::optional<int>(balkenfarbcode(*stufe)) : std::nullopt;
}

// energieziel is the daily energy target in kcal; tabelle holds the daily needs of the nutrients
// (the chosen reference values).
Ergebnis bewerten(std::span<const Planeintrag> eintraege, const Nachschlagen& nachschlagen,
                  int energieziel,
                  const Referenzwerte::Tabelle& tabelle = Tagesbedarfswerte::standard);

// A meal's sums over its entries: the energy as the foods give it (the plan table's column) and
// the three main nutrients, in kcal and g.
struct Mahlzeitsumme {
    int eintraege = 0;
    float kal = 0;
    float protein = 0;
    float fett = 0;
    float kh = 0;
};
// By meal, in the order of Mahlzeit.
std::array<Mahlzeitsumme, anzahlMahlzeiten> mahlzeitsummen(std::span<const Planeintrag> eintraege,
                                                           const Nachschlagen& nachschlagen);

} // namespace Planbewertung
