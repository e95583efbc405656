/*
 * Computes each nutrient's share of its daily need, then scores the food from those shares.
 * rechnen fills and colours the shares in the order of naehrstoffe, and only then calls
 * beurteilen, which reads both their percentages and one of their colours. relationenrechnen
 * stands apart: it turns plain amounts into ratios and units with colour codes and bar lengths.
 */
#include "Tagesbedarf.h"

#include "Ganzzahl.h"
#include "Tagesbedarfswerte.h"

namespace Tagesbedarf {

namespace {

constexpr size_t calcium = 0;
constexpr size_t vitaminA = 7;
constexpr size_t vitaminC = 11;

int anteil(float wert, const Tagesbedarfswerte::Bedarf& b) {
    // A need with doppelt set is divided in double, one without it in float, so the two paths can
    // round differently just before the cut to int.
    if (b.doppelt != 0)
        return abschneiden(double(wert * 100.0f) / b.doppelt);
    return abschneiden(wert * 100.0f / b.einfach);
}

Beurteilung beurteilen(float kal, const std::array<Anteil, anzahl>& anteile) {
    Beurteilung b;
    int ueberNull = 0;
    for (const Anteil& a : anteile)
        ueberNull += a.prozent > 0 ? 1 : 0;
    if (ueberNull < 7) {
        b.boxtitel = QStringLiteral(QT_TRANSLATE_NOOP("Tafelrat", "keine Beurteilung möglich"));
        return b;
    }
    b.moeglich = true;
    const int hundertKcal = abschneiden(kal / 100.0f);
    if (hundertKcal != 0) {
        qint64 summe = 0;
        // Vitamin A adds only a thousandth of its share, in whole numbers: 2500 adds 2, 999 adds
        // 0.
        for (size_t i = 0; i < anteile.size(); ++i)
            summe += i == vitaminA ? anteile[i].prozent / 1000 : anteile[i].prozent;
        // The integer division comes before the conversion to double: 505 over 2 gives 252. With
        // hundertKcal at 0 it is skipped and the score stays 0, which is rated red.
        b.wert = abschneiden(double(summe / hundertKcal));
    }
    if (b.wert < 10) {
        b.farbe = Anzeigefarbe::Rot;
        b.boxtitel = QStringLiteral("   ");
        b.farbcode = 1;
    } else if (b.wert < 45) {
        b.farbe = Anzeigefarbe::Blau;
        b.boxtitel = QStringLiteral("  ");
        b.farbcode = 2;
    } else if (b.wert > 45) {
        b.farbe = Anzeigefarbe::Gruen;
        b.boxtitel = QStringLiteral("   ");
        b.farbcode = 3;
    } else {
        // Exactly 45 borrows the vitamin C colour and leaves the title unset.
        b.farbe = anteile[vitaminC].farbe;
        b.farbcode = 0;
    }
    return b;
}

// Above the limit is bad, below it good; exactly at the limit the colour is left alone.
std::optional<int> farbcode(float wert, double grenze) {
    // No float equals 5.4, so a value rounded to it counts as above; 0.5 can be met exactly.
    if (double(wert) > grenze)
        return 1;
    if (double(wert) < grenze)
        return 3;
    return std::nullopt;
}

Relation verhaeltnis(float zaehler, float nenner) {
    Relation r;
    r.definiert = nenner != 0;
    r.wert = r.definiert ? zaehler / nenner : 0;
    r.farbcode = farbcode(r.wert, 0.5);
    r.balken = abschneiden(10 * r.wert);
    return r;
}

} // namespace

Ergebnis rechnen(const Eingabe& eingabe, const Referenzwerte::Tabelle& tabelle) {
    Ergebnis e;
    Anzeigefarbe vorige = Anzeigefarbe::Standard;
    for (size_t i = 0; i < anzahl; ++i) {
        Anteil& a = e.anteile[i];
        const Tagesbedarfswerte::Bedarf& bedarf = tabelle[size_t(naehrstoffe[i])];
        a.bedarf = bedarf.wert();
        a.prozent = anteil(eingabe.werte[i], bedarf);
        // Exactly 10 repeats the colour of the nutrient before. Calcium comes first and has none
        // before it, so at 10 it turns green.
        if (a.prozent < 10)
            a.farbe = Anzeigefarbe::Rot;
        else if (a.prozent > 10 || i == calcium)
            a.farbe = Anzeigefarbe::Gruen;
        else
            a.farbe = vorige;
        vorige = a.farbe;
    }
    e.beurteilung = beurteilen(eingabe.kal, e.anteile);
    return e;
}

Relationen relationenrechnen(float na, float ka, float ma, float ca, float kh) {
    Relationen r;
    r.natriumKalium = verhaeltnis(na, ka);
    r.magnesiumCalcium = verhaeltnis(ma, ca);
    r.broteinheiten.wert = kh / 12;
    r.broteinheiten.farbcode = farbcode(r.broteinheiten.wert, 5.4);
    r.broteinheiten.balken = abschneiden(10 * r.broteinheiten.wert);
    r.kohlenhydrateinheiten = kh / 10;
    return r;
}

} // namespace Tagesbedarf
