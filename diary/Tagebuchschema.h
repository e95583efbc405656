#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The layout of the diary's database and its versions. The version is kept in the file's
// user_version; 0 is an empty database (a new file, or one whose creation was cut short), and each
// version has one step that brings the one before it to it.
namespace Tagebuchschema {

inline constexpr int version = 2;

// The file's version, or why it is not a diary: a database of a later version than this program
// knows, or one with tables but no version. Throws Sql::Error when it cannot be read (not a
// database, or damaged).
struct Befund {
    int version = 0;
    std::optional<QString> fremd;
};
Befund pruefen(const QSqlDatabase& db);

// Brings a database of an earlier version to this one, step by step, and records the version.
// Runs inside the caller's transaction, so that the file is either at its old version or at this
// one. Throws Sql::Error.
void aktualisieren(const QSqlDatabase& db, int von);

// Why a database of version stand is not a diary (its tables are not the diary's of that
// version) or is damaged (SQLite's quick check of every page), or none. Checked before a
// migration, so that a foreign file is never changed. Throws Sql::Error.
std::optional<QString> tabellenPruefen(const QSqlDatabase& db, int stand = version);

} // namespace Tagebuchschema
