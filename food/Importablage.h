#pragma once

#include <QString>

#include <functional>
#include <optional>

// Where an imported database lies: in the folder Import/ of the data folder, its food file with
// the English names beside it. A new import is written completely into Import.neu/, which then
// takes Import/'s place in one step; so the program always finds a database together with its
// own names, whenever an import is cut short.
namespace Importablage {

QString ordner();    // Import/
QString neu();       // Import.neu/, the import being written
QString datenbank(); // the food file in Import/
QString namen();     // its names, one "key<TAB>name" a line
// The order of its shown names under a locale's collation, as Ordnungsablage keeps it.
QString ordnung(const QString& sprache);
// The database as the program holds it, as Tafelablage keeps it.
QString tafel();

// Held while an import is installed, removed or cleaned up after, so that two never mix and a
// start does not take an import under way in another process for a leftover. The system lets it
// go when the process ends, however it ends.
class Sperre {
public:
    // Waits up to the given time for another holder to finish.
    explicit Sperre(int wartenMs = 0);
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    explicit operator bool() const { return m_fd >= 0; }
    // Why the lock was not taken.
    const QString& grund() const { return m_grund; }

private:
    int m_fd = -1;
    QString m_grund;
};

// Removes what an import cut short leaves and puts back an import set aside for a switch that
// did not finish; takes the files of an import made before imports had their folder into
// Import/. Needs the lock.
void aufraeumen(const Sperre& sperre);
// The same, unless an import is under way.
void aufraeumen();

// Puts the complete folder neu() in Import/'s place. Returns why it failed; Import/ is then as
// before. Needs the lock.
std::optional<QString> einsetzen(const Sperre& sperre);

// How folders are renamed: the swap of two in one step (renameat2 with RENAME_EXCHANGE) and a
// plain rename, each returning 0 or -1 with errno set. Tests put in ones that fail; none
// restores the system's.
using Umbenennung = std::function<int(const char* von, const char* nach)>;
void setUmbenennungForTesting(Umbenennung tauschen, Umbenennung umbenennen);

// Removes Import/, so that the next start uses the built-in database. Needs the lock.
std::optional<QString> entfernen(const Sperre& sperre);

} // namespace Importablage
