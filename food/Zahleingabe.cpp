/*
 * Reads the number at the start of a text by copying its characters into a plain ASCII string and
 * handing that to dezimalzahl. The copy has a point for either decimal mark and holds only what
 * was recognised, so whatever follows the number has no effect.
 */
#include "Zahleingabe.h"

#include "Dezimalzahl.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

bool ziffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Independent of the C locale, which Qt sets from the environment. Too small for a float is 0,
// too large infinite.
float alsFloat(const std::string& zahl) {
    // Dereferenced without a test: the caller passes only strings with at least one digit.
    const double wert = *dezimalzahl(zahl);
    const float unendlich = std::numeric_limits<float>::infinity();
    // Tested before the cast, since converting a double beyond the float range is undefined.
    if (std::abs(wert) > double(std::numeric_limits<float>::max()))
        return wert < 0 ? -unendlich : unendlich;
    return float(wert);
}

} // namespace

float fuehrendeZahl(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    std::string zahl;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        zahl += char(text[i++].unicode());
    bool ziffern = false;
    while (i < n && ziffer(text[i])) {
        zahl += char(text[i++].unicode());
        ziffern = true;
    }
    if (i < n && (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.'))) {
        zahl += '.';
        ++i;
        while (i < n && ziffer(text[i])) {
            zahl += char(text[i++].unicode());
            ziffern = true;
        }
    }
    if (!ziffern)
        return 0;
    if (i + 1 < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // Looks ahead without moving i, so that an e without digits is left out: "5eier" gives 5,
        // "5e2" gives 500.
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))
            exponent += char(text[j++].unicode());
        if (j < n && ziffer(text[j])) {
            while (j < n && ziffer(text[j]))
                exponent += char(text[j++].unicode());
            zahl += exponent;
        }
    }
    return alsFloat(zahl);
}
