#pragma once

// The changes the kill test's child makes, one after another, and what the diary holds after the
// first n of them: the foods of each meal of each day, in order, with their amounts.

#include "Mahlzeit.h"

#include <QDate>
#include <QString>

#include <map>
#include <utility>

namespace Abbruchfolge {

inline const QDate erster(2024, 3, 4);

struct Schritt {
    // Change n puts food "L<n>" at a place of a meal, or moves a meal's first food to the front of
    // the evening meal of the fourth day.
    bool verschieben = false;
    QDate datum;
    Mahlzeit mahlzeit = Mahlzeit::Fruehstueck;
    QString lebensmittel;
    float menge = 0;
};

inline Schritt schritt(int n) {
    Schritt s;
    s.verschieben = n % 4 == 3;
    s.datum = erster.addDays(n % 3);
    s.mahlzeit = n % 2 ? Mahlzeit::Mittagessen : Mahlzeit::Fruehstueck;
    s.lebensmittel = QStringLiteral("L%1").arg(n);
    s.menge = float(n) + 0.1f;
    return s;
}

inline const std::pair<QDate, Mahlzeit> ziel{erster.addDays(3), Mahlzeit::Abendessen};

// Where change n puts its food among the meal's anzahl foods.
inline int position(int n, int anzahl) {
    return (n * 7) % (anzahl + 1);
}

using Stand = std::map<std::pair<QDate, Mahlzeit>, QList<std::pair<QString, float>>>;

inline Stand nach(int anzahl) {
    Stand stand;
    for (int n = 0; n < anzahl; ++n) {
        const Schritt s = schritt(n);
        auto& liste = stand[{s.datum, s.mahlzeit}];
        if (s.verschieben) {
            if (!liste.isEmpty())
                stand[ziel].prepend(liste.takeFirst());
        } else {
            liste.insert(position(n, int(liste.size())), {s.lebensmittel, s.menge});
        }
    }
    std::erase_if(stand, [](const auto& paar) { return paar.second.isEmpty(); });
    return stand;
}

} // namespace Abbruchfolge
