#pragma once

#include <QRectF>
#include <QSizeF>

// Which part of a face image lands where in the view. The source rectangle always has the size
// of the first image, placed at the image's bottom left corner; the part of it that the drawn
// image actually covers is mapped proportionally into the view's bounds.
struct Gesichtsausschnitt {
    QRectF quelle; // in the image's pixels, origin top left (empty: nothing to draw)
    QRectF ziel;   // in the view, origin top left
};

Gesichtsausschnitt gesichtsausschnitt(QSizeF erstesBild, QSizeF gezeichnetesBild, QSizeF bounds);
