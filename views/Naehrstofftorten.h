#pragma once

#include <QColor>
#include <QPointF>

#include <array>

// Shares of the energy as fractions of 1.
struct Energieanteile {
    float protein = 0;
    float kohlenhydrate = 0;
    float fett = 0;
};

// One pie slice: angles in degrees, 0 pointing right, counter-clockwise, in coordinates with the
// origin at the bottom left and y upward. The end angle may pass 360.
struct Tortenstueck {
    QPointF mitte;
    qreal radius = 0;
    qreal startwinkel = 0;
    qreal endwinkel = 0;
    QColor farbe;
};

// The six slices of both pies in drawing order: left pie (recommended) green, blue, yellow,
// then right pie (actual) green, blue, yellow.
std::array<Tortenstueck, 6> naehrstofftorten(qreal breite, qreal hoehe, Energieanteile soll,
                                             Energieanteile ist);
