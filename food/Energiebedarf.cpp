/*
 * Computes the daily energy need in whole numbers and grades a need with a face from 1 to 3.
 */
#include "Energiebedarf.h"

#include "Ganzzahl.h"

namespace Energiebedarf {

Ergebnis berechnen(const Eingaben& e) {
    const float basis = ((e.gewichtKg * 20.0f) * e.arbeitsfaktor) * e.geschlechtsfaktor;
    const float sport = float(e.sportkal * e.sportstunden);
    Ergebnis r;
    r.kalunbereinigt = abschneiden(basis + sport);
    // The division drops the remainder: 2001 loses 400 and gives 1601.
    r.kal = e.reduktion ? r.kalunbereinigt - r.kalunbereinigt / 5 : r.kalunbereinigt;
    return r;
}

int gesicht(int kal) {
    // Later tests override earlier ones: 1000 becomes 2, then 3.
    int g = 1;
    if (kal < 1400)
        g = 2;
    if (kal > 2700)
        g = 2;
    if (kal < 1100)
        g = 3;
    if (kal > 3000)
        g = 3;
    return g;
}

} // namespace Energiebedarf
