/*
 * Holds the painting steps shared by the views: flipping the coordinates and drawing a computed
 * capsule bar.
 */
#include "Zeichnen.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

void vonUntenLinks(QPainter& painter, const QWidget& widget) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The shift must come before the flip: y = 10 then lands at height - 10, while the reverse
    // order would put it above the widget.
    painter.translate(0, widget.height());
    painter.scale(1, -1);
}

void kapselbalkenZeichnen(QPainter& painter, const Kapselbalken& balken, const QColor& umrissfarbe,
                          const QColor& fuellfarbe) {
    if (!balken.sichtbar)
        return;
    QPainterPath umriss;
    umriss.addRoundedRect(balken.umriss, balken.umrissradius, balken.umrissradius);
    painter.strokePath(umriss, QPen(umrissfarbe, 1));

    // A very small value still shows its outline, just without a fill.
    if (balken.fuellung.isEmpty())
        return;
    // Filling the rounded path is the fill rectangle clipped to it.
    QPainterPath fuellung;
    fuellung.addRoundedRect(balken.fuellung, balken.fuellradius, balken.fuellradius);
    painter.fillPath(fuellung, fuellfarbe);
}
