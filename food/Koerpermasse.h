#pragma once

#include <optional>

// Body-mass index and waist-to-hip ratio with their faces, and the imperial display of height
// and weight. Every measure is entered in metric units; single precision throughout unless
// noted.
namespace Koerpermasse {

// weight / (height x height); 0 when the squared height is 0.
float bmi(float gewichtKg, float groesseM);
// waist / hip; 0 when the hip circumference is 0.
float whVerhaeltnis(float tailleCm, float huefteCm);

// Face numbers: 1 good, 2 middling, 3 bad. No face for an index or ratio that is not a number.
// Index: below 15 or above 30 bad, strictly between 18 and 25 good, else middling (18 and 25
// included).
std::optional<int> bmiGesicht(float index);
// Ratio, compared after widening to double: below 0.75 or above 0.93 bad, strictly between 0.8
// and 0.88 good, else middling.
std::optional<int> whGesicht(float verhaeltnis);

struct Imperial {
    int fuss = 0;
    int zoll = 0;    // whole inches of the rest after the feet
    float pfund = 0; // whole pounds, kept as a float as shown
};
Imperial imperial(float groesseM, float gewichtKg);

} // namespace Koerpermasse
