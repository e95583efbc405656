/*
 * Computes body ratios, sorts them into three faces through overlapping tests, and splits metric
 * height and weight into imperial units.
 */
#include "Koerpermasse.h"

#include "Ganzzahl.h"

#include <cmath>

namespace Koerpermasse {

float bmi(float gewichtKg, float groesseM) {
    const float quadrat = groesseM * groesseM;
    return quadrat == 0 ? 0.0f : gewichtKg / quadrat;
}

float whVerhaeltnis(float tailleCm, float huefteCm) {
    return huefteCm == 0 ? 0.0f : tailleCm / huefteCm;
}

// Each test that holds decides anew, so the last one that holds wins.
std::optional<int> bmiGesicht(float index) {
    std::optional<int> gesicht;
    if (index > 18.0f && index < 25.0f)
        gesicht = 1;
    if (index <= 18.0f)
        gesicht = 2;
    if (index >= 25.0f)
        gesicht = 2;
    if (index < 15.0f)
        gesicht = 3;
    if (index > 30.0f)
        gesicht = 3;
    // Every comparison with NaN is false, so such an index passes all five tests and leaves
    // gesicht empty.
    return gesicht;
}

std::optional<int> whGesicht(float verhaeltnis) {
    // The float nearest 0.8 widens to slightly more than 0.8 and counts as good.
    const double r = verhaeltnis;
    std::optional<int> gesicht;
    if (r > 0.8 && r < 0.88)
        gesicht = 1;
    if (r < 0.8)
        gesicht = 2;
    if (r > 0.88)
        gesicht = 2;
    if (r < 0.75)
        gesicht = 3;
    if (r > 0.93)
        gesicht = 3;
    return gesicht;
}

Imperial imperial(float groesseM, float gewichtKg) {
    const float cm = groesseM * 100.0f;
    Imperial e;
    e.fuss = abschneiden(double(cm) / 30.48);
    // For 180 cm: 5 feet are 152.4 cm, the rest of 27.6 cm gives 10 whole inches.
    const float rest = cm - float(e.fuss * 30.48);
    const float zoll = float(double(rest) / 2.54);
    e.zoll = abschneiden(zoll);
    e.pfund = float(abschneiden(double(gewichtKg) * 2.205));
    return e;
}

} // namespace Koerpermasse
