#pragma once

#include "Archive.h"
#include "Datenmodul.h"

#include <optional>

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

// The generic tree of a food file, for the generic writer.
typedstream::Archive einpacken(const Lebensmittelverzeichnis& verzeichnis);
// The file's bytes, written straight from the records: the same bytes as the generic writer
// writes for einpacken's tree.
QByteArray schreiben(const Lebensmittelverzeichnis& verzeichnis);

} // namespace Lebensmittelarchiv
