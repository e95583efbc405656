#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The diary's database file as bytes, before SQLite reads it.
namespace Tagebuchdatei {

// The files SQLite keeps beside the database while it is in use ("<file>-wal", "<file>-shm"); they
// belong to it and go where it goes.
inline const QStringList begleiter = {QStringLiteral("-wal"), QStringLiteral("-shm")};

// Why the file cannot be an SQLite database, or none. An empty file is an empty database. A file
// shorter than its header says is cut off; that is judged only when no journal with changes not
// yet in the file lies beside it, since SQLite completes the file from there.
std::optional<QString> pruefen(const QString& path);

} // namespace Tagebuchdatei
