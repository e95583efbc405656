/*
 * Collects the inputs of the chart and keeps the values derived from them, so that painting only
 * has to lay out and draw. The projection is computed in wert3 alone, from the weight and need
 * stored by then; wert4 changes only the bands.
 */
#include "GewichtsverlaufView.h"

#include "Zeichnen.h"

#include <QPainter>

GewichtsverlaufView::GewichtsverlaufView(QWidget* parent) : QWidget(parent) {}

void GewichtsverlaufView::wert1(int gewichtKg) {
    m_gewicht = static_cast<float>(gewichtKg);
    // Only the start is replaced; the later weeks keep their old values until wert3 runs.
    m_prognose[0] = m_gewicht;
}

void GewichtsverlaufView::wert2(int kalorienbedarf) {
    m_kalorienbedarf = kalorienbedarf;
}

void GewichtsverlaufView::wert3(int kalorienerrechnet) {
    m_kalorienerrechnet = kalorienerrechnet;
    m_prognose = gewichtsprognose(m_gewicht, m_kalorienbedarf, m_kalorienerrechnet);
    update();
}

void GewichtsverlaufView::wert4(float groesseMeter) {
    m_groesse = groesseMeter;
    m_oberesbmigewicht = oberesBmiGewicht(groesseMeter);
    m_unteresbmigewicht = unteresBmiGewicht(groesseMeter);
    update();
}

QSize GewichtsverlaufView::sizeHint() const {
    // The bands start at x = 2 and are 320 wide, and the vertical axis ends at 230.
    return {322, 230};
}
QSize GewichtsverlaufView::minimumSizeHint() const {
    return {322, 230};
}

void GewichtsverlaufView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The chart is laid out with y upward, so the painter must be turned before anything is drawn.
    vonUntenLinks(painter, *this);
    const Verlaufsdiagramm diagramm =
        verlaufsdiagramm(m_prognose, m_unteresbmigewicht, m_oberesbmigewicht);
    // Filled before the lines, which would otherwise be hidden under the bands.
    for (const auto& zone : diagramm.zonen)
        painter.fillRect(zone.rechteck, zone.farbe);
    for (const auto& strich : diagramm.striche) {
        painter.setPen(
            QPen(strich.farbe, strich.breite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawLine(strich.linie);
    }
}
