#include "Zahleingabe.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool ziffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Independent of the C locale, which Qt sets from the environment.
float alsFloat(const std::string& zahl) {
    const bool negativ = zahl.front() == '-';
    const char* anfang = zahl.data() + (zahl.front() == '+' ? 1 : 0);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(anfang, zahl.data() + zahl.size(), wert);
    const float unendlich = std::numeric_limits<float>::infinity();
    if (fehler == std::errc::result_out_of_range) {
        const bool winzig = zahl.find("e-") != std::string::npos;
        return winzig ? 0.0f : (negativ ? -unendlich : unendlich);
    }
    if (std::abs(wert) > double(std::numeric_limits<float>::max()))
        return negativ ? -unendlich : unendlich;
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
