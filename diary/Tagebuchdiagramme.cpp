/*
 * Draws the energy of each day as bars against a target, and measured and forecast weights as
 * lines. Both functions work alike: they cut the plot area out of the frame, find the range of
 * values, draw the scale, then the data over it and the days beneath, and give the painter back as
 * they got it. They take any painter, so the report and the widget share the energy chart. The
 * widgets only keep the data and draw it anew at each paint event.
 */
#include "Tagebuchdiagramme.h"

#include "Uebersichtsmodell.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Tagebuchdiagramme {
namespace {

// Room for the scale on the left and the days beneath.
constexpr qreal randLinks = 44;
constexpr qreal randUnten = 16;
constexpr qreal randOben = 6;

// The margins lie inside the frame, so scale and day labels need no room outside it.
QRectF flaeche(const QRectF& rahmen) {
    return rahmen.adjusted(randLinks, randOben, -4, -randUnten);
}

// A round step for the scale, so that a few lines cover the range.
double schritt(double spanne) {
    // Aims at about four steps and takes the next round one upwards: a range of 2200 gives 550,
    // and as 500 is too small, 1000. The range must be above zero for the logarithm; the callers
    // pass at least 100 and 2.
    const double roh = spanne / 4;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (const double faktor : {1.0, 2.0, 2.5, 5.0})
        if (faktor * zehner >= roh)
            return faktor * zehner;
    return 10 * zehner;
}

// Horizontal lines with their values on the left, from unten to oben.
void skala(QPainter& painter, const QRectF& f, double unten, double oben) {
    const double s = schritt(oben - unten);
    const QLocale locale;
    painter.setPen(QColor(220, 220, 220));
    // Starts at the first multiple of the step within the range: from 79.7 with a step of 2, at
    // 80. The tiny allowance keeps the top line when repeated adding ends a hair above oben.
    for (double w = std::ceil(unten / s) * s; w <= oben + 1e-9; w += s) {
        // Painter coordinates grow downwards, so the value's share of the height is taken off the
        // bottom edge.
        const qreal y = f.bottom() - (w - unten) / (oben - unten) * f.height();
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(0 + f.left() - randLinks, y - 8, randLinks - 4, 16),
                         Qt::AlignRight | Qt::AlignVCenter, locale.toString(w, 'f', s < 1 ? 1 : 0));
    }
}

// The day numbers beneath; every day for a week, fewer where they would crowd.
void tage(QPainter& painter, const QRectF& f, QDate von, int anzahl) {
    const qreal breite = f.width() / anzahl;
    // On a plot 700 wide, 30 days have 23 each and are all labelled, 60 days have under 12 and get
    // every second, 90 days have under 8 and get every fifth. Counting begins at von, not at the
    // first of a month.
    const int jede = breite >= 18 ? 1 : breite >= 9 ? 2 : 5;
    painter.setPen(Qt::darkGray);
    for (int t = 0; t < anzahl; t += jede) {
        const QDate tag = von.addDays(t);
        const QString text = anzahl <= 7 ? QLocale().dayName(tag.dayOfWeek(), QLocale::ShortFormat)
                                         : QString::number(tag.day());
        painter.drawText(QRectF(f.left() + t * breite, f.bottom() + 1, breite, randUnten - 1),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }
}

} // namespace

void energieZeichnen(QPainter& painter, const QRectF& rahmen,
                     const Uebersichtsrechnung::Uebersicht& u) {
    const int anzahl = int(u.tage.size());
    // Without days there is nothing to divide the width by.
    if (anzahl == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF f = flaeche(rahmen);
    // Begins with the target so that its line stays inside the plot even when every day lies below
    // it.
    float hoechste = float(u.energieziel);
    for (const Uebersichtsrechnung::Tag& t : u.tage)
        hoechste = std::max(hoechste, t.bewertung.energie);
    // A tenth of headroom: a highest value of 2500 gives a scale up to 2750. The minimum of 100
    // keeps the divisions below valid when target and days are all zero.
    const double oben = std::max(100.0, double(hoechste) * 1.1);
    skala(painter, f, 0, oben);
    const qreal breite = f.width() / anzahl;
    for (int i = 0; i < anzahl; ++i) {
        const Planbewertung::Ergebnis& b = u.tage[i].bewertung;
        // An empty day keeps its place as a gap, so the bars stay above their day labels.
        if (b.leer)
            continue;
        const qreal hoehe = b.energie / oben * f.height();
        // The bar takes 70 % of the day's width, with 15 % free on either side.
        const QRectF balken(f.left() + i * breite + breite * 0.15, f.bottom() - hoehe, breite * 0.7,
                            hoehe);
        const QColor farbe =
            farbeVonCode(Planbewertung::farbcodeVon(b.anteile[Datenmodul::Kal].balken.stufe));
        painter.fillRect(balken, farbe.isValid() ? farbe.darker(130) : QColor(Qt::gray));
    }
    // The target.
    const qreal y = f.bottom() - u.energieziel / oben * f.height();
    // Drawn after the bars, which would otherwise hide it.
    painter.setPen(QPen(Qt::black, 1.2, Qt::DashLine));
    painter.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(f.left() + 2, y - 14, f.width() - 4, 13), Qt::AlignRight,
                     QCoreApplication::translate("Tafelrat", "Ziel %1 kcal")
                         .arg(QLocale().toString(u.energieziel)));
    painter.drawLine(f.bottomLeft(), f.bottomRight());
    tage(painter, f, u.von, anzahl);
    painter.restore();
}

void gewichtZeichnen(QPainter& painter, const QRectF& rahmen, QDate von, QDate bis,
                     const QList<Gewichtsverlaufrechnung::Punkt>& gemessen,
                     const QList<Gewichtsverlaufrechnung::Punkt>& prognose) {
    if (!von.isValid() || !bis.isValid() || bis < von)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF f = flaeche(rahmen);
    // Both ends count, so a single day gives 1 and the width is never divided by zero.
    const int anzahl = int(von.daysTo(bis)) + 1;
    // The two start the wrong way round; they stay so only when neither list has a point, and then
    // the scale runs from 0 to 100.
    float tief = std::numeric_limits<float>::max();
    float hoch = std::numeric_limits<float>::lowest();
    for (const auto* liste : {&gemessen, &prognose})
        for (const Gewichtsverlaufrechnung::Punkt& p : *liste) {
            tief = std::min(tief, p.kg);
            hoch = std::max(hoch, p.kg);
        }
    if (tief > hoch) {
        tief = 0;
        hoch = 100;
    }
    // At least two kg shown, a little room above and below.
    const double mitte = (double(tief) + hoch) / 2;
    // Values from 80 to 84 have their middle at 82 and half a range of 2 * 1.15 = 2.3, so 79.7 to
    // 84.3 is shown. A single 80 gives 79 to 81, which also keeps the range from being zero.
    const double halb = std::max(1.0, (double(hoch) - tief) / 2 * 1.15);
    const double unten = mitte - halb;
    const double oben = mitte + halb;
    skala(painter, f, unten, oben);
    const qreal breite = f.width() / anzahl;
    const auto punkt = [&](const Gewichtsverlaufrechnung::Punkt& p) {
        // The half day puts the point in the middle of its day's column, above the label.
        return QPointF(f.left() + (von.daysTo(p.datum) + 0.5) * breite,
                       f.bottom() - (p.kg - unten) / (oben - unten) * f.height());
    };
    // Joined in the order given, so the forecast has to arrive sorted by date, unlike the measured
    // weights.
    if (!prognose.isEmpty()) {
        QPainterPath linie(punkt(prognose.first()));
        for (const Gewichtsverlaufrechnung::Punkt& p : prognose)
            linie.lineTo(punkt(p));
        painter.setPen(QPen(QColor(0, 90, 200), 1.5, Qt::DashLine));
        painter.drawPath(linie);
    }
    // Sorted in a copy, as the caller's list is const; unsorted, the line would run back and
    // forth.
    QList<Gewichtsverlaufrechnung::Punkt> sortiert = gemessen;
    std::sort(sortiert.begin(), sortiert.end(),
              [](const auto& a, const auto& b) { return a.datum < b.datum; });
    painter.setPen(QPen(QColor(200, 40, 0), 1.5));
    for (qsizetype i = 1; i < sortiert.size(); ++i)
        painter.drawLine(punkt(sortiert[i - 1]), punkt(sortiert[i]));
    // Set only now, because a brush would have filled the area of the forecast's path. A single
    // measurement has no line and shows as a dot alone.
    painter.setBrush(QColor(200, 40, 0));
    for (const Gewichtsverlaufrechnung::Punkt& p : sortiert)
        painter.drawEllipse(punkt(p), 3, 3);
    painter.setPen(Qt::black);
    painter.drawLine(f.bottomLeft(), f.bottomRight());
    tage(painter, f, von, anzahl);
    painter.restore();
}

} // namespace Tagebuchdiagramme

Energiediagramm::Energiediagramm(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(140);
}

void Energiediagramm::setzen(const Uebersichtsrechnung::Uebersicht& uebersicht) {
    // Kept as a member because painting happens later, when the event loop gets to it; update only
    // requests it.
    m_uebersicht = uebersicht;
    update();
}

void Energiediagramm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Tagebuchdiagramme::energieZeichnen(painter, rect(), m_uebersicht);
}

Gewichtsdiagramm::Gewichtsdiagramm(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(110);
}

void Gewichtsdiagramm::setzen(QDate von, QDate bis, QList<Gewichtsverlaufrechnung::Punkt> gemessen,
                              QList<Gewichtsverlaufrechnung::Punkt> prognose) {
    m_von = von;
    m_bis = bis;
    m_gemessen = std::move(gemessen);
    m_prognose = std::move(prognose);
    update();
}

void Gewichtsdiagramm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Range and positions are worked out from the current size each time, so a resize needs no
    // handling of its own.
    Tagebuchdiagramme::gewichtZeichnen(painter, rect(), m_von, m_bis, m_gemessen, m_prognose);
}
