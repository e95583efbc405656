#pragma once

#include "Datenmodul.h"

#include <QMap>
#include <QString>

#include <optional>

class Importbestand;

// An imported database in the data folder: the food archive and its English names, which the
// program loads at start in place of the built-in database.
namespace Importinstallation {

// Writes both files, replacing an earlier import. All or nothing, also when the process is
// killed: the program finds either the previous import or this one, each with its own names.
// Returns why it failed, or none.
std::optional<QString> einrichten(const Lebensmittelverzeichnis& daten,
                                  const QMap<QString, QString>& englisch);

// The same for the foods as the import reads them.
std::optional<QString> einrichten(const Importbestand& bestand);

// Removes the imported database and its names, so that the next start uses the built-in
// database. Nothing to remove is no failure. Returns why it failed, or none.
std::optional<QString> zurueckZurEingebauten();

// Whether an imported database is installed.
bool eingerichtet();

// The names file's text: one "key<TAB>name" a line for every food with an English name.
QByteArray namensdatei(const Lebensmittelverzeichnis& daten,
                       const QMap<QString, QString>& englisch);

} // namespace Importinstallation
