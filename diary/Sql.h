#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>

// Running SQL statements, with failures as exceptions so that a change can roll back in one
// place.
namespace Sql {

struct Error {
    // The driver's text, or for a full disk the program's own.
    QString text;
    // SQLite's result code, 0 for a failure of the program's own.
    int code = 0;
};

// The codes of a file that is not a database or is damaged, as against one that cannot be
// reached now (locked, not readable, a failing disk).
bool unlesbar(const Error& error);

// Prepares sql, binds the values to its placeholders in order and runs it; throws Error.
QSqlQuery run(const QSqlDatabase& db, const QString& sql,
              std::initializer_list<QVariant> values = {});
QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values);

// The first column of the first row; throws Error when there is none.
QVariant value(const QSqlDatabase& db, const QString& sql,
               std::initializer_list<QVariant> values = {});

} // namespace Sql
