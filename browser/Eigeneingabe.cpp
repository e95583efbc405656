/*
 * Turns form text into a food record: lesen() refuses a blank name first, then fills the numbers
 * in record order and gives up at the first field without one, so a half-filled record never gets
 * out.
 */
#include "Eigeneingabe.h"

#include "Dezimalzahl.h"

#include <QRegularExpression>

#include <cmath>

namespace Eigeneingabe {

std::optional<float> zahl(const QString& text, const QLocale& locale) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0f;
    bool ok = false;
    // The locale goes first, so "1.000" is 1000 in German; only what it refuses, such as "12.5",
    // is tried as a plain number.
    float wert = locale.toFloat(t, &ok);
    if (!ok) {
        static const QRegularExpression schlicht(
            QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
        if (!schlicht.match(t).hasMatch())
            return std::nullopt;
        QString punkt = t;
        punkt.replace(QLatin1Char(','), QLatin1Char('.'));
        // A number too small to hold is 0, one too large is refused below.
        const std::optional<double> d = dezimalzahl(punkt.toStdString());
        if (!d)
            return std::nullopt;
        wert = float(*d);
    }
    if (!std::isfinite(wert))
        return std::nullopt;
    return wert;
}

Ergebnis lesen(const Formular& formular, const QLocale& locale) {
    if (formular.name.trimmed().isEmpty())
        return KeinName{};
    Datenmodul r;
    r.setName(formular.name);
    for (int i = 0; i < Datenmodul::AnzahlFelder; ++i) {
        const auto feld = Datenmodul::Feld(i);
        const Zahlfeld& z = formular.werte[size_t(i)];
        // A given exact value wins and the text is not even looked at.
        const std::optional<float> wert = z.unveraendert ? z.unveraendert : zahl(z.text, locale);
        if (!wert)
            return KeineZahl{feld};
        r.setWert(feld, *wert);
    }
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        r.setKennzeichen(Datenmodul::Kennzeichen(k), formular.kennzeichen[size_t(k)]);
    return r;
}

} // namespace Eigeneingabe
