#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

// Recipes that hold recipes: the order in which to compute them, and the cycles to refuse.
namespace Rezeptaufloesung {

// The ingredients' keys of the recipe under a key; none for a key that is no recipe.
using Zutatenliste = std::function<std::optional<QStringList>(const QString& schluessel)>;

// A recipe that holds itself, directly or through others: the way round, from the recipe back
// to itself ("Eintopf", "Brühe", "Eintopf").
struct Kreis {
    QStringList weg;
};

// The recipes to compute for `rezept` with these ingredients (as it is about to be saved; the
// others as `zutatenVon` gives them): every recipe it holds, directly or through others, once and
// after the recipes that recipe holds, and `rezept` last. Computing them in this order, each from
// the own foods of the ones before, makes every own food follow its ingredients. A cycle is
// refused.
std::variant<QStringList, Kreis> reihenfolge(const QString& rezept, const QStringList& zutaten,
                                             const Zutatenliste& zutatenVon);

// "Ein Rezept kann sich nicht selbst enthalten: Eintopf → Brühe → Eintopf."
QString meldung(const Kreis& kreis);

} // namespace Rezeptaufloesung
