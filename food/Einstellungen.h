#pragma once

#include <QString>

#include <optional>

class QSettings;

// The user's preferences (body measures, calculator settings, the toolbar): QSettings writes
// them atomically, so a failed write leaves the previous file whole, but it says nothing of it
// and leaves the new file to the system's cache.
namespace Einstellungen {

// Writes what was changed to the file now and puts the file onto the disk, so that a power cut
// after it keeps the new preferences. Returns why that failed, with the file, at the first
// failure of this QSettings; none for a write that succeeds and for every later failure, so
// that a setting moved again and again is told about once. The values stay in memory either
// way.
std::optional<QString> sichern(QSettings& einstellungen);

// The file QSettings("Tafelrat", "Tafelrat") keeps them in.
QString datei();

} // namespace Einstellungen
