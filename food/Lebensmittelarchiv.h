#pragma once

#include "Archive.h"
#include "Datenmodul.h"

#include <array>
#include <memory>
#include <optional>

class Naehrwerttafel;
class QIODevice;

// The food files: an archive whose single root is an NSMutableDictionary (or NSDictionary) from
// NSString keys to Datenmodul records.
namespace Lebensmittelarchiv {

// Throws typedstream::ArchiveError for anything that is not such a file.
Lebensmittelverzeichnis lesen(const QByteArray& data);
Lebensmittelverzeichnis lesen(QIODevice& device);
// From the generic tree, which any archive reads into.
Lebensmittelverzeichnis auslesen(const typedstream::Archive& archive);
// Straight from the bytes, for the files our writer and the original program write: none for
// anything else, a fault or a form it does not know, which the generic reader then decides.
// What it returns is what the generic reader would.
std::optional<Lebensmittelverzeichnis> direktLesen(QByteArrayView data);

// The same foods as lesen, held flat, for the food database.
Naehrwerttafel tafelLesen(QByteArrayView data);
std::optional<Naehrwerttafel> direktTafelLesen(QByteArrayView data);

// The generic tree of a food file, for the generic writer.
typedstream::Archive einpacken(const Lebensmittelverzeichnis& verzeichnis);
// The file's bytes, written straight from the records: the same bytes as the generic writer
// writes for einpacken's tree.
QByteArray schreiben(const Lebensmittelverzeichnis& verzeichnis);

// Writes a food file one entry at a time, for contents that are not held as a dictionary: the
// count comes first, then every key with its record in the dictionary's order (ascending, each
// key once), the same bytes as schreiben writes for that dictionary.
class Archivschreiber {
public:
    struct Eintrag {
        std::optional<QStringView> name;
        std::array<float, Datenmodul::AnzahlFelder> werte{};
        std::array<std::optional<QStringView>, Datenmodul::AnzahlKennzeichen> kennzeichen;
    };

    // erwarteteGroesse: the room taken at once; more is taken as needed.
    Archivschreiber(qsizetype anzahl, qsizetype erwarteteGroesse);
    ~Archivschreiber();
    void eintrag(QStringView schluessel, const Eintrag& e);
    // The file's bytes, after the last entry.
    QByteArray beenden();

private:
    class Schreiber;
    std::unique_ptr<Schreiber> m_schreiber;
};

} // namespace Lebensmittelarchiv
