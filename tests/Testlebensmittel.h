#pragma once

#include "Datenmodul.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

// A food for a test's small database: the named values (the rest 0) and the marks in the order
// overweight, diabetes, gout, HKK (none where the list is shorter).
inline Datenmodul testlebensmittel(const QString& name,
                                   std::initializer_list<std::pair<Datenmodul::Feld, float>> werte,
                                   const QStringList& kennzeichen = {}) {
    Datenmodul d;
    d.setName(name);
    for (const auto& [feld, wert] : werte)
        d.setWert(feld, wert);
    for (int k = 0; k < kennzeichen.size() && k < Datenmodul::AnzahlKennzeichen; ++k)
        d.setKennzeichen(Datenmodul::Kennzeichen(k), kennzeichen[k]);
    return d;
}
