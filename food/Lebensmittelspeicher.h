#pragma once

#include "Datenmodul.h"
#include "Naehrwerttafel.h"
#include "Namensspalte.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Loading and saving the food files.
namespace Lebensmittelspeicher {

// Resource path of the program's own built-in table.
inline const QString datenbankRessource = QStringLiteral(":/DatabaseIII.daten");

// Larger files are neither read nor written, so that a damaged file cannot exhaust the memory and
// whatever is saved can be read again: a user's own foods or plan come nowhere near, and an
// imported database of a million foods takes 150 MB.
inline constexpr qint64 groessteDatei = 512 * 1024 * 1024;

// How reading a file went.
struct Ladestand {
    // Set when the file existed but could not be read: why, and where it was moved to.
    std::optional<QString> fehler;
    std::optional<QString> beiseitegelegtNach;
    // Set when it could not be moved either: why. The file then stays where it is, and no save
    // of this run writes over it.
    std::optional<QString> nichtBeiseitegelegt;
    // The file could not be read or moved earlier in this run already, and the user was told.
    bool schonGemeldet = false;
};

struct Ladung : Ladestand {
    Lebensmittelverzeichnis daten;
};

// A food database, held flat.
struct Tafelladung : Ladestand {
    Naehrwerttafel daten;
};

// Reads a food file. A missing file gives empty data and no error; so does nothing else. A
// file that is not a food file, holds a value that is not a finite number or is larger than
// groessteDatei is unreadable.
Ladung laden(const QString& path);

// The same, but a record holding a value that is no finite number is kept, for a caller that
// checks each record on its own and reads the others.
Ladung ladenOhneWertpruefung(const QString& path);

// A food database, as laden reads it.
Tafelladung tafelLaden(const QString& path);

// Moves a file found unreadable, or with records that were left out, aside as
// ladenOderBeiseitelegen does, and notes in the Ladung where to or why not.
void beiseitelegen(const QString& path, Ladestand& ladung);

// Reads a user file (own foods, plan, an imported database). A file that exists but cannot be
// read is moved aside to "<name>.unlesbar-<date>" ("-2", "-3", … for more the same day), so
// that the next save cannot overwrite it; when that fails too, speichern refuses to write over
// it for the rest of the run.
Ladung ladenOderBeiseitelegen(const QString& path);

// What became of an unreadable file, for the user: where it is kept now, or that it stays
// under its own name and why, and that it is not written over. Empty for a file that was read.
QString verbleib(const QString& path, const Ladestand& ladung);

// The food database: an imported one in the data folder while it exists and can be read,
// otherwise the built-in one the user chose (Datenbankwahl). An imported one that cannot be read
// is moved aside, so that the next start uses the built-in one without a word.
struct Datenbank {
    Naehrwerttafel daten;
    // Those an imported database or the Swiss built-in one carries, in the order of daten; the
    // program's own table's come with the translations.
    Namensspalte englischeNamen;
    bool importiert = false;
    // Why an imported database in the data folder could not be used, with the file and what
    // became of it; the built-in one is used then.
    std::optional<QString> importFehler;
    // Why the built-in database could not be read.
    std::optional<QString> fehler;
    // For a database kept as it is held (Tafelablage): a check value of the database file and
    // names file it was made from, which stands for its keys and English names.
    std::optional<quint64> herkunft;

    // The English name the database carries for a key, a null string for none.
    QString englischerName(QStringView schluessel) const {
        return englischeNamen.name(daten.stelle(schluessel));
    }
    // Every English name by its key.
    QHash<QString, QString> englischeNamenNachSchluessel() const {
        QHash<QString, QString> namen;
        for (qsizetype i = 0; i < daten.size(); ++i)
            if (englischeNamen.hat(i))
                namen.insert(daten.schluessel(i), englischeNamen.name(i));
        return namen;
    }
};
// The English names are read only when asked for: a German session has no use for them.
Datenbank datenbankLaden(bool englischeNamen = true);

// The English names of an imported database from the text of its names file, for the foods in
// db.daten: one "key<TAB>name" a line, LF or CRLF; a line without a tab or with an empty key is
// passed over, and so is a key given a second time or one the database does not have.
void namenLesen(QByteArrayView text, Datenbank& db);

// Writes atomically: the previous file stays whole when anything fails. Returns the reason of a
// failure, or none on success. Refuses a file that ladenOderBeiseitelegen could neither read
// nor move aside, and contents larger than groessteDatei, which laden would refuse.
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
// order rather than looked up one by one; lokalisiere gives the others, and without it each key
// is shown as itself (German, the language of the keys). The order of a large
// imported database is kept beside it (Ordnungsablage) and taken from there while it fits.
Datenbankliste datenbankliste(const Datenbank& db,
                              const std::function<QString(const QString&)>& lokalisiere,
                              const QLocale& locale = QLocale());

// The own-food list order at load: case-insensitive by name.
QStringList eigeneReihenfolge(QStringList keys);

} // namespace Lebensmittelspeicher
