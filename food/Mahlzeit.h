#pragma once

#include <QString>
#include <QTime>

#include <optional>

// The meals of a day, in the order a day shows them.
enum class Mahlzeit { Fruehstueck, Mittagessen, Abendessen, Zwischenmahlzeit };

inline constexpr int anzahlMahlzeiten = 4;

// The meal's name in the user's language.
QString mahlzeitName(Mahlzeit mahlzeit);

// The meal stored as number, or none for a number that is none.
std::optional<Mahlzeit> mahlzeitAusZahl(int zahl);

// The meal a food eaten at that time of day most likely belongs to: breakfast before 10:30, lunch
// before 14:30, a snack before 17:30, dinner before 22:00, a snack after.
Mahlzeit mahlzeitZurZeit(QTime zeit);
