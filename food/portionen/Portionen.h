#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// The amount field: an amount in grams or in one of the food's named portions.
namespace Portionen {

// "1 Scheibe = 45 g": a name and the grams of one.
struct Portion {
    QString name;
    float gramm = 0;
};

struct Menge {
    float gramm = 0;
    // For an amount in portions: which, how many, and the word that names it as typed ("Scheiben"
    // for the portion "Scheibe"); none for grams.
    std::optional<Portion> portion;
    float anzahl = 0;
    QString einheit;
};

enum class Fehler { KeineZahl, Negativ, ZuGross, UnbekanntePortion };
struct Ungueltig {
    Fehler grund;
    QString text; // what was typed, or for UnbekanntePortion the word after the number
};

// The portion a word names, forgiving as the search forgives (case, accents, umlauts however
// spelt) and in singular or plural: "scheiben" names "Scheibe", "Stücke" and "stueck" name
// "Stück", "slices" names "slice", "Gläser" names "Glas". A name that is the word itself wins over
// one that differs by an ending; else the first in the list. Portions of no positive, finite
// weight name nothing.
std::optional<Portion> portionZu(const QString& wort, const QList<Portion>& portionen);

// A number with a decimal comma or point and no thousands separators, then nothing or "g"
// (grams, "250", "250g", "250 g") or a portion's name ("2 Scheiben", "1,5 Stück", "0.5 slices").
// The grams must not be negative or above the plan's largest amount.
std::variant<Menge, Ungueltig> lesen(const QString& text, const QList<Portion>& portionen);

// Why the text is no amount, as a sentence for the user; the food's portions are named when the
// word was none of them.
QString meldung(const Ungueltig& fehler, const QList<Portion>& portionen);

// "2 Scheiben (90 g)", "250 g", with the user's decimal mark; the grams to a tenth.
QString anzeigen(const Menge& menge);

} // namespace Portionen
