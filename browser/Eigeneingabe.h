#pragma once

#include "Datenmodul.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

// Reading an own food from a form: the input sheet, or the display when its values were
// corrected in the save box. All values are per 100 g.
namespace Eigeneingabe {

// A number as the user typed it, by the rule of every number field: a blank field is 0;
// otherwise digits with a decimal comma or point and no group separators ("12,5", "12.5", and
// "1.000" is 1). Anything else, and a number beyond the range of float, is none. -0 is 0.
std::optional<float> zahl(const QString& text);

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
// A name that breaks the rule of food names, and why.
struct FalscherName {
    QString grund;
};
struct KeineZahl {
    Datenmodul::Feld feld; // the first field in record order that holds no number
};
struct Negativ {
    Datenmodul::Feld feld; // the first field in record order that holds a negative number
};
// A record that can be saved, but with a value no food can have: to be asked about first.
struct Unmoeglich {
    Datenmodul lebensmittel;
    Datenmodul::Feld feld; // the first such field in record order
};
using Ergebnis = std::variant<Datenmodul, KeinName, FalscherName, KeineZahl, Negativ, Unmoeglich>;

// The record the form stands for: its name as typed, its numbers and its marks (an empty mark
// stays an empty string). A name of blanks only counts as none. Names and numbers are checked
// in that order; a number that is refused comes before one to ask about.
Ergebnis lesen(const Formular& formular);

} // namespace Eigeneingabe
