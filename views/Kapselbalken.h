#pragma once

#include <QRectF>

// Geometry of a capsule bar as drawn by the rating bar and the progress bar: an outline inset
// from the bounds, and an inner fill whose width follows the value, both rounded with half their
// height as corner radius. Coordinates with the origin at the bottom left, y upward.
struct Kapselbalken {
    bool sichtbar = false; // false: nothing is drawn, not even the outline
    QRectF umriss;
    qreal umrissradius = 0;
    QRectF fuellung; // empty when the value is too small to leave a fill inside the gap
    qreal fuellradius = 0;
};

// bounds: the view's size; rand: the outline's inset from the bounds.
Kapselbalken kapselbalken(QSizeF bounds, double wert, double maximum, qreal rand);
