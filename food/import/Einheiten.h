#pragma once

#include <QStringView>

#include <optional>

// The units of the Swiss table's unit cells and of our food record.
namespace Einheiten {

enum class Groesse { Energie, Masse, Retinolaequivalente, Betacarotinaequivalente };

// factor: how many base units (kcal, g, g retinol equivalents) one unit is.
struct Einheit {
    Groesse groesse;
    double faktor;
};

inline constexpr Einheit kcal{Groesse::Energie, 1};
inline constexpr Einheit gramm{Groesse::Masse, 1};
inline constexpr Einheit milligramm{Groesse::Masse, 1e-3};
inline constexpr Einheit mikrogrammRetinolaequivalente{Groesse::Retinolaequivalente, 1e-6};
inline constexpr Einheit mikrogrammBetacarotinaequivalente{Groesse::Betacarotinaequivalente, 1e-6};

// The unit a unit cell names ("gram", "milligram", "microgram", "kilocalorie", "retinol
// equivalent", "beta-carotene equivalent"; the last two are µg), or none for any other text.
std::optional<Einheit> ausSchweizerText(QStringView text);

// value in unit von expressed in unit nach; none when they measure different things.
std::optional<double> umrechnen(double wert, Einheit von, Einheit nach);

} // namespace Einheiten
