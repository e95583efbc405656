#pragma once

#include "Datenmodul.h"
#include "Kennzeichenregeln.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// A recipe's own food: its values per 100 g from the ingredients and the weight after cooking,
// its marks from the rules that judge imported foods.
namespace Rezeptrechnung {

// What the marks' rules look at that a food record does not hold, per 100 g.
struct Zusatzwerte {
    float zucker = 0;
    float gesaettigteFettsaeuren = 0;
    float alkohol = 0;
};

struct Zutat {
    Datenmodul lebensmittel; // its values per 100 g; a recipe held by this one is its own food
    float menge = 0;         // g
    // None where they are not known: the marks then count all carbohydrate as sugars and all fat
    // as saturated, so that they err on the careful side, and no alcohol.
    std::optional<Zusatzwerte> zusatz;
};

struct Rezept {
    QString name;
    std::vector<Zutat> zutaten;
    // None: the sum of the amounts.
    std::optional<float> gewichtNachKochen;
    int portionen = 1;
    Kennzeichenregeln::Gruppe gruppe = Kennzeichenregeln::Gruppe::Gerichte;
};

struct Ergebnis {
    Datenmodul lebensmittel;            // named as the recipe, values per 100 g, the four marks
    float gewicht = 0;                  // after cooking, g
    float portion = 0;                  // g of one portion
    bool kennzeichenGeschaetzt = false; // some ingredient came without its Zusatzwerte
};

enum class Fehler {
    KeineZutaten,
    MengeUngueltig,     // negative, not finite, or above the plan's largest amount
    WerteUngueltig,     // an ingredient's value is not finite
    GewichtUngueltig,   // not positive, not finite, or above the plan's largest amount
    GewichtZuKlein,     // less than the protein, fat, carbohydrate and fibre it holds
    PortionenUngueltig, // fewer than one
};
struct Ungueltig {
    Fehler grund;
    qsizetype zutat = -1; // the ingredient at fault, for MengeUngueltig and WerteUngueltig
};

// Each value per 100 g is sum(value × amount / 100) / weight × 100: every ingredient's share in
// grams (value × amount, then / 100) summed in the order of the ingredients, the sum divided by
// the weight after cooking and multiplied by 100, all in double and rounded to float once at the
// end, so that an ingredient alone, with its own weight, keeps its values exactly. One portion is
// the weight divided by the number of portions.
std::variant<Ergebnis, Ungueltig> berechnen(const Rezept& rezept);

// Why the recipe cannot be computed, as a sentence for the user.
QString meldung(const Ungueltig& fehler, const Rezept& rezept);

} // namespace Rezeptrechnung
