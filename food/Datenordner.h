#pragma once

#include <QString>

#include <optional>

// Where the program keeps its files: the folder "Tafelrat/" under the user's data location
// ($XDG_DATA_HOME, normally ~/.local/share).
namespace Datenordner {

QString ordner();

// Path of the data file for "customdaten" (own foods) or "plandaten" (the plan); any other key,
// compared exactly, gives none. Creates the data folder, with any missing parents, when absent.
std::optional<QString> pathForDataFile(const QString& key);

// The keys of the two user stores, and their paths.
inline const QString eigeneLebensmittelSchluessel = QStringLiteral("customdaten");
inline const QString planSchluessel = QStringLiteral("plandaten");
QString eigeneLebensmittel();
QString plan();

// An imported food database that replaces the built-in one while it exists, and the English
// names that come with it (one "key<TAB>name" a line), in the folder Import/ (Importablage).
QString importierteDatenbank();
QString importierteNamen();

// The diary's database. Does not create the data folder: the diary does so when it writes its
// first entry.
QString tagebuch();

} // namespace Datenordner
