#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// Energy used by sport: a flat figure per hour for each sport, independent of body weight.
namespace Sport {

struct Sportart {
    const char* name;     // German name, UTF-8
    const char* englisch; // English name, or nullptr where the sport has none of its own
    int kcalProStunde;
};

std::span<const Sportart> sportarten();

// The row of the sport with this German or English name; none for any other text.
std::optional<Sportart> sportart(const QString& name);

// kcal per hour of the sport with this German or English name, compared as whole strings with
// case and accents; none for any other text, the empty choice (no sport) included.
std::optional<int> kcalProStunde(const QString& name);

// What the sport box offers: the empty choice first, then the sports, by their English names in
// an English interface where they have one.
QStringList angebot(bool englisch);

// kcal per hour x hours in single precision, truncated.
int energie(int kcalProStunde, float stunden);

} // namespace Sport
