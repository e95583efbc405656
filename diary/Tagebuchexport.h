#pragma once

#include "Datenmodul.h"
#include "Tagebucheintrag.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>

// The diary's entries as CSV (RFC 4180, UTF-8) for a spreadsheet: a header row, then one row per
// entry with its date (ISO), meal, food, amount in g, the seventeen values for that amount and
// the four marks. Numbers carry the locale's decimal mark and no grouping. A food name that a
// spreadsheet would take for a formula (it begins with =, +, -, @, a tab or a carriage return) is
// written with an apostrophe before it.
namespace Tagebuchexport {

// The food's record (values per 100 g), or none for a food no longer known: its key stands for
// its name then, and its values stay empty.
using Nachschlagen = std::function<const Datenmodul*(const QString& lebensmittel)>;
// The name a food is shown under.
using Anzeigename = std::function<QString(const QString& lebensmittel)>;

// A value's name in the user's language ("Eiweiß") and its unit ("g"), as the header names them.
QString wertname(Datenmodul::Feld feld);
QString einheit(Datenmodul::Feld feld);

// ';' where the decimal mark is a comma, ',' elsewhere.
QChar trennzeichen(const QLocale& locale);

QByteArray csv(const QList<Tagebucheintrag>& eintraege, const Nachschlagen& nachschlagen,
               const Anzeigename& anzeigename, const QLocale& locale, QChar trenner);
inline QByteArray csv(const QList<Tagebucheintrag>& eintraege, const Nachschlagen& nachschlagen,
                      const Anzeigename& anzeigename, const QLocale& locale = QLocale()) {
    return csv(eintraege, nachschlagen, anzeigename, locale, trennzeichen(locale));
}

// A number as the export writes it: the shortest text that reads back as the same float.
QString zahl(float wert, const QLocale& locale);

} // namespace Tagebuchexport
