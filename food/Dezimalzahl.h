#pragma once

#include <QStringView>

#include <optional>
#include <string_view>

// A decimal number in plain ASCII, "[+-]digits[.digits][(e|E)[+-]digits]" with digits on at
// least one side of the point, the whole text. Read as std::from_chars reads it, except that a
// value too small for a double is 0 and one too large is infinite, each with its sign, where
// from_chars only says it is out of range. None for any other text. Files are read this way.
std::optional<double> dezimalzahl(std::string_view text);

// A number as the user types it into any field of the program: blanks around it, an optional
// sign, digits with at most one decimal mark, a comma or a point, digits on at least one side.
// No group separators and no exponent, so "1.000" is 1 and "0.125" is 0,125 in every language.
// Too small for a double is 0, too large infinite. None for an empty text and any other text.
std::optional<double> eingabezahl(QStringView text);
