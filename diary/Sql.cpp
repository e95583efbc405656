#include "Sql.h"

#include <QCoreApplication>
#include <QSqlError>

namespace Sql {
namespace {

// SQLite's result code of a full disk; the driver reports it as a number.
constexpr int sqliteFull = 13;

Error error(const QSqlQuery& query) {
    const QSqlError e = query.lastError();
    if ((e.nativeErrorCode().toInt() & 0xff) == sqliteFull)
        return {QCoreApplication::translate("Tafelrat", "Kein Speicherplatz mehr")};
    return {e.text()};
}

} // namespace

QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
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
    return run(db, sql, QVariantList(values));
}

QVariant value(const QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> values) {
    QSqlQuery query = run(db, sql, values);
    if (!query.next())
        throw Error{QStringLiteral("no row: ") + sql};
    return query.value(0);
}

} // namespace Sql
