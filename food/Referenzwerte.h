#pragma once

#include "Tagesbedarfswerte.h"

#include <array>

enum class Geschlecht;

// Which daily needs the food display, the plan's evaluation and its print compare against: the
// program's standard table, the D-A-CH reference values for the person's sex and age group, or
// values the user typed per nutrient.
namespace Referenzwerte {

enum class Wahl { Standard, NachAlterUndGeschlecht, Eigene };

using Tabelle = std::array<Tagesbedarfswerte::Bedarf, Datenmodul::AnzahlFelder>;

// The D-A-CH reference values (DGE, ÖGE, SGE: Referenzwerte für die Nährstoffzufuhr, 2nd
// edition with its revisions up to 2020) for a sex and an age in years, from 10 on; below 10
// the values of 10 to under 13 years. Fibre is the guide value for adults; cholesterol, for
// which the tables give no value, keeps the standard limit.
Tabelle dach(Geschlecht geschlecht, int alter);

// The table for a choice; eigene holds the user's values and is used only for Wahl::Eigene,
// where a value of 0 or less keeps the standard one.
Tabelle tabelle(Wahl wahl, Geschlecht geschlecht, int alter, const Tabelle& eigene = {});

} // namespace Referenzwerte
