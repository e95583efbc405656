/*
 * Reads decimal numbers independently of the locale. eingabezahl turns typed text into plain ASCII
 * with a point and hands it to dezimalzahl, which checks the form itself, lets std::from_chars
 * compute the value and uses its own scan of the digits to tell too small from too large.
 */
#include "Dezimalzahl.h"

#include <charconv>
#include <limits>

namespace {

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<double> dezimalzahl(std::string_view text) {
    // The sign is taken off here because from_chars accepts no plus. A second sign, as in "+-5",
    // stays in the rest and fails for want of a digit.
    const bool negativ = !text.empty() && text.front() == '-';
    std::string_view rest = text;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
        rest.remove_prefix(1);
    // The decimal exponent of the first digit that is not 0, found on the way.
    size_t i = 0;
    // Counts digits across the point, so that ganzeStellen - 1 - ersteStelle + exponent is the
    // power of ten of the first digit that is not 0. For "0.001e-400" that is 1 - 1 - 3 - 400 =
    // -403, so 0; for "12e400" it is 2 - 1 - 0 + 400 = 401, so infinite.
    long long stelle = 0;
    bool ziffern = false;
    bool vorNull = true; // only zeros so far
    long long ersteStelle = 0;
    for (; i < rest.size() && ziffer(rest[i]); ++i, ++stelle) {
        ziffern = true;
        if (vorNull && rest[i] != '0') {
            vorNull = false;
            ersteStelle = stelle;
        }
    }
    const long long ganzeStellen = stelle;
    if (i < rest.size() && rest[i] == '.') {
        ++i;
        for (; i < rest.size() && ziffer(rest[i]); ++i, ++stelle) {
            ziffern = true;
            if (vorNull && rest[i] != '0') {
                vorNull = false;
                ersteStelle = stelle;
            }
        }
    }
    if (!ziffern)
        return std::nullopt;
    long long exponent = 0;
    if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
        ++i;
        const bool exponentNegativ = i < rest.size() && rest[i] == '-';
        if (i < rest.size() && (rest[i] == '-' || rest[i] == '+'))
            ++i;
        if (i == rest.size() || !ziffer(rest[i]))
            return std::nullopt;
        // Every digit is consumed, but the value stops growing once it reaches 1'000'000'000, so
        // an exponent of any length stays below ten times that and cannot overflow.
        for (; i < rest.size() && ziffer(rest[i]); ++i)
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (rest[i] - '0');
        if (exponentNegativ)
            exponent = -exponent;
    }
    if (i != rest.size())
        return std::nullopt;

    double wert = 0;
    const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), wert);
    if (fehler == std::errc::result_out_of_range) {
        // The first digit's place decides: below 1 the value is too small, above too large.
        const bool winzig = vorNull || ganzeStellen - 1 - ersteStelle + exponent < 0;
        wert = winzig ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (fehler != std::errc() || ende != rest.data() + rest.size()) {
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

std::optional<double> eingabezahl(QStringView text) {
    const QStringView t = text.trimmed();
    std::string ascii;
    ascii.reserve(size_t(t.size()));
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ascii += char(t[i++].unicode());
    bool ziffern = false;
    bool marke = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // Only ASCII digits pass, which keeps the cast to char exact; digits of other scripts end
        // in none.
        if (c >= u'0' && c <= u'9') {
            ascii += char(c.unicode());
            ziffern = true;
        } else if ((c == u',' || c == u'.') && !marke) {
            ascii += '.';
            marke = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffern)
        return std::nullopt;
    // from_chars wants a digit before the point.
    const size_t vorzeichen = ascii.front() == '+' || ascii.front() == '-' ? 1 : 0;
    // ",5" has become ".5" and turns into "0.5"; "-,5" turns into "-0.5", the zero going in behind
    // the sign.
    if (ascii[vorzeichen] == '.')
        ascii.insert(vorzeichen, 1, '0');
    return dezimalzahl(ascii);
}
