#pragma once

// The browser's GUI tests run in German and again in English (TAFELRAT_TESTSPRACHE=en), with the
// program's English texts and the imported database's English food names, so that a food's key
// and the name shown differ.
#include "Uebersetzungen.h"

#include <QLocale>
#include <QString>

namespace Testsprache {

inline bool englisch() {
    return qgetenv("TAFELRAT_TESTSPRACHE") == "en";
}

// Before the first window: the locale and the translations, as the program loads them.
inline void einstellen() {
    QLocale::setDefault(englisch() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                   : QLocale(QLocale::German, QLocale::Germany));
    uebersetzungenLaden();
}

// What the user reads, in the language of the run.
inline QString jeSprache(const char* deutsch, const char* english) {
    return QString::fromUtf8(englisch() ? english : deutsch);
}

} // namespace Testsprache
