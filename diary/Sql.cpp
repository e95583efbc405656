/*
 * Runs statements through one function that turns a failed prepare or exec into a thrown Error.
 * The other overload and value build on it, so callers meet failures in one form.
 */
#include "Sql.h"

#include <QCoreApplication>
#include <QSqlError>

namespace Sql {
namespace {

// SQLite's result codes; the driver reports them as numbers.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteFull = 13;
constexpr int sqliteNotADatabase = 26;

Error error(const QSqlQuery& query) {
    const QSqlError e = query.lastError();
    // Extended SQLite codes carry the primary code in the low byte: 267 & 0xff gives 11, a damaged
    // file.
    const int code = e.nativeErrorCode().toInt() & 0xff;
    if (code == sqliteFull)
        return {QCoreApplication::translate("Tafelrat", "Kein Speicherplatz mehr"), code};
    return {e.text(), code};
}

} // namespace

bool unlesbar(const Error& error) {
    return error.code == sqliteCorrupt || error.code == sqliteNotADatabase;
}

QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    // Set before exec, as Qt requires; the caller can step through the rows only once, with next.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw error(query);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        throw error(query);
    return query;
}

QSqlQuery run(const QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> values) {
    // The explicit QVariantList selects the other overload; passing the list on unchanged would
    // call this one again.
    return run(db, sql, QVariantList(values));
}

QVariant value(const QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> values) {
    QSqlQuery query = run(db, sql, values);
    // This Error keeps code 0, so unlesbar does not take a missing row for a damaged file.
    if (!query.next())
        throw Error{QStringLiteral("no row: ") + sql};
    return query.value(0);
}

} // namespace Sql
