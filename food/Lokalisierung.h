#pragma once

#include <QHash>
#include <QString>

#include <functional>

// The translation of an interface text or food key, or the key itself when no translation
// exists. German is the source language, so in German every key stands for itself.
QString lokalisiert(const QString& key);

// Food names that come with an imported database rather than with the translation files; they
// are consulted first. An empty table switches them off.
void setLebensmittelnamen(QHash<QString, QString> namen);
// The same as a lookup that gives a null string for a key it has no name for; none switches
// them off.
void setLebensmittelnamensquelle(std::function<QString(const QString&)> nachschlagen);

// Context under which all keys are translated.
inline constexpr const char* lokalisierungsKontext = "Tafelrat";
