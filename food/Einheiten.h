#pragma once

#include "Datenmodul.h"

#include <QtGlobal>

#include <array>

// The name and the unit of each stored value, as the record and the daily-need table hold it.
// The names are marked for translation and shown through lokalisiert().
namespace Einheiten {

inline constexpr std::array<const char*, Datenmodul::AnzahlFelder> namen = {
    QT_TRANSLATE_NOOP("Tafelrat", "Energie"),       QT_TRANSLATE_NOOP("Tafelrat", "Eiweiß"),
    QT_TRANSLATE_NOOP("Tafelrat", "Fett"),          QT_TRANSLATE_NOOP("Tafelrat", "Kohlenhydrate"),
    QT_TRANSLATE_NOOP("Tafelrat", "Ballaststoffe"), QT_TRANSLATE_NOOP("Tafelrat", "Cholesterin"),
    QT_TRANSLATE_NOOP("Tafelrat", "Natrium"),       QT_TRANSLATE_NOOP("Tafelrat", "Kalium"),
    QT_TRANSLATE_NOOP("Tafelrat", "Calcium"),       QT_TRANSLATE_NOOP("Tafelrat", "Phosphor"),
    QT_TRANSLATE_NOOP("Tafelrat", "Magnesium"),     QT_TRANSLATE_NOOP("Tafelrat", "Eisen"),
    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin A"),     QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B1"),
    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B2"),    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin B6"),
    QT_TRANSLATE_NOOP("Tafelrat", "Vitamin C")};

constexpr const char* name(Datenmodul::Feld feld) {
    return namen[size_t(feld)];
}

inline constexpr std::array<const char*, Datenmodul::AnzahlFelder> einheiten = {
    "kcal", "g",  "g",  "g",  "g",  "mg", "mg", "mg", "mg",
    "mg",   "mg", "mg", "µg", "mg", "mg", "mg", "mg"};

constexpr const char* einheit(Datenmodul::Feld feld) {
    return einheiten[size_t(feld)];
}

} // namespace Einheiten
