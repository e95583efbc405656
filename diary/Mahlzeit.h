#pragma once

#include <QString>

#include <optional>

// The meals of a day, in the order a day shows them.
enum class Mahlzeit { Fruehstueck, Mittagessen, Abendessen, Zwischenmahlzeit };

inline constexpr int anzahlMahlzeiten = 4;

// The meal's name in the user's language.
QString mahlzeitName(Mahlzeit mahlzeit);

// The meal stored as number, or none for a number that is none.
std::optional<Mahlzeit> mahlzeitAusZahl(int zahl);
