#include "Naehrwertanzeige.h"

#include "Ganzzahl.h"
#include "Mengenrechnung.h"

#include <cmath>

namespace Naehrwertanzeige {

float fuerMenge(float wertJe100g, int gramm) {
    return Mengenrechnung::malMengeDurchHundert(wertJe100g, float(gramm));
}

Anzeigewerte fuerMenge(const Datenmodul& lebensmittel, int gramm) {
    Anzeigewerte a;
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
        a.werte[f] = fuerMenge(lebensmittel.wert(Datenmodul::Feld(f)), gramm);
    return a;
}

// Multiplied in double and narrowed once, so the factor keeps its digits until the end.
float kilojoule(float kcal) {
    return float(double(kcal) * 4.17910447761194);
}

int nachkommastellen(Datenmodul::Feld feld) {
    switch (feld) {
    case Datenmodul::Protein:
    case Datenmodul::Fett:
    case Datenmodul::Kh:
    case Datenmodul::Bs:
    case Datenmodul::Vitc:
        return 1;
    case Datenmodul::Fe:
    case Datenmodul::B1:
    case Datenmodul::B2:
    case Datenmodul::B6:
        return 2;
    default:
        return 0;
    }
}

QString anzeigetext(float wert, int stellen, const QLocale& sprache) {
    // The fields can be edited in the save box and are read back: with a thousands separator,
    // "38.758" would read as 38,758 under the rule that a point is a decimal mark.
    QLocale locale = sprache;
    locale.setNumberOptions(sprache.numberOptions() | QLocale::OmitGroupSeparator);
    if (stellen > 0)
        return locale.toString(double(wert), 'f', stellen);
    if (std::isnan(wert))
        return locale.toString(0);
    // Adding 0 turns the -0 of a small negative value into 0.
    return locale.toString(std::trunc(double(wert)) + 0.0, 'f', 0);
}

namespace {

// The three parts arrive already multiplied by 100, so the quotients are percentages. A total of 0
// leaves the shares at 0 instead of dividing by it.
Energieverteilung anteile(float gesamtkal, float protein, float kh, float fett) {
    Energieverteilung e;
    e.gesamtkal = gesamtkal;
    if (gesamtkal != 0) {
        e.kalumrprot = protein / gesamtkal;
        e.kalumrkh = kh / gesamtkal;
        e.kalumrfett = fett / gesamtkal;
    }
    return e;
}

} // namespace

// For 10 g protein, 20 g carbohydrate and 10 g fat: 40 + 80 + 90 = 210 kcal, and protein has 4000
// / 210, about 19 percent.
Energieverteilung energieverteilung(float protein, float kh, float fett) {
    const float gesamtkal = protein * 4 + kh * 4 + fett * 9;
    return anteile(gesamtkal, protein * 4 * 100, kh * 4 * 100, fett * 9 * 100);
}

// Truncation comes before the energy is formed: 10.9, 20.5 and 5.7 g count as 10, 20 and 5, which
// makes 165 kcal.
Energieverteilung energieverteilungGanzzahlig(float protein, float kh, float fett) {
    // 64-bit products, so that huge own-food values cannot overflow.
    const qint64 p = abschneiden(protein);
    const qint64 c = abschneiden(kh);
    const qint64 f = abschneiden(fett);
    Energieverteilung e =
        anteile(float(p * 4 + c * 4 + f * 9), float(p * 400), float(c * 400), float(f * 900));
    e.proteingramm = int(p);
    e.khgramm = int(c);
    e.fettgramm = int(f);
    return e;
}

std::array<Anzeigefarbe, Datenmodul::AnzahlKennzeichen>
kennzeichenfarben(const std::array<QString, Datenmodul::AnzahlKennzeichen>& kennzeichen) {
    std::array<Anzeigefarbe, Datenmodul::AnzahlKennzeichen> farben{};
    // Carried from mark to mark: "+", "", "-", "" gives green, green, red, red.
    Anzeigefarbe vorige = Anzeigefarbe::Standard;
    for (size_t i = 0; i < kennzeichen.size(); ++i) {
        if (kennzeichen[i] == QLatin1String("+"))
            vorige = Anzeigefarbe::Gruen;
        else if (kennzeichen[i] == QLatin1String("-"))
            vorige = Anzeigefarbe::Rot;
        else if (kennzeichen[i] == QLatin1String("0"))
            vorige = Anzeigefarbe::Blau;
        farben[i] = vorige;
    }
    return farben;
}

} // namespace Naehrwertanzeige
