#pragma once

#include <QString>

#include <optional>
#include <variant>

// Reading an amount in grams that the user typed into the plan table, by the rule of every number
// field: "12,5", "12.5", "1.000" (1 g) and " 250 " are read; "12 g", "abc" and "1e3" are not.
namespace Mengeneingabe {

// Above this, an amount is taken for a typing slip; it also keeps every amount a valid int.
inline constexpr float hoechstmenge = 100000;

enum class Fehler { KeineZahl, Negativ, ZuGross };

// The amount, or why the text is not one.
std::variant<float, Fehler> lesen(const QString& text);

// Why an amount from elsewhere (the plan store) is none the user could have typed: not a
// number, negative or above hoechstmenge; none when it is one.
std::optional<Fehler> pruefen(float menge);

// The amount as the table shows it, in the user's locale, with no more decimals than it has.
QString anzeigen(float menge);

} // namespace Mengeneingabe
