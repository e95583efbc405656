#pragma once

#include "Gewichtsverlaufrechnung.h"
#include "Uebersichtsrechnung.h"

#include <QList>
#include <QRectF>
#include <QWidget>

class QPainter;

// The overview's charts, drawn into a rectangle so that the window and the printed report draw
// the same.
namespace Tagebuchdiagramme {

// A bar of energy per day, coloured as the day's energy share, against the target as a line.
void energieZeichnen(QPainter& painter, const QRectF& rahmen,
                     const Uebersichtsrechnung::Uebersicht& uebersicht);

// The measured weights as points joined by a line, the projection as a dashed line, over the
// days von to bis.
void gewichtZeichnen(QPainter& painter, const QRectF& rahmen, QDate von, QDate bis,
                     const QList<Gewichtsverlaufrechnung::Punkt>& gemessen,
                     const QList<Gewichtsverlaufrechnung::Punkt>& prognose);

} // namespace Tagebuchdiagramme

class Energiediagramm : public QWidget {
    Q_OBJECT
public:
    explicit Energiediagramm(QWidget* parent = nullptr);
    void setzen(const Uebersichtsrechnung::Uebersicht& uebersicht);
    QSize sizeHint() const override { return {600, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Uebersichtsrechnung::Uebersicht m_uebersicht;
};

class Gewichtsdiagramm : public QWidget {
    Q_OBJECT
public:
    explicit Gewichtsdiagramm(QWidget* parent = nullptr);
    void setzen(QDate von, QDate bis, QList<Gewichtsverlaufrechnung::Punkt> gemessen,
                QList<Gewichtsverlaufrechnung::Punkt> prognose);
    const QList<Gewichtsverlaufrechnung::Punkt>& gemessen() const { return m_gemessen; }
    const QList<Gewichtsverlaufrechnung::Punkt>& prognose() const { return m_prognose; }
    QSize sizeHint() const override { return {600, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QDate m_von;
    QDate m_bis;
    QList<Gewichtsverlaufrechnung::Punkt> m_gemessen;
    QList<Gewichtsverlaufrechnung::Punkt> m_prognose;
};
