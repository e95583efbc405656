/*
 * Builds the table of daily needs for a choice, always starting from a copy of the standard table.
 * tabelle picks the way: the standard as it is, dach for age and sex, or the user's values laid
 * over the standard. dach looks up each nutrient it has a series for through wert and overwrites
 * that field; the other fields keep their standard value. Both ways of overwriting keep a need in
 * the member, float or double, in which the standard table holds it.
 */
#include "Referenzwerte.h"

#include "Koerperwerte.h"

namespace Referenzwerte {

namespace {

// One age group: its lower bound in years and the values for men and women.
struct Gruppe {
    // A group reaches up to the bound of the next row and the last one is open, so the rows must
    // stand in ascending order for wert to find the right one.
    int ab;
    float mann;
    float frau;
};
using Reihe = std::array<Gruppe, 7>;

// Age groups: 10 to under 13, 13 to under 15, 15 to under 19, 19 to under 25, 25 to under 51,
// 51 to under 65, 65 and over.
constexpr Reihe calcium = {{{10, 1100, 1100},
                            {13, 1200, 1200},
                            {15, 1200, 1200},
                            {19, 1000, 1000},
                            {25, 1000, 1000},
                            {51, 1000, 1000},
                            {65, 1000, 1000}}};
// Read by row and then by sex: at 30 the row from 25 applies, 350 for a man and 300 for a woman.
constexpr Reihe magnesium = {{{10, 230, 250},
                              {13, 310, 310},
                              {15, 400, 350},
                              {19, 400, 310},
                              {25, 350, 300},
                              {51, 350, 300},
                              {65, 350, 300}}};
constexpr Reihe phosphor = {{{10, 1250, 1250},
                             {13, 1250, 1250},
                             {15, 1250, 1250},
                             {19, 700, 700},
                             {25, 700, 700},
                             {51, 700, 700},
                             {65, 700, 700}}};
// The women's value changes at 51: a woman of 50 still gets 15, one of 51 gets 10.
constexpr Reihe eisen = {{{10, 12, 15},
                          {13, 12, 15},
                          {15, 12, 15},
                          {19, 10, 15},
                          {25, 10, 15},
                          {51, 10, 10},
                          {65, 10, 10}}};
// Sodium and potassium are estimates for an adequate intake.
constexpr Reihe natrium = {{{10, 1300, 1300},
                            {13, 1500, 1500},
                            {15, 1500, 1500},
                            {19, 1500, 1500},
                            {25, 1500, 1500},
                            {51, 1500, 1500},
                            {65, 1500, 1500}}};
constexpr Reihe kalium = {{{10, 2900, 2900},
                           {13, 3600, 3600},
                           {15, 4000, 4000},
                           {19, 4000, 4000},
                           {25, 4000, 4000},
                           {51, 4000, 4000},
                           {65, 4000, 4000}}};
// Retinol activity equivalents, µg.
constexpr Reihe vitaminA = {{{10, 600, 600},
                             {13, 800, 700},
                             {15, 950, 800},
                             {19, 850, 700},
                             {25, 850, 700},
                             {51, 850, 700},
                             {65, 800, 700}}};
constexpr Reihe vitaminB1 = {{{10, 1.0f, 0.9f},
                              {13, 1.2f, 1.0f},
                              {15, 1.4f, 1.1f},
                              {19, 1.3f, 1.0f},
                              {25, 1.2f, 1.0f},
                              {51, 1.2f, 1.0f},
                              {65, 1.1f, 1.0f}}};
constexpr Reihe vitaminB2 = {{{10, 1.1f, 1.0f},
                              {13, 1.4f, 1.1f},
                              {15, 1.6f, 1.2f},
                              {19, 1.4f, 1.1f},
                              {25, 1.4f, 1.1f},
                              {51, 1.3f, 1.0f},
                              {65, 1.3f, 1.0f}}};
constexpr Reihe vitaminB6 = {{{10, 1.0f, 1.0f},
                              {13, 1.4f, 1.4f},
                              {15, 1.6f, 1.4f},
                              {19, 1.6f, 1.4f},
                              {25, 1.6f, 1.4f},
                              {51, 1.6f, 1.4f},
                              {65, 1.6f, 1.4f}}};
constexpr Reihe vitaminC = {{{10, 85, 85},
                             {13, 95, 95},
                             {15, 105, 90},
                             {19, 110, 95},
                             {25, 110, 95},
                             {51, 110, 95},
                             {65, 110, 95}}};

// Takes the last row whose lower bound the age has reached. At 14 the rows from 10 and 13 match
// and the one from 15 does not, so the row from 13 stays.
float wert(const Reihe& reihe, Geschlecht geschlecht, int alter) {
    // Starting at the first row gives ages below 10 a value too: at 7 no bound is reached and the
    // row from 10 remains.
    const Gruppe* gefunden = &reihe.front();
    for (const Gruppe& g : reihe)
        if (alter >= g.ab)
            gefunden = &g;
    // Any value other than Mann reads the women's column.
    return geschlecht == Geschlecht::Mann ? gefunden->mann : gefunden->frau;
}

} // namespace

Tabelle dach(Geschlecht geschlecht, int alter) {
    Tabelle t = Tagesbedarfswerte::standard;
    // Looks at the standard entry before replacing it, because that entry alone tells which member
    // the need belongs in; the other member is set to 0. This is why t must begin as the standard
    // table and not empty.
    const auto setzen = [&](Datenmodul::Feld feld, const Reihe& reihe) {
        const float v = wert(reihe, geschlecht, alter);
        // The B vitamins are compared in double precision, as in the standard table.
        if (t[feld].doppelt != 0)
            t[feld] = {0, double(v)};
        else
            t[feld] = {v, 0};
    };
    // Each call writes only its own field, so their order does not matter. A further nutrient
    // needs its series above and a call here, otherwise it silently keeps the standard value.
    setzen(Datenmodul::Ca, calcium);
    setzen(Datenmodul::Ma, magnesium);
    setzen(Datenmodul::Ph, phosphor);
    setzen(Datenmodul::Fe, eisen);
    setzen(Datenmodul::Na, natrium);
    setzen(Datenmodul::Ka, kalium);
    setzen(Datenmodul::Vita, vitaminA);
    setzen(Datenmodul::B1, vitaminB1);
    setzen(Datenmodul::B2, vitaminB2);
    setzen(Datenmodul::B6, vitaminB6);
    setzen(Datenmodul::Vitc, vitaminC);
    return t;
}

// Age and sex count only for NachAlterUndGeschlecht. With Eigene, the user's values are laid over
// the standard table, not over the one for the person's age and sex.
Tabelle tabelle(Wahl wahl, Geschlecht geschlecht, int alter, const Tabelle& eigene) {
    switch (wahl) {
    case Wahl::Standard:
        break;
    case Wahl::NachAlterUndGeschlecht:
        return dach(geschlecht, alter);
    case Wahl::Eigene: {
        Tabelle t = Tagesbedarfswerte::standard;
        for (size_t i = 0; i < t.size(); ++i) {
            // A nutrient for which the standard table has no need stays without one, even if the
            // user gave a value. A user value of 0 or less leaves the standard in place.
            if (t[i].wert() == 0 || eigene[i].wert() <= 0)
                continue;
            // Only the number comes from eigene; the member follows the standard entry. A user
            // value of 1200 becomes {1200, 0} where the standard is held as float and {0, 1200}
            // where it is held as double.
            if (t[i].doppelt != 0)
                t[i] = {0, eigene[i].wert()};
            else
                t[i] = {float(eigene[i].wert()), 0};
        }
        return t;
    }
    }
    // Reached by Standard through its break, and by a value of wahl that matches none of the
    // cases.
    return Tagesbedarfswerte::standard;
}

} // namespace Referenzwerte
