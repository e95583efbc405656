/*
 * Turns the plan's entries into the per-entry figures that the printed lists need. Each entry's
 * name is looked up through lebensmittel(), the food's value per 100 g is scaled to the entry's
 * amount, and the result is cut to a whole number, except protein, which stays a float. Every loop
 * appends exactly one element per entry, also when the food is not found, so that index i means
 * the same entry in all lists.
 */
#include "Druckplan.h"

#include "Ganzzahl.h"

#include <array>

namespace {

// A food's value per 100 g for an amount in grams, in single precision with the division first.
float fuerMenge(float je100g, float menge) {
    // Dividing first can round differently from multiplying first, and the later truncation can
    // turn that into a whole unit. For 250 g at 52 kcal per 100 g: 2.5 * 52 = 130.
    const float anteil = menge / 100.0f;
    return je100g * anteil;
}

} // namespace

// A name in both dictionaries gives the database's record. The pointer leads into the dictionary
// itself, so it must not be kept across changes to it.
const Datenmodul* Druckplan::lebensmittel(int i) const {
    const QString name = PlanArray.value(i);
    for (const Lebensmittelverzeichnis* v : {Dictionary, KundenDictionary}) {
        if (!v)
            continue;
        const auto it = v->constFind(name);
        if (it != v->constEnd())
            return &*it;
    }
    return nullptr;
}

QList<int> ganzeMengen(const Druckplan& plan) {
    QList<int> mengen;
    // value(i) gives 0 where an entry has no amount.
    for (qsizetype i = 0; i < plan.PlanArray.size(); ++i)
        mengen << abschneiden(plan.mengenarray.value(i));
    return mengen;
}

QList<int> kalorienuebergabe(const Druckplan& plan) {
    QList<int> kals;
    for (int i = 0; i < int(plan.PlanArray.size()); ++i) {
        const Datenmodul* r = plan.lebensmittel(i);
        kals << (r ? abschneiden(fuerMenge(r->kal(), plan.mengenarray.value(i))) : 0);
    }
    return kals;
}

Planmodulprint::Detaillisten detaillisten(const Druckplan& plan) {
    Planmodulprint::Detaillisten d;
    // Ties each target list to its field; a list missing here would stay empty.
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
    for (int i = 0; i < int(plan.PlanArray.size()); ++i) {
        const Datenmodul* r = plan.lebensmittel(i);
        const float menge = plan.mengenarray.value(i);
        d.prot << (r ? fuerMenge(r->protein(), menge) : 0.0f);
        for (const auto& [liste, feld] : ganzzahlig)
            *liste << (r ? abschneiden(fuerMenge(r->wert(feld), menge)) : 0);
        // A mark without a value becomes an empty string, which keeps the lists aligned.
        for (const auto& [liste, k] : kennzeichen)
            *liste << (r ? r->kennzeichen(k).value_or(QString()) : QString());
    }
    return d;
}
