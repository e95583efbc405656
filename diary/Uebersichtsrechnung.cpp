/*
 * Sorts diary entries into one bucket per day, has each bucket evaluated through tagBewerten, and
 * averages the results in the same pass. Days without entries stay in the list but count neither
 * in the sums nor in the divisor.
 */
#include "Uebersichtsrechnung.h"

#include <QString>

#include <vector>

namespace Uebersichtsrechnung {

Planbewertung::Ergebnis tagBewerten(std::span<const Tagebucheintrag> eintraege,
                                    const Planbewertung::Nachschlagen& nachschlagen,
                                    int energieziel) {
    std::vector<Planeintrag> plan;
    plan.reserve(eintraege.size());
    for (const Tagebucheintrag& e : eintraege)
        plan.push_back(Planeintrag{e.lebensmittel, e.menge});
    return Planbewertung::bewerten(plan, nachschlagen, energieziel);
}

Uebersicht berechnen(QDate von, QDate bis, std::span<const Tagebucheintrag> eintraege,
                     const Planbewertung::Nachschlagen& nachschlagen, int energieziel) {
    Uebersicht u;
    u.von = von;
    u.bis = bis;
    u.energieziel = energieziel;
    // Both ends count: Monday to Sunday is 6 days apart and gives 7. Invalid or reversed dates
    // return an overview without days.
    const qint64 anzahl = von.isValid() && bis.isValid() ? von.daysTo(bis) + 1 : 0;
    if (anzahl <= 0)
        return u;

    std::vector<std::vector<Tagebucheintrag>> jeTag(static_cast<size_t>(anzahl));
    for (const Tagebucheintrag& e : eintraege) {
        const qint64 tag = von.daysTo(e.datum);
        // daysTo gives 0 for an invalid date, which would land in the first day without the
        // isValid test.
        if (e.datum.isValid() && tag >= 0 && tag < anzahl)
            jeTag[size_t(tag)].push_back(e);
    }

    Durchschnitt& d = u.durchschnitt;
    std::array<double, Datenmodul::AnzahlFelder> summe{};
    u.tage.reserve(anzahl);
    for (qint64 i = 0; i < anzahl; ++i) {
        Tag tag{von.addDays(i), tagBewerten(jeTag[size_t(i)], nachschlagen, energieziel)};
        // Two days of 2000 and 1000 kcal in a week average 1500, not 428.
        if (!tag.bewertung.leer) {
            ++d.tage;
            d.energieSumme += tag.bewertung.energie;
            for (size_t f = 0; f < summe.size(); ++f)
                summe[f] += tag.bewertung.anteile[f].prozent;
        }
        u.tage.append(std::move(tag));
    }
    if (d.tage > 0) {
        d.energie = d.energieSumme / float(d.tage);
        d.kalorienerrechnet = int(d.energie);
        for (size_t f = 0; f < summe.size(); ++f) {
            const float prozent = float(summe[f] / d.tage);
            // The colour is classed from the averaged share, not from the colours of the days.
            d.anteile[f] = {prozent, Planbewertung::farbcode(Datenmodul::Feld(f), prozent)};
        }
    }
    return u;
}

} // namespace Uebersichtsrechnung
