/*
 * Turns the texts of a food form into a record, or into the one reason why it cannot be taken.
 * lesen checks the name, then has zahl read field after field into the record, and looks for
 * impossible values only once the record is complete. The first obstacle ends the reading.
 */
#include "Eigeneingabe.h"

#include "Dezimalzahl.h"
#include "Lebensmittelgrenzen.h"

#include <cmath>

namespace Eigeneingabe {

std::optional<float> zahl(const QString& text) {
    if (text.trimmed().isEmpty())
        return 0.0f;
    const std::optional<double> wert = eingabezahl(text);
    if (!wert)
        return std::nullopt;
    // A number too small to hold is 0, one too large for a float none.
    const float gelesen = float(*wert);
    if (!std::isfinite(gelesen))
        return std::nullopt;
    // Adding 0.0f turns -0 into 0 and leaves other values as they are.
    return gelesen + 0.0f;
}

Ergebnis lesen(const Formular& formular) {
    if (formular.name.trimmed().isEmpty())
        return KeinName{};
    if (const auto warum = Lebensmittelgrenzen::namensfehler(formular.name))
        return FalscherName{*warum};
    Datenmodul r;
    r.setName(formular.name);
    for (int i = 0; i < Datenmodul::AnzahlFelder; ++i) {
        const auto feld = Datenmodul::Feld(i);
        const Zahlfeld& z = formular.werte[size_t(i)];
        // The stored value wins over the text: 12.345 shown as "12,3" is kept as 12.345.
        const std::optional<float> wert = z.unveraendert ? z.unveraendert : zahl(z.text);
        if (!wert || !std::isfinite(*wert))
            return KeineZahl{feld};
        if (*wert < 0)
            return Negativ{feld};
        r.setWert(feld, *wert + 0.0f);
    }
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        r.setKennzeichen(Datenmodul::Kennzeichen(k), formular.kennzeichen[size_t(k)]);
    for (int i = 0; i < Datenmodul::AnzahlFelder; ++i) {
        const auto feld = Datenmodul::Feld(i);
        if (Lebensmittelgrenzen::unmoeglich(feld, double(r.wert(feld))))
            return Unmoeglich{r, feld};
    }
    return r;
}

} // namespace Eigeneingabe
