#include "Energiebedarf.h"

#include "Ganzzahl.h"

namespace Energiebedarf {

std::optional<float> geschlechtsfaktor(int tag) {
    switch (tag) {
    case 0:
        return mann;
    case 1:
        return frau;
    default:
        return std::nullopt;
    }
}

std::optional<float> arbeitsfaktor(int tag) {
    switch (tag) {
    case 0:
        return 1.1f;
    case 1:
        return 1.3f;
    case 2:
        return 1.5f;
    default:
        return std::nullopt;
    }
}

QString geschlechtstext(float geschlechtsfaktor) {
    return double(geschlechtsfaktor) > 1.0 ? QStringLiteral("Mann") : QStringLiteral("Frau");
}

Ergebnis berechnen(const Eingaben& e) {
    const float basis = ((e.gewichtKg * 20.0f) * e.arbeitsfaktor) * e.geschlechtsfaktor;
    const float sport = float(e.sportkal * e.sportstunden);
    Ergebnis r;
    r.kalunbereinigt = abschneiden(basis + sport);
    r.kal = e.reduktion ? r.kalunbereinigt - r.kalunbereinigt / 5 : r.kalunbereinigt;
    return r;
}

int gesicht(int kal) {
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
