#pragma once

#include "Datenmodul.h"

#include <QString>

#include <optional>

// What a food can be: the rules every name and value entered or imported is checked against.
namespace Lebensmittelgrenzen {

// Characters of a name at most: as much as a list can show.
inline constexpr qsizetype laengsterName = 200;

// Why a name cannot be a food's, or none. Names are shown in lists and go into files one a line:
// no control character (tab, line breaks and NUL among them) and no character that turns the
// writing direction, which would make the name shown differ from the name kept.
std::optional<QString> namensfehler(const QString& name);

// More than this per 100 g no food has: pure fat is 900 kcal.
inline constexpr double hoechsteEnergie = 950; // kcal
inline constexpr double hoechsteMasse = 100;   // g

// Grams in one unit of the value as the record keeps it: g, mg or µg; 0 for the energy.
double grammJeEinheit(Datenmodul::Feld feld);

// Whether a value per 100 g is more than a food can have.
bool unmoeglich(Datenmodul::Feld feld, double wertJe100g);

} // namespace Lebensmittelgrenzen
