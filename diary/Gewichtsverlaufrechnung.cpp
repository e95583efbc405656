/*
 * Projects a weight for each day of a period and picks the measured weight such a projection can
 * start from. Every day is computed afresh from the start weight, not from the day before.
 */
#include "Gewichtsverlaufrechnung.h"

#include "Gewichtsprognose.h"

namespace Gewichtsverlaufrechnung {

QList<Punkt> prognose(QDate von, QDate bis, float startgewicht, int bedarf,
                      std::optional<int> zufuhr) {
    QList<Punkt> punkte;
    if (!von.isValid() || !bis.isValid() || bis < von)
        return punkte;
    Gewichtsprognose::Eingabe eingabe;
    eingabe.kalorienbedarf = bedarf;
    // Without an intake the need stands in for it, and planLeer marks the case.
    eingabe.kalorienerrechnet = zufuhr.value_or(bedarf);
    eingabe.planLeer = !zufuhr;
    eingabe.gewicht = startgewicht;
    const qint64 tage = von.daysTo(bis);
    // Both ends count: from the 1st to the 7th daysTo gives 6, which makes seven points.
    punkte.reserve(tage + 1);
    for (qint64 t = 0; t <= tage; ++t)
        punkte.append(
            {von.addDays(t),
             startgewicht + Gewichtsprognose::verlustberechnen(float(t), eingabe).gewichtsverlust});
    return punkte;
}

float startgewicht(const QList<Punkt>& gemessen, QDate tag, float angegeben) {
    const Punkt* letzter = nullptr;
    for (const Punkt& p : gemessen)
        if (p.datum <= tag && (!letzter || p.datum > letzter->datum))
            letzter = &p;
    return letzter ? letzter->kg : angegeben;
}

} // namespace Gewichtsverlaufrechnung
