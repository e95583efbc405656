#pragma once

#include "Datenmodul.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Loading and saving the food files.
namespace Lebensmittelspeicher {

// Resource path of the built-in database.
inline const QString datenbankRessource = QStringLiteral(":/DatabaseIII.daten");

struct Ladung {
    Lebensmittelverzeichnis daten;
    // Set when the file existed but could not be read: why, and where it was moved to.
    std::optional<QString> fehler;
    std::optional<QString> beiseitegelegtNach;
};

// Reads a food file. A missing file gives empty data and no error.
Ladung laden(const QString& path);

// Reads a user file (own foods, plan). A file that exists but cannot be read is moved aside to
// "<name>.unlesbar-<date>" so that the next save cannot overwrite it.
Ladung ladenOderBeiseitelegen(const QString& path);

// The food database: an imported one in the data folder while it exists and can be read,
// otherwise the built-in one.
struct Datenbank {
    Lebensmittelverzeichnis daten;
    QHash<QString, QString> englischeNamen; // only for an imported database
    // The same names in the order of the keys of daten, a null string where a key has none.
    QStringList englischeNamenInReihe;
    bool importiert = false;
    // Why an imported database in the data folder could not be used; the built-in one is then.
    std::optional<QString> importFehler;
    // Why the built-in database could not be read.
    std::optional<QString> fehler;
};
// The English names are read only when asked for: a German session has no use for them.
Datenbank datenbankLaden(bool englischeNamen = true);

// Writes atomically: the previous file stays whole when anything fails. Returns the reason of a
// failure, or none on success.
std::optional<QString> speichern(const Lebensmittelverzeichnis& daten, const QString& path);

// Own foods: the whole dictionary is rewritten to the "customdaten" file.
std::optional<QString> eigeneSpeichern(const Lebensmittelverzeichnis& daten);

// The database list: the keys in display order and the name each is shown under. The order is by
// shown name under the locale's collation, ignoring case; names that collate alike go by their
// keys compared case-insensitively, and keys equal that way keep the order they are given in.
// Each key is localised once.
struct Datenbankliste {
    QStringList schluessel;
    QStringList angezeigt;
    // The place of each listed key among the keys the list was built from.
    std::vector<qsizetype> stelle;
};
Datenbankliste datenbankliste(const QStringList& keys,
                              const std::function<QString(const QString&)>& lokalisiere,
                              const QLocale& locale = QLocale());
// The list of a loaded database. Its English names, when they were read, are taken in their
// order rather than looked up one by one; lokalisiere gives the others.
Datenbankliste datenbankliste(const Datenbank& db,
                              const std::function<QString(const QString&)>& lokalisiere,
                              const QLocale& locale = QLocale());

// The own-food list order at load: case-insensitive by name.
QStringList eigeneReihenfolge(QStringList keys);

} // namespace Lebensmittelspeicher
