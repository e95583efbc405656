#pragma once

#include "Archive.h"
#include "Datenmodul.h"

class QIODevice;

// The food files: an archive whose single root is an NSMutableDictionary (or NSDictionary) from
// NSString keys to Datenmodul records.
namespace Lebensmittelarchiv {

// Throws typedstream::ArchiveError for anything that is not such a file.
Lebensmittelverzeichnis lesen(const QByteArray& data);
Lebensmittelverzeichnis lesen(QIODevice& device);
Lebensmittelverzeichnis auslesen(const typedstream::Archive& archive);

typedstream::Archive einpacken(const Lebensmittelverzeichnis& verzeichnis);
QByteArray schreiben(const Lebensmittelverzeichnis& verzeichnis);

} // namespace Lebensmittelarchiv
