#pragma once

#include <QHash>
#include <QString>

// The translation of an interface text or food key, or the key itself when no translation
// exists. German is the source language, so in German every key stands for itself.
QString lokalisiert(const QString& key);

// Food names that come with an imported database rather than with the translation files; they
// are consulted first. An empty table switches them off.
void setLebensmittelnamen(QHash<QString, QString> namen);

// Context under which all keys are translated.
inline constexpr const char* lokalisierungsKontext = "Tafelrat";
