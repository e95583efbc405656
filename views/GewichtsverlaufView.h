#pragma once

#include "Gewichtsverlauf.h"

#include <QWidget>

// Chart of the projected weight over four weeks above the body-mass-index bands for the
// height. Drawn in fixed points (1 point per kg, 80 points per week) from the bottom left
// corner, not scaled to the view; lay it out at least 322 x 230.
class GewichtsverlaufView : public QWidget {
    Q_OBJECT

public:
    explicit GewichtsverlaufView(QWidget* parent = nullptr);

    // Call in this order whenever the projection changes.
    void wert1(int gewichtKg);         // start weight; no redraw
    void wert2(int kalorienbedarf);    // daily need in kcal at the start weight; no redraw
    void wert3(int kalorienerrechnet); // daily intake in kcal; projects the weeks, redraws
    void wert4(float groesseMeter);    // height, gives the bands; redraws

    float gewicht() const { return m_gewicht; }
    int kalorienbedarf() const { return m_kalorienbedarf; }
    int kalorienerrechnet() const { return m_kalorienerrechnet; }
    float groesse() const { return m_groesse; }
    // Weight at the start and after 1 to 4 weeks.
    const Wochengewichte& prognose() const { return m_prognose; }
    float unteresbmigewicht() const { return m_unteresbmigewicht; }
    float oberesbmigewicht() const { return m_oberesbmigewicht; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_gewicht = 0;
    int m_kalorienbedarf = 0;
    int m_kalorienerrechnet = 0;
    float m_groesse = 0;
    Wochengewichte m_prognose{};
    float m_unteresbmigewicht = 0;
    float m_oberesbmigewicht = 0;
};
