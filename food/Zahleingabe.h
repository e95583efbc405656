#pragma once

#include <QString>

// The number a text starts with, after leading blanks: an optional sign, digits with a decimal
// comma or point, and an optional exponent. A text that starts with no number gives 0, as does
// an empty one; a number too large for a float gives infinity, one too small 0.
float fuehrendeZahl(const QString& text);
