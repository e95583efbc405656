/*
 * Creates, checks and upgrades the tables of the diary's database. pruefen reads the version and
 * rejects files that cannot be a diary, tabellenPruefen compares the tables with the list in
 * tabellen, and aktualisieren then runs the missing steps from schritte. The layout is thus
 * written down twice, in the CREATE statements and in tabellen, and the two must agree to the
 * letter in column names and order.
 */
#include "Tagebuchschema.h"

#include "Sql.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

#include <array>

namespace Tagebuchschema {
namespace {

// Dates are Julian day numbers: any date QDate knows, in the order of time.
void version1(const QSqlDatabase& db) {
    // The statements run in this order, since the index needs its table. Files of version 1 never
    // run this step again, so a later change of layout belongs in a new step. The date as primary
    // key of gewicht allows one weight a day. SQLite carries out the cascade from rezept to zutat
    // only on a connection with foreign_keys switched on.
    for (const char* sql : {
             "CREATE TABLE eintrag (id INTEGER PRIMARY KEY, datum INTEGER NOT NULL, "
             "mahlzeit INTEGER NOT NULL CHECK (mahlzeit BETWEEN 0 AND 3), "
             "position INTEGER NOT NULL, lebensmittel TEXT NOT NULL, menge REAL NOT NULL, "
             "portion TEXT)",
             "CREATE INDEX eintrag_tag ON eintrag (datum, mahlzeit, position)",
             "CREATE TABLE gewicht (datum INTEGER PRIMARY KEY, kg REAL NOT NULL)",
             "CREATE TABLE rezept (name TEXT PRIMARY KEY, portionen REAL NOT NULL, "
             "gewicht_gegart REAL)",
             "CREATE TABLE zutat (rezept TEXT NOT NULL REFERENCES rezept (name) "
             "ON DELETE CASCADE, position INTEGER NOT NULL, lebensmittel TEXT NOT NULL, "
             "menge REAL NOT NULL, PRIMARY KEY (rezept, position))",
             "CREATE TABLE portion (lebensmittel TEXT NOT NULL, name TEXT NOT NULL, "
             "gramm REAL NOT NULL, PRIMARY KEY (lebensmittel, name))",
             "CREATE TABLE favorit (lebensmittel TEXT PRIMARY KEY)",
             "CREATE TABLE zuletzt (lebensmittel TEXT PRIMARY KEY, zeitpunkt INTEGER NOT NULL)",
         })
        Sql::run(db, QString::fromLatin1(sql));
}

// Small facts the program keeps about itself, by name (what it last wrote to the plan store).
void version2(const QSqlDatabase& db) {
    Sql::run(db,
             QStringLiteral("CREATE TABLE merkmal (name TEXT PRIMARY KEY, wert TEXT NOT NULL)"));
}

using Schritt = void (*)(const QSqlDatabase&);
// schritte[n] brings version n to version n + 1.
constexpr std::array<Schritt, version> schritte = {&version1, &version2};

// The tables with their columns, in order, and the version that made each.
struct Tabelle {
    const char* name;
    // Comma-separated without spaces, exactly as tabellenPruefen joins the names it reads.
    const char* spalten;
    // The version whose step creates the table; a check against an older version skips it.
    int seit;
};
const std::array<Tabelle, 8> tabellen = {{
    {"eintrag", "id,datum,mahlzeit,position,lebensmittel,menge,portion", 1},
    {"gewicht", "datum,kg", 1},
    {"rezept", "name,portionen,gewicht_gegart", 1},
    {"zutat", "rezept,position,lebensmittel,menge", 1},
    {"portion", "lebensmittel,name,gramm", 1},
    {"favorit", "lebensmittel", 1},
    {"zuletzt", "lebensmittel,zeitpunkt", 1},
    {"merkmal", "name,wert", 2},
}};

QStringList spalten(const QSqlDatabase& db, const QString& tabelle) {
    QSqlQuery q = Sql::run(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabelle});
    QStringList namen;
    while (q.next())
        namen << q.value(0).toString();
    return namen;
}

QString fremd() {
    return QCoreApplication::translate("Tafelrat",
                                       "Die Datenbank enthält kein Tagebuch dieses Programms.");
}

} // namespace

Befund pruefen(const QSqlDatabase& db) {
    Befund b;
    b.version = Sql::value(db, QStringLiteral("PRAGMA user_version")).toInt();
    // Tested first, so that a file of version 3 is reported as newer and not as foreign. b.version
    // stays filled in either case.
    if (b.version > version) {
        b.fremd = QCoreApplication::translate("Tafelrat",
                                              "Das Tagebuch stammt von einer neueren Version des "
                                              "Programms (Stand %1, dieses kennt bis %2).")
                      .arg(b.version)
                      .arg(version);
        return b;
    }
    // Whatever a foreign program keeps, the diary's own creation leaves no table without a
    // version.
    if (b.version < 0 ||
        (b.version == 0 &&
         Sql::value(db, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() > 0))
        b.fremd = fremd();
    return b;
}

// With stand 1, merkmal is skipped, as it came with version 2, and the other seven tables must
// match. Tables beyond the list are not looked at.
std::optional<QString> tabellenPruefen(const QSqlDatabase& db, int stand) {
    for (const Tabelle& t : tabellen)
        if (t.seit <= stand && spalten(db, QString::fromLatin1(t.name)).join(QLatin1Char(',')) !=
                                   QLatin1String(t.spalten))
            return fremd();
    // The argument 1 stops the check at the first problem. A sound file gives the single row "ok";
    // otherwise the row's text goes into the message.
    QSqlQuery q = Sql::run(db, QStringLiteral("PRAGMA quick_check(1)"));
    if (q.next() && q.value(0).toString() != QLatin1String("ok"))
        return QCoreApplication::translate("Tafelrat", "Die Datenbank ist beschädigt: %1")
            .arg(q.value(0).toString());
    return std::nullopt;
}

void aktualisieren(const QSqlDatabase& db, int von) {
    // From version 1 only schritte[1] runs, from 0 both steps, and from 2 none. von must lie
    // between 0 and version. Raising version calls for a new entry in schritte, else its last
    // place holds a null pointer that would be called here. The number is written after the steps,
    // and since SQLite keeps it in the file under the same transaction, a rollback takes it back
    // as well.
    for (int v = von; v < version; ++v)
        schritte[size_t(v)](db);
    // A pragma takes no bound values.
    Sql::run(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
}

} // namespace Tagebuchschema
