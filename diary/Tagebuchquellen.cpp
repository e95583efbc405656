/*
 * Joins the diary, the foods and the body values into what the windows show. uebersicht evaluates
 * a period's entries, and gewichtsverlauf takes that result to find the weights and the projection
 * for the same days. Nothing is cached, so each call reads the owners' present state.
 */
#include "Tagebuchquellen.h"

#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Lokalisierung.h"
#include "Tagebuch.h"

namespace {

QList<Gewichtsverlaufrechnung::Punkt> punkte(const QList<Tagebuch::Gewicht>& gewichte) {
    QList<Gewichtsverlaufrechnung::Punkt> p;
    p.reserve(gewichte.size());
    for (const Tagebuch::Gewicht& g : gewichte)
        p.append({g.datum, g.kg});
    return p;
}

} // namespace

Planbewertung::Nachschlagen Tagebuchquellen::nachschlagen() const {
    // The lambda refers to the food store itself, not to this struct, so it stays usable after the
    // struct is gone, as long as the store lives.
    return [&bestand = lebensmittel](const QString& schluessel) {
        return bestand.lebensmittel(schluessel);
    };
}

QString Tagebuchquellen::anzeigename(const QString& schluessel) const {
    const Datenmodul* d = lebensmittel.lebensmittel(schluessel);
    // A known food without a name also falls back to its key, which then goes through lokalisiert
    // as a name would.
    return d ? lokalisiert(d->name().value_or(schluessel)) : schluessel;
}

Uebersichtsrechnung::Uebersicht Tagebuchquellen::uebersicht(QDate von, QDate bis) const {
    const QList<Tagebucheintrag> eintraege = tagebuch.eintraege(von, bis);
    return Uebersichtsrechnung::berechnen(von, bis, eintraege, nachschlagen(), koerper.ziel());
}

Tagebuchquellen::Gewichtsverlauf
Tagebuchquellen::gewichtsverlauf(const Uebersichtsrechnung::Uebersicht& u) const {
    Gewichtsverlauf g;
    // Only these weights are returned as measured points; the earlier ones read below serve the
    // start weight alone.
    g.gemessen = punkte(tagebuch.gewichte(u.von, u.bis));
    // The last weight before the period is where it starts from.
    const QList<Gewichtsverlaufrechnung::Punkt> davor =
        punkte(tagebuch.gewichte(u.von.addYears(-10), u.von));
    const float start =
        Gewichtsverlaufrechnung::startgewicht(davor + g.gemessen, u.von, koerper.angaben().gewicht);
    // Without a counted day there is no average, and passing 0 would project as if nothing had
    // been eaten.
    const std::optional<int> zufuhr = u.durchschnitt.tage > 0
                                          ? std::optional<int>(u.durchschnitt.kalorienerrechnet)
                                          : std::nullopt;
    g.prognose = Gewichtsverlaufrechnung::prognose(u.von, u.bis, start, koerper.bedarf(), zufuhr);
    return g;
}
