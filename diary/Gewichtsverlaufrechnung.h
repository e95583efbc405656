#pragma once

#include <QDate>
#include <QList>

#include <optional>

// The weights of a period beside what the plan's projection makes of them.
namespace Gewichtsverlaufrechnung {

struct Punkt {
    QDate datum;
    float kg = 0;
    bool operator==(const Punkt&) const = default;
};

// The weight on each day from von to bis when every day brings zufuhr kcal against a need of
// bedarf, from startgewicht on von, by the plan's projection (Gewichtsprognose). Without an
// intake (no day with entries) the weight stays.
QList<Punkt> prognose(QDate von, QDate bis, float startgewicht, int bedarf,
                      std::optional<int> zufuhr);

// The weight the projection starts from: the last measured on or before the day (the weights in
// any order), else the one the body values give.
float startgewicht(const QList<Punkt>& gemessen, QDate tag, float angegeben);

} // namespace Gewichtsverlaufrechnung
