#pragma once

#include "Mahlzeit.h"

#include <QDate>
#include <QString>

#include <optional>

// One food eaten: on which day, at which meal, at which place among the meal's foods, and how
// much.
struct Tagebucheintrag {
    qint64 id = 0;
    QDate datum;
    Mahlzeit mahlzeit = Mahlzeit::Fruehstueck;
    // 0 for the meal's first food, then 1, 2, … without gaps.
    int position = 0;
    // The food's key, as in the food dictionaries.
    QString lebensmittel;
    float menge = 0; // g
    // The named portion the amount was given in ("Scheibe"), if any.
    std::optional<QString> portion;

    bool operator==(const Tagebucheintrag&) const = default;
};
