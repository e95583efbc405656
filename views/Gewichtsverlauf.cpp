/*
 * Does the arithmetic of the weight chart without a widget or painter. gewichtsprognose gives five
 * weights, the two BMI functions give the bounds of the green band, and verlaufsdiagramm turns
 * these into coloured rectangles and lines. Weights are used directly as y coordinates, so nothing
 * here is scaled to the view.
 */
#include "Gewichtsverlauf.h"

#include <algorithm>
#include <cmath>

namespace {

// One week of 7 days; 7000 kcal are 1 kg of body weight.
float nachEinerWoche(float gewicht, float bedarf, int zufuhr) {
    return gewicht - 7 * (bedarf - zufuhr) / 7000;
}

constexpr qreal achseLinks = 2;
constexpr qreal achseUnten = 2;
constexpr qreal achseRechts = 320;
constexpr qreal achseOben = 230;
// x positions of the start and of the ends of weeks 1 to 4, matching the five entries of
// Wochengewichte.
constexpr qreal wochenX[] = {2, 80, 160, 240, 320};
constexpr qreal wochenlinieOben = 190;
constexpr qreal zonenbreite = 320; // the bands reach 2 points past the arrow's tip

const QColor rot{255, 0, 0};
const QColor gruen{0, 255, 0};
const QColor blau{0, 0, 255};
const QColor schwarz{0, 0, 0};

} // namespace

Wochengewichte gewichtsprognose(float startgewicht, int kalorienbedarf, int kalorienzufuhr) {
    const float w0 = startgewicht;
    const float n0 = static_cast<float>(kalorienbedarf);
    // The difference is taken in whole kcal first; widened so that no input can overflow it.
    const auto differenz = static_cast<long long>(kalorienbedarf) - kalorienzufuhr;
    // 80 kg with a need of 2500 and an intake of 2000 gives 7 * 500 / 7000 = 0.5, so 79.5 kg after
    // the first week.
    const float w1 = w0 - 7 * static_cast<float>(differenz) / 7000;
    // Continuing the example, the need falls to 79.5 * 2500 / 80 = 2484.375, and the second week
    // takes off only about 0.48 kg. A start weight of 0 divides by zero here and yields infinity
    // or NaN, which verlaufsdiagramm filters out.
    const float n1 = w1 * n0 / w0;
    const float w2 = nachEinerWoche(w1, n1, kalorienzufuhr);
    const float n2 = w2 * n1 / w1;
    const float w3 = nachEinerWoche(w2, n2, kalorienzufuhr);
    const float n3 = w3 * n2 / w2;
    const float w4 = nachEinerWoche(w3, n3, kalorienzufuhr);
    return {w0, w1, w2, w3, w4};
}

float unteresBmiGewicht(float groesseMeter) {
    // The index is weight divided by height squared, solved here for the weight: 1.70 m gives 20 *
    // 2.89 = 57.8 kg, and 72.25 kg at index 25.
    return 20 * groesseMeter * groesseMeter;
}
float oberesBmiGewicht(float groesseMeter) {
    return 25 * groesseMeter * groesseMeter;
}

Verlaufsdiagramm verlaufsdiagramm(const Wochengewichte& gewichte, float unteresbmigewicht,
                                  float oberesbmigewicht) {
    Verlaufsdiagramm d;
    d.zonen[0] = {QRectF(achseLinks, oberesbmigewicht, zonenbreite, achseOben - oberesbmigewicht),
                  rot};
    // Starts at 2 but is as high as the full weight, so its top lies 2 points above the bound:
    // 59.8 for 57.8 kg. The green band starts at 57.8 and is drawn afterwards, covering the
    // overlap, so the order of the zones matters.
    d.zonen[1] = {QRectF(achseLinks, achseUnten, zonenbreite, unteresbmigewicht), rot};
    d.zonen[2] = {
        QRectF(achseLinks, unteresbmigewicht, zonenbreite, oberesbmigewicht - unteresbmigewicht),
        gruen};

    // Without a start weight there is nothing to project: from the second week on the values
    // are not even finite numbers.
    d.hatGewichtslinie = gewichte[0] != 0 && std::all_of(gewichte.begin(), gewichte.end(),
                                                         [](float g) { return std::isfinite(g); });
    if (d.hatGewichtslinie) {
        // Four segments join the five weights; in the example the first runs from (2, 80) to (80,
        // 79.5).
        for (int woche = 0; woche < 4; ++woche)
            d.striche.push_back(
                {QLineF(wochenX[woche], gewichte[woche], wochenX[woche + 1], gewichte[woche + 1]),
                 3.5, blau});
    }

    // The axes and week lines are added after the weight line and are therefore painted over it.
    d.striche.push_back({QLineF(achseLinks, achseUnten, achseRechts, achseUnten), 2.3, schwarz});
    for (int woche = 1; woche <= 3; ++woche)
        d.striche.push_back(
            {QLineF(wochenX[woche], achseUnten, wochenX[woche] + 1, wochenlinieOben), 0.3,
             schwarz});
    d.striche.push_back({QLineF(achseLinks, achseUnten, achseLinks, achseOben), 2.3, schwarz});
    // This and the next line each draw one short stroke back from the tip of an axis as its
    // arrowhead.
    d.striche.push_back({QLineF(achseRechts, achseUnten, 313, 9), 2.3, schwarz});
    d.striche.push_back({QLineF(achseLinks, achseOben, 9, 227), 2.3, schwarz});
    return d;
}
