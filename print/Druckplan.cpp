/*
 * Turns the day's plan into the lists the print jobs work from. The entries are copied once, then
 * each function walks them in order and adds one value per entry, so position i means the same
 * entry in every list. A food that cannot be found still adds a zero or an empty text, which keeps
 * the lists aligned.
 */
#include "Druckplan.h"

#include "Ganzzahl.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Mengenrechnung.h"

#include <array>

using Mengenrechnung::malAnteil;

const Datenmodul* Druckplan::lebensmittel(int i) const {
    if (!bestand || i < 0 || i >= eintraege.size())
        return nullptr;
    return bestand->lebensmittel(eintraege[i].schluessel);
}

QStringList Druckplan::schluessel() const {
    QStringList s;
    for (const Planeintrag& e : eintraege)
        s << e.schluessel;
    return s;
}

Druckplan druckplan(const Tagesplan& plan, const Lebensmittelbestand& bestand,
                    const Koerperwerte& koerper, QWidget* boxinhalt) {
    // The entries are a copy, so later plan changes don't reach the job; the food store and the
    // widget are only pointed to and must outlive the result.
    return {plan.eintraege(), &bestand, koerper.ziel(), boxinhalt};
}

QList<int> ganzeMengen(const Druckplan& plan) {
    QList<int> mengen;
    for (const Planeintrag& e : plan.eintraege)
        mengen << abschneiden(e.menge);
    return mengen;
}

QList<int> kalorienuebergabe(const Druckplan& plan) {
    QList<int> kals;
    for (int i = 0; i < int(plan.eintraege.size()); ++i) {
        const Datenmodul* r = plan.lebensmittel(i);
        // Scaled to the amount first and made whole last, so the food's own value keeps its
        // fraction until then.
        kals << (r ? abschneiden(malAnteil(r->kal(), plan.eintraege[i].menge)) : 0);
    }
    return kals;
}

Planmodulprint::Detaillisten detaillisten(const Druckplan& plan) {
    Planmodulprint::Detaillisten d;
    // Pairs each target list in d with the field that fills it. The size must match the rows: with
    // fewer rows the rest would hold null pointers, which the loop below dereferences.
    const std::array<std::pair<QList<int>*, Datenmodul::Feld>, 15> ganzzahlig{{
        {&d.fet, Datenmodul::Fett},
        {&d.kh, Datenmodul::Kh},
        {&d.bs, Datenmodul::Bs},
        {&d.chol, Datenmodul::Chol},
        {&d.na, Datenmodul::Na},
        {&d.ka, Datenmodul::Ka},
        {&d.ca, Datenmodul::Ca},
        {&d.ph, Datenmodul::Ph},
        {&d.ma, Datenmodul::Ma},
        {&d.fe, Datenmodul::Fe},
        {&d.va, Datenmodul::Vita},
        {&d.vb1, Datenmodul::B1},
        {&d.vb2, Datenmodul::B2},
        {&d.vb6, Datenmodul::B6},
        {&d.vc, Datenmodul::Vitc},
    }};
    const std::array<std::pair<QStringList*, Datenmodul::Kennzeichen>, 4> kennzeichen{{
        {&d.uebergew, Datenmodul::Uebergewicht},
        {&d.diabet, Datenmodul::Diabetes},
        {&d.gich, Datenmodul::Gicht},
        {&d.hk, Datenmodul::Hkk},
    }};
    for (int i = 0; i < int(plan.eintraege.size()); ++i) {
        const Datenmodul* r = plan.lebensmittel(i);
        const float menge = plan.eintraege[i].menge;
        // Protein stays a float, unlike the nutrients in the table.
        d.prot << (r ? malAnteil(r->protein(), menge) : 0.0f);
        for (const auto& [liste, feld] : ganzzahlig)
            *liste << (r ? abschneiden(malAnteil(r->wert(feld), menge)) : 0);
        for (const auto& [liste, k] : kennzeichen)
            *liste << (r ? r->kennzeichen(k).value_or(QString()) : QString());
    }
    return d;
}
