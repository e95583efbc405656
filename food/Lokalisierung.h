#pragma once

#include <QString>

// The translation of an interface text or food key, or the key itself when no translation
// exists. German is the source language, so in German every key stands for itself.
QString lokalisiert(const QString& key);

// Context under which all keys are translated.
inline constexpr const char* lokalisierungsKontext = "Tafelrat";
