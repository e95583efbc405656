#pragma once

#include "Datenmodul.h"

#include <array>

// The daily need of each stored value, in the unit the record stores it in: the one table that
// the food display, the plan's evaluation and its print compare against.
namespace Tagesbedarfswerte {

// The three B vitamins are divided in double precision, the others in single precision; a need
// of 0 in both means the value is not compared (energy and the energy-giving nutrients).
struct Bedarf {
    float einfach = 0;
    double doppelt = 0;
    // The need as one number, for showing it.
    constexpr double wert() const { return doppelt != 0 ? doppelt : double(einfach); }
    bool operator==(const Bedarf&) const = default;
};

inline constexpr std::array<Bedarf, Datenmodul::AnzahlFelder> standard = {{
    {0, 0},    // energy: measured against the person's target
    {0, 0},    // protein
    {0, 0},    // fat
    {0, 0},    // carbohydrate
    {30, 0},   // fibre, g
    {200, 0},  // cholesterol, mg (an upper limit)
    {550, 0},  // sodium, mg
    {2000, 0}, // potassium, mg
    {1000, 0}, // calcium, mg
    {1400, 0}, // phosphorus, mg
    {350, 0},  // magnesium, mg
    {12, 0},   // iron, mg
    {1000, 0}, // vitamin A, µg
    {0, 1.2},  // vitamin B1, mg
    {0, 1.6},  // vitamin B2, mg
    {0, 1.7},  // vitamin B6, mg
    {100, 0},  // vitamin C, mg
}};

constexpr const Bedarf& von(Datenmodul::Feld feld) {
    return standard[size_t(feld)];
}

} // namespace Tagesbedarfswerte
