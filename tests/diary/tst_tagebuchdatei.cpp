// The diary's file: an empty one (a creation cut short) is brought to the current version, and a
// file that cannot be the diary is set aside whole, told once, and the diary starts empty.
#include "Tagebuch.h"
#include "Tagebuchschema.h"
#include "zuverlaessigkeit/Testheim.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

const QDate tag(2024, 3, 4);

// A database made by hand, as another program or version would leave it.
void sqlite(const QString& pfad, const QStringList& befehle) {
    {
        // The connection lives in its own block because removeDatabase may only run once the
        // handle and its queries are gone; Qt otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "handgemacht");
        db.setDatabaseName(pfad);
        QVERIFY(db.open());
        // Each statement gets its own exec, as the SQLite driver runs just one statement per call.
        for (const QString& sql : befehle)
            QVERIFY2(QSqlQuery(db).exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase("handgemacht");
}

// Gives the raw bytes. A file that can't be opened reads as empty, so a comparison with planted,
// non-empty bytes also fails when the file is missing.
QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int version(const QString& pfad) {
    // Stays -1 when the query gives no answer, which keeps a failed read apart from the 0 of a
    // database whose version was never set.
    int v = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version");
        db.setDatabaseName(pfad);
        db.open();
        QSqlQuery q(db);
        if (q.exec("PRAGMA user_version") && q.next())
            v = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("version");
    return v;
}

} // namespace

// Each test plants a file at the diary's path, opens it through Tagebuch and looks at what became
// of it. oeffnen gives nullopt when there is nothing to tell and a message when the file was set
// aside. Where the result must last, the first Tagebuch is closed by its block and a second one
// reads the entries back from disk.
class Tagebuchdateitest : public QObject {
    Q_OBJECT
private slots:
    // Version 0 is an empty database: a new file, an empty one, or a creation cut short before
    // its first change was done.
    void leereDateiWirdAufDenStandGebracht_data() {
        // An empty list stands for a file of zero bytes that SQLite never touched; otherwise the
        // statements build the database.
        QTest::addColumn<QStringList>("befehle");
        QTest::newRow("empty file") << QStringList();
        QTest::newRow("empty database in WAL mode")
            << QStringList{"PRAGMA journal_mode = WAL", "PRAGMA user_version = 0"};
    }
    void leereDateiWirdAufDenStandGebracht() {
        QFETCH(QStringList, befehle);
        Testheim heim;
        const QString pfad = Datenordner::tagebuch();
        // The folder has to exist first: neither QFile nor SQLite creates missing parent folders.
        QDir().mkpath(Datenordner::ordner());
        // The temporary QFile closes at the end of the statement, leaving an empty file behind for
        // Tagebuch to open.
        if (befehle.isEmpty())
            QVERIFY(QFile(pfad).open(QIODevice::WriteOnly));
        else
            sqlite(pfad, befehle);
        {
            // Writing an entry shows that the tables were really created, which the version number
            // alone would not.
            Tagebuch tagebuch;
            QCOMPARE(tagebuch.oeffnen(), std::nullopt);
            QVERIFY(tagebuch.eintraege(tag).isEmpty());
            QCOMPARE(tagebuch.einfuegen(tag, Mahlzeit::Abendessen, 0, "Brot", 50).fehler,
                     std::nullopt);
        }
        QCOMPARE(version(pfad), Tagebuchschema::version);
        Tagebuch tagebuch;
        QCOMPARE(tagebuch.oeffnen(), std::nullopt);
        QCOMPARE(tagebuch.eintraege(tag).size(), 1);
    }

    // A diary of version 1, as the first version of the program left it, keeps its entries and
    // gains what came since.
    void version1WirdAufDenStandGebracht() {
        Testheim heim;
        const QString pfad = Datenordner::tagebuch();
        QDir().mkpath(Datenordner::ordner());
        // The old tables are spelled out here instead of being taken from Tagebuchschema, so a
        // change to the current schema leaves this starting point alone. Dates are stored as
        // Julian day numbers: 2024-03-04 becomes 2460374, and eintraege(tag) must find the row
        // under that day.
        sqlite(pfad,
               {"CREATE TABLE eintrag (id INTEGER PRIMARY KEY, datum INTEGER NOT NULL, mahlzeit "
                "INTEGER NOT NULL CHECK (mahlzeit BETWEEN 0 AND 3), position INTEGER NOT NULL, "
                "lebensmittel TEXT NOT NULL, menge REAL NOT NULL, portion TEXT)",
                "CREATE INDEX eintrag_tag ON eintrag (datum, mahlzeit, position)",
                "CREATE TABLE gewicht (datum INTEGER PRIMARY KEY, kg REAL NOT NULL)",
                "CREATE TABLE rezept (name TEXT PRIMARY KEY, portionen REAL NOT NULL, "
                "gewicht_gegart REAL)",
                "CREATE TABLE zutat (rezept TEXT NOT NULL REFERENCES rezept (name) ON DELETE "
                "CASCADE, position INTEGER NOT NULL, lebensmittel TEXT NOT NULL, menge REAL NOT "
                "NULL, PRIMARY KEY (rezept, position))",
                "CREATE TABLE portion (lebensmittel TEXT NOT NULL, name TEXT NOT NULL, gramm "
                "REAL NOT NULL, PRIMARY KEY (lebensmittel, name))",
                "CREATE TABLE favorit (lebensmittel TEXT PRIMARY KEY)",
                "CREATE TABLE zuletzt (lebensmittel TEXT PRIMARY KEY, zeitpunkt INTEGER NOT "
                "NULL)",
                QStringLiteral("INSERT INTO eintrag VALUES (1, %1, 2, 0, 'Brot', 50, NULL)")
                    .arg(tag.toJulianDay()),
                "PRAGMA user_version = 1"});
        Tagebuch tagebuch;
        QCOMPARE(tagebuch.oeffnen(), std::nullopt);
        // A literal 2, unlike the comparison with Tagebuchschema::version above: a further schema
        // version has to be entered here too.
        QCOMPARE(version(pfad), 2);
        QCOMPARE(tagebuch.eintraege(tag).size(), 1);
        QCOMPARE(tagebuch.eintraege(tag).front().lebensmittel, QStringLiteral("Brot"));
        // None of the version 1 tables has room for a Merkmal, so setting and reading one works
        // only if the upgrade added it. The nullopt here means no value is stored; from
        // merkmalSetzen it means no error.
        QCOMPARE(tagebuch.merkmal("planspeicher"), std::nullopt);
        QCOMPARE(tagebuch.merkmalSetzen("planspeicher", "abc"), std::nullopt);
        QCOMPARE(tagebuch.merkmal("planspeicher"), QStringLiteral("abc"));
    }

    void unbrauchbareDateiWirdBeiseitegelegt_data() {
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<QString>("grund");
        QTest::newRow("not SQLite") << QByteArray("text") << "keine SQLite-Datenbank";
        QTest::newRow("truncated") << QByteArray("abgeschnitten") << "abgeschnitten";
        QTest::newRow("damaged inside") << QByteArray("zerstoert") << "";
        QTest::newRow("foreign database") << QByteArray("fremd") << "kein Tagebuch";
        QTest::newRow("foreign tables, version 1") << QByteArray("fremd1") << "kein Tagebuch";
        QTest::newRow("newer version") << QByteArray("neuer") << "neueren Version";
    }
    void unbrauchbareDateiWirdBeiseitegelegt() {
        QFETCH(QByteArray, art);
        QFETCH(QString, grund);
        Testheim heim;
        const QString pfad = Datenordner::tagebuch();
        QDir().mkpath(Datenordner::ordner());
        if (art == "text") {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Datum;Menge\n2024-03-04;50\n");
        } else if (art == "fremd" || art == "fremd1") {
            sqlite(pfad, {"CREATE TABLE kunden (name TEXT)", "INSERT INTO kunden VALUES ('x')",
                          art == "fremd1" ? "PRAGMA user_version = 1" : "SELECT 1"});
        } else {
            {
                Tagebuch tagebuch;
                tagebuch.oeffnen();
                // One entry on each of 2000 days makes the file large enough to damage beyond its
                // first pages. The block then closes the diary before its bytes are read or
                // changed.
                for (int i = 0; i < 2000; ++i)
                    tagebuch.einfuegen(tag.addDays(i), Mahlzeit::Fruehstueck, 0, "Brot", 50);
            }
            if (art == "neuer") {
                // Only the number is raised, from 2 to 3 for example; the tables remain those of a
                // real diary.
                sqlite(
                    pfad,
                    {QStringLiteral("PRAGMA user_version = %1").arg(Tagebuchschema::version + 1)});
            } else {
                QByteArray bytes = inhalt(pfad);
                QVERIFY(bytes.size() > 8192);
                // Both kinds of damage leave the first 4096 bytes as they are, so the file still
                // begins like a SQLite database. Of 40960 bytes, truncating keeps 20480, while
                // overwriting keeps the length and turns the last 36864 into 0xff.
                if (art == "abgeschnitten")
                    bytes.truncate(bytes.size() / 2);
                else // the pages after the first overwritten
                    bytes.replace(4096, bytes.size() - 4096,
                                  QByteArray(bytes.size() - 4096, '\xff'));
                QFile f(pfad);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(bytes);
            }
        }
        // Taken before oeffnen runs, so that the file set aside can be compared byte for byte.
        const QByteArray vorher = inhalt(pfad);
        const QString aufbewahrt = pfad + ".unlesbar-" + QDate::currentDate().toString(Qt::ISODate);
        {
            Tagebuch tagebuch;
            const std::optional<QString> meldung = tagebuch.oeffnen();
            QVERIFY(meldung);
            QVERIFY2(meldung->contains(grund) && meldung->contains(aufbewahrt),
                     qPrintable(*meldung));
            // The rows built from a real diary had an entry on this very day, so an empty answer
            // shows that nothing was carried over. The same object must also accept entries
            // straight after setting the old file aside.
            QVERIFY(tagebuch.eintraege(tag).isEmpty());
            QCOMPARE(tagebuch.einfuegen(tag, Mahlzeit::Mittagessen, 0, "Reis", 80).fehler,
                     std::nullopt);
        }
        QCOMPARE(inhalt(aufbewahrt), vorher);
        // Told once: the new diary is read without a word.
        Tagebuch tagebuch;
        QCOMPARE(tagebuch.oeffnen(), std::nullopt);
        // The one entry is the Reis written above, read from the new file.
        QCOMPARE(tagebuch.eintraege(tag).size(), 1);
    }

    // A second file set aside the same day takes the next name; the first stays as it was.
    void zweiteBeiseitegelegteDateiUeberschreibtNicht() {
        Testheim heim;
        const QString pfad = Datenordner::tagebuch();
        QDir().mkpath(Datenordner::ordner());
        const QString aufbewahrt = pfad + ".unlesbar-" + QDate::currentDate().toString(Qt::ISODate);
        // The second pass overwrites the fresh diary that the first pass left at the same path.
        // The explicit close is needed because f is still in scope when Tagebuch opens the file,
        // and its bytes might otherwise still sit in the buffer.
        for (const QByteArray& bytes : {QByteArray("eins"), QByteArray("zwei")}) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            Tagebuch tagebuch;
            QVERIFY(tagebuch.oeffnen());
        }
        // The first file keeps the plain dated name; the number is added from the second one on.
        QCOMPARE(inhalt(aufbewahrt), "eins");
        QCOMPARE(inhalt(aufbewahrt + "-2"), "zwei");
    }
};

QTEST_GUILESS_MAIN(Tagebuchdateitest)
#include "tst_tagebuchdatei.moc"
