#include "Mengeneingabe.h"

#include "Dezimalzahl.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace Mengeneingabe {

std::variant<float, Fehler> lesen(const QString& text) {
    const std::optional<double> wert = eingabezahl(text);
    if (!wert)
        return Fehler::KeineZahl;
    if (*wert > double(hoechstmenge))
        return Fehler::ZuGross;
    if (*wert < 0)
        return Fehler::Negativ;
    // Too small for a float is 0 g, and so is -0.
    return float(*wert) + 0.0f;
}

std::optional<Fehler> pruefen(float menge) {
    if (std::isnan(menge))
        return Fehler::KeineZahl;
    if (menge < 0)
        return Fehler::Negativ;
    if (menge > hoechstmenge)
        return Fehler::ZuGross;
    return std::nullopt;
}

QString anzeigen(float menge) {
    // The shortest fixed text that reads back as the same float: 12.5 stays "12.5" and 0.1f is
    // "0.1", not "0.100000001". No group separators, so that the text reads back as it is shown.
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, menge, std::chars_format::fixed);
    if (fehler != std::errc())
        return QString();
    const QLocale locale;
    QString text = QString::fromLatin1(puffer, ende - puffer);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    text.replace(QLatin1Char('-'), locale.negativeSign());
    return text;
}

} // namespace Mengeneingabe
