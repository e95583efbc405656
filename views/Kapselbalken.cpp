#include "Kapselbalken.h"

#include <cmath>

Kapselbalken kapselbalken(QSizeF bounds, double wert, double maximum, qreal rand) {
    Kapselbalken balken;
    const QRectF umriss = QRectF(QPointF(0, 0), bounds).adjusted(rand, rand, -rand, -rand);
    if (!(wert > 0) || umriss.width() <= 0 || umriss.height() <= 0)
        return balken;

    balken.sichtbar = true;
    balken.umriss = umriss;
    balken.umrissradius = umriss.height() / 2;

    QRectF fuellung = umriss;
    qreal breite = std::floor(umriss.width() * wert / maximum);
    // Values far above the maximum (or a maximum of 0) would give widths the painter drops
    // altogether; twice the bounds already puts the fill's right end out of sight.
    const qreal grenze = 2 * bounds.width();
    if (!(breite <= grenze))
        breite = grenze;
    fuellung.setWidth(breite);
    fuellung.adjust(2, 2, -2, -2);
    // A fill narrower than the gap on both sides would turn inside out; draw none instead.
    if (fuellung.width() > 0 && fuellung.height() > 0) {
        balken.fuellung = fuellung;
        balken.fuellradius = fuellung.height() / 2;
    }
    return balken;
}
