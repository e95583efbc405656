#include "Gesichtsausschnitt.h"

Gesichtsausschnitt gesichtsausschnitt(QSizeF erstesBild, QSizeF gezeichnetesBild, QSizeF bounds) {
    // Work with the origin at the bottom left, as the source rectangle is placed there.
    const QRectF quelle(QPointF(0, 0), erstesBild);
    const QRectF bild(QPointF(0, 0), gezeichnetesBild);
    const QRectF gedeckt = quelle.intersected(bild);
    if (gedeckt.isEmpty() || bounds.isEmpty())
        return {};

    const qreal sx = bounds.width() / quelle.width();
    const qreal sy = bounds.height() / quelle.height();
    const QRectF zielUnten(gedeckt.x() * sx, gedeckt.y() * sy, gedeckt.width() * sx,
                           gedeckt.height() * sy);

    // Back to origin top left: flip within the image and within the view.
    const QRectF quelleOben(gedeckt.x(), gezeichnetesBild.height() - gedeckt.bottom(),
                            gedeckt.width(), gedeckt.height());
    const QRectF zielOben(zielUnten.x(), bounds.height() - zielUnten.bottom(), zielUnten.width(),
                          zielUnten.height());
    return {quelleOben, zielOben};
}
