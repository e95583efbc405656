#pragma once

#include "Naehrwerttafel.h"
#include "Namensspalte.h"

#include <QString>

#include <optional>

// A large imported database kept beside it as the program holds it, so that a start maps it
// instead of decoding every food again. The file is ours alone and can be thrown away: it is taken
// only when it is whole (its own check values) and was made from the database file and names
// file as they are now (their sizes and check values over every byte); otherwise the database is
// decoded as before and kept again. The checks read the file rather than its mapping, so that
// what a start does not look at stays out of the program's memory; the table checks every place
// it takes from the file as it uses it.
namespace Tafelablage {

struct Inhalt {
    Naehrwerttafel tafel;
    // Empty unless asked for.
    Namensspalte englisch;
    // A check value of the database file and names file it was made from.
    quint64 herkunft = 0;
};

// The table kept at pfad for the database file and names file given. The English names are
// checked and taken only when mitNamen is set.
std::optional<Inhalt> lesen(const QString& pfad, const QString& datenbank, const QString& namen,
                            bool mitNamen);

// Keeps the table with its English names at pfad, atomically, and returns the check value of the
// files it was made from, as lesen gives it (none when the database file cannot be read). A
// failure to write costs the next start only its time, so it is not reported.
std::optional<quint64> schreiben(const QString& pfad, const QString& datenbank,
                                 const QString& namen, const Naehrwerttafel& tafel,
                                 const Namensspalte& englisch);

} // namespace Tafelablage
