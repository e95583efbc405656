#pragma once

#include <QString>

// Food names folded so that a search forgives how a name was typed: case, accents ("creme" for
// "crème"), "ß" as "ss", and German umlauts written as the plain vowel or with an "e" ("kase" and
// "kaese" for "Käse").
namespace Namensfaltung {

struct Faltung {
    // Lower case, accents and umlaut dots dropped, "ß" as "ss", "æ" as "ae", "œ" as "oe":
    // "Käse" is "kase", "Kaese" stays "kaese", "Crème" is "creme".
    QString grundform;
    // The grundform with every "ae", "oe" and "ue" drawn together to "a", "o" and "u", so that an
    // umlaut spelt with an "e" meets its plain vowel: "kaese" and "kase" are both "kase".
    QString zusammengezogen;
};

Faltung falten(const QString& text);

// Appends the grundform of falten(text.simplified()) to ziel, then its zusammengezogen form where
// that differs, and returns the grundform's size; for an ASCII text without a string of its own.
qsizetype anhaengen(const QString& text, QString& ziel);

} // namespace Namensfaltung
