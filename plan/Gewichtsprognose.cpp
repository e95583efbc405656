/*
 * Projects a weight change linearly from the daily gap between energy need and intake, and turns a
 * change back into days.
 */
#include "Gewichtsprognose.h"

#include "Ganzzahl.h"
#include "Koerpermasse.h"

namespace Gewichtsprognose {

namespace {

constexpr float kcalJeKg = 7000;

// An empty plan counts as eating exactly the need, so the surplus is 0 and no change results.
int zufuhr(const Eingabe& e) {
    return e.planLeer ? e.kalorienbedarf : e.kalorienerrechnet;
}

// Need minus intake, formed as a whole number; wide enough for any two ints.
float ueberschuss(const Eingabe& e) {
    return float(static_cast<long long>(e.kalorienbedarf) - zufuhr(e));
}

} // namespace

Verlust verlustberechnen(float tage, const Eingabe& e) {
    Verlust v;
    v.tage = tage < 0 ? -tage : tage;
    const int d = abschneiden(v.tage);
    // A loss comes out negative: need 2500, intake 2000 and 14 days give 14 * 500 / 7000 * -1 =
    // -1.
    v.gewichtsverlust = float(d) * ueberschuss(e) / kcalJeKg * -1.0f;
    v.bmi = Koerpermasse::bmi(e.gewicht, e.groesse);
    v.bmineu = Koerpermasse::bmi(e.gewicht + v.gewichtsverlust, e.groesse);
    v.diagrammgewicht = abschneiden(e.gewicht);
    v.diagrammbedarf = e.kalorienbedarf;
    v.diagrammzufuhr = zufuhr(e);
    v.diagrammgroesse = e.groesse;
    return v;
}

// Here a loss is positive, unlike gewichtsverlust: 1 at a surplus of 500 gives about 14 days. A
// zero surplus returns 0 instead of dividing by it.
float tageberechnen(float aenderung, const Eingabe& e) {
    const float jeTag = ueberschuss(e) / kcalJeKg;
    return jeTag == 0 ? 0 : aenderung / jeTag;
}

} // namespace Gewichtsprognose
