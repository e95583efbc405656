/*
 * Keeps the actual energy split as fractions and paints it beside the fixed recommended one. The
 * setters store values, and painting later asks naehrstofftorten for the slices and fills one
 * wedge per slice. The recommended fractions are taken from the percentages at construction, so
 * later calls to wert1 to wert3 leave them unchanged.
 */
#include "NahrstoffraumView.h"

#include "Naehrstofftorten.h"
#include "Zeichnen.h"

#include <QPainter>
#include <QPainterPath>

NahrstoffraumView::NahrstoffraumView(QWidget* parent) : QWidget(parent) {}

void NahrstoffraumView::wert1(float proteinProzent) {
    a = proteinProzent;
    m_proteinistwert = proteinProzent / 100;
}

void NahrstoffraumView::wert2(float kohlenhydratProzent) {
    b = kohlenhydratProzent;
    m_kohlenhydratistwert = kohlenhydratProzent / 100;
}

void NahrstoffraumView::wert3(float fettProzent) {
    c = fettProzent;
    m_fettistwert = fettProzent / 100;
    update();
}

void NahrstoffraumView::grammkreisMitProtein(int protein, int kohlenhydraten, int fett) {
    aa = protein;
    bb = kohlenhydraten;
    cc = fett;
    update();
}

QSize NahrstoffraumView::sizeHint() const {
    return {300, 250};
}

void NahrstoffraumView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    vonUntenLinks(painter, *this);
    const auto stuecke = naehrstofftorten(
        width(), height(), {m_proteinsollwert, m_kohlenhydratsollwert, m_fettsollwert},
        {m_proteinistwert, m_kohlenhydratistwert, m_fettistwert});
    for (const Tortenstueck& s : stuecke) {
        const QRectF kreis(s.mitte.x() - s.radius, s.mitte.y() - s.radius, 2 * s.radius,
                           2 * s.radius);
        // The painter's y axis points up, so the path's angles run the other way round.
        QPainterPath keil;
        // Without this move, arcTo would first draw a line from the path's origin to the arc. A
        // slice from 54 to 252 degrees starts at -54 and sweeps -198.
        keil.arcMoveTo(kreis, -s.startwinkel);
        keil.arcTo(kreis, -s.startwinkel, -(s.endwinkel - s.startwinkel));
        // The fill closes the wedge from the centre back to the arc's start.
        keil.lineTo(s.mitte);
        keil.setFillRule(Qt::WindingFill);
        painter.fillPath(keil, s.farbe);
    }
}
