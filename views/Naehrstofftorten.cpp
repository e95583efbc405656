/*
 * Computes the slices of both pies as plain data, without painting. Each pie's shares are summed
 * into angle boundaries, so every slice starts where the one before it ends.
 */
#include "Naehrstofftorten.h"

namespace {

const QColor gruen{0, 255, 0};
const QColor blau{0, 0, 255};
const QColor gelb{255, 255, 0};

void torte(Tortenstueck* stuecke, QPointF mitte, qreal radius, Energieanteile anteile) {
    const float p = anteile.protein;
    const float k = anteile.kohlenhydrate;
    const float f = anteile.fett;
    // Shares 0.15, 0.55 and 0.30 give 0, 54, 252 and 360 degrees. Nothing is normalised: a sum
    // below 1 leaves a gap.
    const float grenzen[] = {0, 360 * p, 360 * (p + k), 360 * (p + k + f)};
    const QColor farben[] = {gruen, blau, gelb};
    for (int i = 0; i < 3; ++i)
        stuecke[i] = {mitte, radius, grenzen[i], grenzen[i + 1], farben[i]};
}

} // namespace

std::array<Tortenstueck, 6> naehrstofftorten(qreal breite, qreal hoehe, Energieanteile soll,
                                             Energieanteile ist) {
    const qreal radius = breite / 5;
    // With y upward this is 45 above the middle: at 400 x 250, y is 170 and the radius 80, just
    // touching the top edge.
    const qreal y = (hoehe + 90) / 2;
    std::array<Tortenstueck, 6> stuecke;
    torte(&stuecke[0], {breite / 4, y}, radius, soll);
    torte(&stuecke[3], {3 * (breite / 4), y}, radius, ist);
    return stuecke;
}
