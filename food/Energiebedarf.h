#pragma once

#include <QString>

#include <optional>

// The daily energy need from body weight, sex, level of physical work and sport, optionally
// lowered by one fifth for a moderate weight reduction.
namespace Energiebedarf {

// The factor of each sex; the work factors are in Koerperrechnung.
inline constexpr float mann = 1.2f;
inline constexpr float frau = 1.0f;

struct Eingaben {
    float gewichtKg = 0;
    float arbeitsfaktor = 1.1f;
    float geschlechtsfaktor = mann;
    int sportkal = 0;     // kcal per hour of the chosen sport
    int sportstunden = 0; // whole hours
    bool reduktion = false;
};

struct Ergebnis {
    int kalunbereinigt = 0; // need without reduction
    int kal = 0;            // need as shown: reduced by a fifth when the reduction is on
};

// ((weight x 20) x work) x sex + sport kcal x hours, truncated; the reduction takes off the
// need divided by 5 in whole numbers.
Ergebnis berechnen(const Eingaben& e);

// Face for the need shown: below 1100 or above 3000 bad, 1400 to 2700 good, else middling.
int gesicht(int kal);

// Controls for measures, energy and drinks are open from this age on.
inline constexpr int freigabealter = 10;

} // namespace Energiebedarf
