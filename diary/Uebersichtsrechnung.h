#pragma once

#include "Datenmodul.h"
#include "Planbewertung.h"
#include "Tagebucheintrag.h"

#include <QDate>
#include <QList>

#include <array>
#include <optional>
#include <span>

// The diary over a week or a month: every day evaluated as the plan evaluates a day, and the
// period's averages over the days that have entries, coloured by the evaluation's own classes.
namespace Uebersichtsrechnung {

// The plan's evaluation of one day's entries; the one place the diary calls it.
Planbewertung::Ergebnis tagBewerten(std::span<const Tagebucheintrag> eintraege,
                                    const Planbewertung::Nachschlagen& nachschlagen,
                                    int energieziel);

struct Tag {
    QDate datum;
    // leer for a day without entries.
    Planbewertung::Ergebnis bewertung;
};

struct Mittel {
    float prozent = 0;
    std::optional<int> farbcode; // as a day's rating bar: 1 red, 2 blue, 3 green
};

struct Durchschnitt {
    int tage = 0;              // the days with entries the averages are over
    float energieSumme = 0;    // kcal over the whole period
    float energie = 0;         // kcal per day with entries
    int kalorienerrechnet = 0; // the same truncated, as the plan gives its intake
    // By record field, as Planbewertung::Ergebnis::anteile.
    std::array<Mittel, Datenmodul::AnzahlFelder> anteile{};
};

struct Uebersicht {
    QDate von;
    QDate bis;
    int energieziel = 0;
    QList<Tag> tage; // every day from von to bis
    Durchschnitt durchschnitt;
};

// The entries may come in any order; those outside von to bis are left out.
Uebersicht berechnen(QDate von, QDate bis, std::span<const Tagebucheintrag> eintraege,
                     const Planbewertung::Nachschlagen& nachschlagen, int energieziel);

} // namespace Uebersichtsrechnung
