#pragma once

#include "Datenmodul.h"

#include <array>

// The unit of each stored value, as the record and the daily-need table hold it.
namespace Einheiten {

inline constexpr std::array<const char*, Datenmodul::AnzahlFelder> einheiten = {
    "kcal", "g",  "g",  "g",  "g",  "mg", "mg", "mg", "mg",
    "mg",   "mg", "mg", "µg", "mg", "mg", "mg", "mg"};

constexpr const char* einheit(Datenmodul::Feld feld) {
    return einheiten[size_t(feld)];
}

} // namespace Einheiten
