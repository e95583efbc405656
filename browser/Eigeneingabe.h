#pragma once

#include "Datenmodul.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <variant>

// Reading an own food from a form: the input sheet, or the display when its values were
// corrected in the save box. All values are per 100 g.
namespace Eigeneingabe {

// A number as the user typed it: a blank field is 0; otherwise the number in the user's locale,
// as the display shows it ("1.000,5" in German), or a plain number with a decimal comma or
// point ("12,5", "12.5"). Anything else, and a number beyond the range of float, is none.
std::optional<float> zahl(const QString& text, const QLocale& locale = QLocale());

// One number field: its text, and the exact value it was filled with while the user has not
// changed it, so that a rounded display value is saved as it is stored, not as it is shown.
struct Zahlfeld {
    QString text;
    std::optional<float> unveraendert;
};

struct Formular {
    QString name;
    std::array<Zahlfeld, Datenmodul::AnzahlFelder> werte; // in record order, kal first
    std::array<QString, Datenmodul::AnzahlKennzeichen> kennzeichen;
};

struct KeinName {};
struct KeineZahl {
    Datenmodul::Feld feld; // the first field in record order that holds no number
};
using Ergebnis = std::variant<Datenmodul, KeinName, KeineZahl>;

// The record the form stands for: its name as typed, its numbers and its marks (an empty mark
// stays an empty string). A name of blanks only counts as none.
Ergebnis lesen(const Formular& formular, const QLocale& locale = QLocale());

} // namespace Eigeneingabe
