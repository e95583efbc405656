/*
 * Rates a day's plan against the daily need. bewerten first derives the needs, then sums the food
 * records over the entries in one pass and turns the sums into percentages; a percentage becomes a
 * bar level through the band tables and, independently, a point through the scoring ranges.
 * Disease marks are counted per entry and can add points of their own, and the total picks the
 * overall level. farbcode and farbbaender read the same band tables, so their colours agree with
 * the bars. mahlzeitsummen is a separate pass that only sums by meal. No state is kept between
 * calls.
 */
#include "Planbewertung.h"

#include "Ganzzahl.h"
#include "Mengenrechnung.h"
#include "Tagesbedarfswerte.h"
#include "Wertungsstufe.h"

#include <algorithm>
#include <limits>

namespace Planbewertung {

namespace {

constexpr int anzahl = Datenmodul::AnzahlFelder;

// The colour classes of the rating bars.
enum class Farbklasse { Energie, Ballaststoffe, Cholesterin, Mineralstoff, Eisen, Vitamin };
// Indexed by record field, so the order must follow Datenmodul::Feld. Too few entries would still
// compile: the rest would be zero-initialised, which is Farbklasse::Energie.
constexpr std::array<Farbklasse, anzahl> farbklassen = {
    Farbklasse::Energie,      Farbklasse::Energie,       Farbklasse::Energie,
    Farbklasse::Energie,      Farbklasse::Ballaststoffe, Farbklasse::Cholesterin,
    Farbklasse::Mineralstoff, Farbklasse::Mineralstoff,  Farbklasse::Mineralstoff,
    Farbklasse::Mineralstoff, Farbklasse::Mineralstoff,  Farbklasse::Eisen,
    Farbklasse::Vitamin,      Farbklasse::Vitamin,       Farbklasse::Vitamin,
    Farbklasse::Vitamin,      Farbklasse::Vitamin};

// The ranges that earn a point; they differ from the colour classes.
enum class Punktbereich { Normal, Ballaststoffe, Cholesterin, VitaminA };
// Indexed like farbklassen. A point does not follow from a green bar: cholesterol at 80 percent is
// green without a point, at 50 percent blue with one.
constexpr std::array<Punktbereich, anzahl> punktbereiche = {
    Punktbereich::Normal,   Punktbereich::Normal,        Punktbereich::Normal,
    Punktbereich::Normal,   Punktbereich::Ballaststoffe, Punktbereich::Cholesterin,
    Punktbereich::Normal,   Punktbereich::Normal,        Punktbereich::Normal,
    Punktbereich::Normal,   Punktbereich::Normal,        Punktbereich::Normal,
    Punktbereich::VitaminA, Punktbereich::Normal,        Punktbereich::Normal,
    Punktbereich::Normal,   Punktbereich::Normal};

constexpr auto gruen = Wertungsstufe::gut;
constexpr auto blau = Wertungsstufe::mittel;
constexpr auto rot = Wertungsstufe::schlecht;
// Larger than any finite percentage; as the last bands also include it, only a value that is not a
// number gets past them.
constexpr float ohneEnde = std::numeric_limits<float>::infinity();
using B = Bedeutung;

// The finite limits are excluded, so 30 is already blue, 70 green and 110 blue again. Green thus
// coincides with the normal scoring range.
constexpr Farbband energiebaender[] = {{30, false, rot, B::ZuWenig},
                                       {70, false, blau, B::Wenig},
                                       {110, false, gruen, B::Genug},
                                       {120, false, blau, B::Viel},
                                       {ohneEnde, true, rot, B::ZuViel}};
constexpr Farbband ballaststoffbaender[] = {
    {30, false, rot, B::ZuWenig}, {70, false, blau, B::Wenig}, {ohneEnde, true, gruen, B::Genug}};
constexpr Farbband cholesterinbaender[] = {{30, false, rot, B::ZuWenig},
                                           {70, false, blau, B::Wenig},
                                           {100, true, gruen, B::Genug},
                                           {ohneEnde, true, rot, B::ZuViel}};
// Exactly 120 counts as still acceptable.
constexpr Farbband mineralstoffbaender[] = {{40, false, rot, B::ZuWenig},
                                            {70, false, blau, B::Wenig},
                                            {100, true, gruen, B::Genug},
                                            {120, true, blau, B::Viel},
                                            {ohneEnde, true, rot, B::ZuViel}};
// More iron than the need is bad.
constexpr Farbband eisenbaender[] = {{40, false, rot, B::ZuWenig},
                                     {70, false, blau, B::Wenig},
                                     {100, true, gruen, B::Genug},
                                     {ohneEnde, true, rot, B::ZuViel}};
constexpr Farbband vitaminbaender[] = {{40, false, rot, B::ZuWenig},
                                       {70, false, blau, B::Wenig},
                                       {120, true, gruen, B::Genug},
                                       {140, true, blau, B::Viel},
                                       {ohneEnde, true, rot, B::ZuViel}};

// The tables differ in length, hence a span. They have static storage, so the span stays valid
// after the return.
std::span<const Farbband> baender(Farbklasse klasse) {
    switch (klasse) {
    case Farbklasse::Energie:
        return energiebaender;
    case Farbklasse::Ballaststoffe:
        return ballaststoffbaender;
    case Farbklasse::Cholesterin:
        return cholesterinbaender;
    case Farbklasse::Mineralstoff:
        return mineralstoffbaender;
    case Farbklasse::Eisen:
        return eisenbaender;
    case Farbklasse::Vitamin:
        break;
    }
    return vitaminbaender;
}

// None where the percentage falls in no band (it is not a number); the bar then stays.
std::optional<Wertungsstufe> stufe(Farbklasse klasse, float p) {
    // The first band that fits wins, and a band's lower end is just the limit before it, so the
    // tables must stay in ascending order. For a mineral at exactly 70, the limits 40 and 70 both
    // fail and the band up to 100 gives green.
    for (const Farbband& band : baender(klasse))
        if (p < band.grenze || (band.einschliesslich && p == band.grenze))
            return band.stufe;
    return std::nullopt;
}

// Comparisons with a value that is not a number are false, so such a share earns no point.
bool punkt(Punktbereich bereich, float p) {
    switch (bereich) {
    case Punktbereich::Normal:
        return p >= 70 && p < 110;
    case Punktbereich::Ballaststoffe:
        return p >= 70;
    case Punktbereich::Cholesterin:
        return p >= 30 && p <= 70;
    case Punktbereich::VitaminA:
        return p >= 70 && p < 100;
    }
    return false;
}

Anteil anteil(int feld, float prozent) {
    Anteil a;
    a.prozent = prozent;
    // Level and length are set together or not at all, and abschneiden is not called for a value
    // that is not a number.
    if (const auto s = stufe(farbklassen[size_t(feld)], prozent)) {
        a.balken.stufe = s;
        a.balken.laenge = abschneiden(prozent);
    }
    a.punkt = punkt(punktbereiche[size_t(feld)], prozent);
    return a;
}

// Protein, fat and carbohydrate against their part of the energy target, in whole numbers: the
// nutrient's energy and the target's part are truncated first.
float ganzzahligerAnteil(float energieDesNaehrstoffs, int energieziel, double teil) {
    // Example: a target of 2000 kcal with part 0.2 gives 400; 90.5 g of protein bring 362 kcal,
    // and 362 * 100 / 400 is 90, not 90.5.
    const qint64 d = abschneiden(double(energieziel) * teil);
    // A small target truncates to zero, as 4 kcal * 0.2 = 0.8 does, and the integer division below
    // would then be undefined.
    if (d == 0)
        return 0;
    // Widened before the multiplication, since a 32-bit product would overflow from about 21.5
    // million kcal.
    return float(qint64(abschneiden(energieDesNaehrstoffs)) * 100 / d);
}

float anteilAmBedarf(float summe, const Tagesbedarfswerte::Bedarf& b) {
    // A need in doppelt takes precedence and divides in double precision. If both needs and the
    // sum are zero, the other division gives a value that is not a number, and the bar stays as it
    // was.
    if (b.doppelt != 0)
        return float(double(100.0f * summe) / b.doppelt);
    return 100.0f * summe / b.einfach;
}

// The count that outnumbers both others is written large and in colour, the others small and
// black; with a tie for the most all three stay plain.
void hervorheben(Kennzeichenzaehlung& z) {
    constexpr Zaehlerstil klein{Zaehlerfarbe::Schwarz, 9};
    const int pos = z.pos.anzahl;
    const int neutral = z.neutral.anzahl;
    const int neg = z.neg.anzahl;
    if (pos > neutral && pos > neg) {
        z.pos.stil = Zaehlerstil{Zaehlerfarbe::Gruen, 11};
        z.neutral.stil = klein;
        z.neg.stil = klein;
    } else if (neutral > pos && neutral > neg) {
        z.neutral.stil = Zaehlerstil{Zaehlerfarbe::Blau, 12};
        z.pos.stil = klein;
        z.neg.stil = klein;
    } else if (neg > pos && neg > neutral) {
        z.neg.stil = Zaehlerstil{Zaehlerfarbe::Rot, 12};
        z.pos.stil = klein;
        z.neutral.stil = klein;
    }
    // Also set on a tie, where no branch above runs: five "+" against five "0" is not favourable.
    z.guenstig = pos > neutral && pos > neg;
}

} // namespace

std::optional<int> farbcode(Datenmodul::Feld feld, float prozent) {
    if (const auto s = stufe(farbklassen[size_t(feld)], prozent))
        return balkenfarbcode(*s);
    return std::nullopt;
}

std::span<const Farbband> farbbaender(Datenmodul::Feld feld) {
    return baender(farbklassen[size_t(feld)]);
}

// An empty plan still gets its needs, but its shares and points stay zero, so its judgement is
// schlecht.
Ergebnis bewerten(std::span<const Planeintrag> eintraege, const Nachschlagen& nachschlagen,
                  int energieziel, const Referenzwerte::Tabelle& tabelle) {
    Ergebnis e;
    e.bedarf[Datenmodul::Kal] = energieziel;
    // Protein, fat and carbohydrate get 20, 30 and 50 percent of the target, at 4, 9 and 4 kcal
    // per gram: 2000 kcal become 100 g, 66.7 g and 250 g. The same parts are passed to
    // ganzzahligerAnteil below and must change with these.
    e.bedarf[Datenmodul::Protein] = double(energieziel) * 0.2 / 4;
    e.bedarf[Datenmodul::Fett] = double(energieziel) * 0.3 / 9;
    e.bedarf[Datenmodul::Kh] = double(energieziel) * 0.5 / 4;
    for (int feld = Datenmodul::Bs; feld < anzahl; ++feld)
        e.bedarf[size_t(feld)] = tabelle[size_t(feld)].wert();
    if (eintraege.empty()) {
        // Empty bars, with the colour they had.
        for (Anteil& a : e.anteile)
            a.balken.laenge = 0;
    } else {
        e.leer = false;
        float energie = 0;
        std::array<float, anzahl> summe{};
        for (const Planeintrag& eintrag : eintraege) {
            // Added before the lookup, so the weight includes entries without a record, which add
            // nothing to the other sums.
            e.menge += eintrag.menge;
            const Datenmodul* r = nachschlagen(eintrag.schluessel);
            if (!r)
                continue;
            e.summen[Datenmodul::Kal] += Mengenrechnung::malAnteil(r->kal(), eintrag.menge);
            // The rated energy comes from the nutrients, not from the food's own kcal summed
            // above, so the two can differ. A record with 10 g protein, 20 g carbohydrate and 5 g
            // fat enters as 40 + 80 + 45 = 165 kcal before scaling by the amount.
            energie += Mengenrechnung::malAnteil(
                4.0f * r->protein() + 4.0f * r->kh() + 9.0f * r->fett(), eintrag.menge);
            for (int feld = Datenmodul::Protein; feld < anzahl; ++feld)
                summe[size_t(feld)] +=
                    Mengenrechnung::malAnteil(r->wert(Datenmodul::Feld(feld)), eintrag.menge);
            for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k) {
                // Marks count once per entry whatever its amount. A missing mark, or any text
                // other than these three, is not counted.
                const Datenmodul::Text& zeichen = r->kennzeichen(Datenmodul::Kennzeichen(k));
                if (!zeichen)
                    continue;
                Kennzeichenzaehlung& z = e.kennzeichen[size_t(k)];
                if (*zeichen == u"+")
                    ++z.pos.anzahl;
                else if (*zeichen == u"0")
                    ++z.neutral.anzahl;
                else if (*zeichen == u"-")
                    ++z.neg.anzahl;
            }
        }

        e.energie = energie;
        for (int feld = Datenmodul::Protein; feld < anzahl; ++feld)
            e.summen[size_t(feld)] = summe[size_t(feld)];
        e.kalorienerrechnet = abschneiden(energie);
        // With a zero target the share is 0, which lands in the red band, instead of a division by
        // zero.
        e.anteile[Datenmodul::Kal] =
            anteil(Datenmodul::Kal, energieziel == 0 ? 0 : 100.0f * energie / float(energieziel));

        const float protein = summe[Datenmodul::Protein];
        const float fett = summe[Datenmodul::Fett];
        const float kh = summe[Datenmodul::Kh];
        // Without nutrient energy, for instance when no entry has a record, the split stays at
        // zero. Otherwise 165 kcal made of 40, 45 and 80 split into about 24.2, 27.3 and 48.5
        // percent.
        if (energie != 0) {
            e.anteilProtein = 4.0f * protein * 100.0f / energie;
            e.anteilFett = 9.0f * fett * 100.0f / energie;
            e.anteilKohlenhydrate = 4.0f * kh * 100.0f / energie;
        }
        e.anteile[Datenmodul::Protein] =
            anteil(Datenmodul::Protein, ganzzahligerAnteil(4.0f * protein, energieziel, 0.2));
        e.anteile[Datenmodul::Fett] =
            anteil(Datenmodul::Fett, ganzzahligerAnteil(9.0f * fett, energieziel, 0.3));
        e.anteile[Datenmodul::Kh] =
            anteil(Datenmodul::Kh, ganzzahligerAnteil(4.0f * kh, energieziel, 0.5));
        for (int feld = Datenmodul::Bs; feld < anzahl; ++feld)
            e.anteile[size_t(feld)] =
                anteil(feld, anteilAmBedarf(summe[size_t(feld)], tabelle[size_t(feld)]));

        // Needs the final counts, so it runs after the entry loop; guenstig is then read for the
        // points.
        for (Kennzeichenzaehlung& z : e.kennzeichen)
            hervorheben(z);
    }

    e.punkte = int(std::count_if(e.anteile.begin(), e.anteile.end(),
                                 [](const Anteil& a) { return a.punkt; })) +
               int(std::count_if(e.kennzeichen.begin(), e.kennzeichen.end(),
                                 [](const Kennzeichenzaehlung& z) { return z.guenstig; }));
    // So 17 points are gut, 9 to 16 mittel and 8 or fewer schlecht.
    e.urteil = e.punkte > 16   ? Wertungsstufe::gut
               : e.punkte >= 9 ? Wertungsstufe::mittel
                               : Wertungsstufe::schlecht;
    return e;
}

std::array<Mahlzeitsumme, anzahlMahlzeiten> mahlzeitsummen(std::span<const Planeintrag> eintraege,
                                                           const Nachschlagen& nachschlagen) {
    std::array<Mahlzeitsumme, anzahlMahlzeiten> summen{};
    for (const Planeintrag& eintrag : eintraege) {
        // The meal is used as an index unchecked, so it must lie below anzahlMahlzeiten. Meals
        // without entries keep their zeros in the result.
        Mahlzeitsumme& s = summen[size_t(eintrag.mahlzeit)];
        // Counted before the lookup, so an entry without a record still shows up in its meal.
        ++s.eintraege;
        const Datenmodul* r = nachschlagen(eintrag.schluessel);
        if (!r)
            continue;
        s.kal += Mengenrechnung::malAnteil(r->kal(), eintrag.menge);
        s.protein += Mengenrechnung::malAnteil(r->protein(), eintrag.menge);
        s.fett += Mengenrechnung::malAnteil(r->fett(), eintrag.menge);
        s.kh += Mengenrechnung::malAnteil(r->kh(), eintrag.menge);
    }
    return summen;
}

} // namespace Planbewertung
