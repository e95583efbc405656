#pragma once

#include <optional>
#include <string_view>

// A decimal number in plain ASCII, "[+-]digits[.digits][(e|E)[+-]digits]" with digits on at
// least one side of the point, the whole text. Read as std::from_chars reads it, except that a
// value too small for a double is 0 and one too large is infinite, each with its sign, where
// from_chars only says it is out of range. None for any other text.
std::optional<double> dezimalzahl(std::string_view text);
