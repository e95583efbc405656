// A large imported database kept as it is held: taken while the database, its names and the kept
// file are as they were, and otherwise decoded again, with the same foods either way.
#include "Importablage.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Tafelablage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The foods depend only on their number, so two calls with the same count give equal data. Number
// 9999 is divisible by 3 and odd: it is named "Name 9999", with energy 99.25, protein 9 and mark
// "+". The quarter is exact in a float.
Lebensmittelverzeichnis bestand(int anzahl) {
    Lebensmittelverzeichnis v;
    for (int i = 0; i < anzahl; ++i) {
        Datenmodul d;
        const QString key = QStringLiteral("Käse %1").arg(i);
        d.setName(i % 3 ? key : QStringLiteral("Name %1").arg(i));
        d.setkal(float(i % 900) + 0.25f);
        d.setprotein(float(i % 37));
        d.setuebergewicht(QString::fromLatin1(i % 2 ? "+" : "-"));
        v.insert(key, d);
    }
    return v;
}

// One line for each food, key and English name separated by a tab. mid(5) drops "Käse " and leaves
// the number, so "Käse 42" becomes "Cheese 42".
QByteArray namen(const Lebensmittelverzeichnis& v) {
    QByteArray text;
    for (auto it = v.keyBegin(); it != v.keyEnd(); ++it)
        text += it->toUtf8() + "\tCheese " + it->mid(5).toUtf8() + "\n";
    return text;
}

// Opening for writing empties an existing file, and the file is closed on return, so the caller
// can read it at once. A failed check here leaves only this helper; the calling test goes on.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

// A file that cannot be opened gives empty bytes, which the caller has to check for.
QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares every key but only two foods in full. These are the first and last in key order, and
// both have a name that differs from the key, so a name wrongly taken from the key would show.
void gleich(const Lebensmittelspeicher::Datenbank& db, const Lebensmittelverzeichnis& erwartet,
            bool mitNamen) {
    QCOMPARE(db.daten.keys(), erwartet.keys());
    for (const QString& k : {QStringLiteral("Käse 0"), QStringLiteral("Käse 9999")}) {
        QCOMPARE(db.daten.value(k).name(), erwartet[k].name());
        QCOMPARE(db.daten.value(k).kal(), erwartet[k].kal());
        QCOMPARE(db.daten.value(k).uebergewicht(), erwartet[k].uebergewicht());
    }
    QCOMPARE(db.englischerName(u"Käse 42"), mitNamen ? QStringLiteral("Cheese 42") : QString());
}

} // namespace

class Tafelablagetest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_home;
    // Built once and shared by the tests, which must not change it; a test that needs other data
    // works on a copy.
    Lebensmittelverzeichnis m_daten = bestand(10000);

private slots:
    // QtTest runs this before every test and every data row, so each starts with a new folder
    // holding a database and its names but no kept table. The variable is set before a path is
    // asked for, because it decides where the user's data lies.
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
        QVERIFY(QDir().mkpath(Importablage::ordner()));
        QCOMPARE(Lebensmittelspeicher::speichern(m_daten, Importablage::datenbank()), std::nullopt);
        schreibe(Importablage::namen(), namen(m_daten));
    }

    // The first start decodes and keeps the table; the next takes it, in either language.
    void keptWhileTheFilesAreUnchanged() {
        const auto erste = Lebensmittelspeicher::datenbankLaden(false);
        QVERIFY(erste.importiert && erste.herkunft);
        gleich(erste, m_daten, false);
        QVERIFY(QFile::exists(Importablage::tafel()));
        // The first load asked for no English names, yet the table it kept must also serve a start
        // that wants them.
        for (const bool englisch : {false, true}) {
            // Read directly as well, because datenbankLaden() would quietly decode the database
            // again if the kept table were refused, and the foods would look the same.
            const auto kept = Tafelablage::lesen(Importablage::tafel(), Importablage::datenbank(),
                                                 Importablage::namen(), englisch);
            QVERIFY(kept);
            QCOMPARE(kept->herkunft, *erste.herkunft);
            const auto db = Lebensmittelspeicher::datenbankLaden(englisch);
            QCOMPARE(db.herkunft, erste.herkunft);
            gleich(db, m_daten, englisch);
        }
    }

    void notTakenWhenAnythingChanged_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("stelle"); // the byte changed, from the end when negative
        QTest::addColumn<bool>("abschneiden");
        QTest::addColumn<bool>("auchOhneNamen"); // also refused when no names are asked for
        QTest::newRow("a byte of the database") << "daten" << 5000 << false << true;
        QTest::newRow("the database cut") << "daten" << 0 << true << true;
        // The names end in "Cheese 9999" and a line break, so the third byte from the end is a
        // digit of the last name. A start without English names does not depend on it and may
        // still take the table.
        QTest::newRow("a name changed") << "namen" << -3 << false << false;
        QTest::newRow("its header") << "tafel" << 3 << false << true;
        QTest::newRow("a key place") << "tafel" << 200 << false << true;
        QTest::newRow("a number") << "tafel" << 100000 << false << true;
        // The English names are checked only when they are asked for, so damage there leaves the
        // table usable without them.
        QTest::newRow("an English name") << "tafel" << -5 << false << false;
        QTest::newRow("the kept table cut") << "tafel" << 0 << true << true;
    }
    void notTakenWhenAnythingChanged() {
        QFETCH(QString, datei);
        QFETCH(int, stelle);
        QFETCH(bool, abschneiden);
        QFETCH(bool, auchOhneNamen);
        // Writes the kept table that the change below must make unusable.
        Lebensmittelspeicher::datenbankLaden(true);
        const QString pfad = datei == "daten"   ? Importablage::datenbank()
                             : datei == "namen" ? Importablage::namen()
                                                : Importablage::tafel();
        QByteArray bytes = inhalt(pfad);
        // Without this check a missing file would pass as an empty one, and chop() would change
        // nothing.
        QVERIFY(!bytes.isEmpty());
        Lebensmittelverzeichnis erwartet = m_daten;
        if (abschneiden) {
            bytes.chop(1);
        } else {
            const qsizetype i = stelle < 0 ? bytes.size() + stelle : stelle;
            // The database changed as a new import of the same size would change it.
            if (datei == "daten") {
                // A flipped byte might leave a database that no longer decodes. Writing the foods
                // anew with one other number gives a valid one, and the load below must show 1.5
                // for "Käse 0" where the old table holds 0.25.
                erwartet = bestand(10000);
                erwartet["Käse 0"].setkal(1.5f);
                bytes = Lebensmittelarchiv::schreiben(erwartet);
            } else {
                // XOR with a non-zero value changes the byte whatever it was.
                bytes[i] = char(bytes[i] ^ 0x20);
            }
        }
        schreibe(pfad, bytes);
        // With English names asked for, every row must be refused; without them, only the rows
        // marked auchOhneNamen.
        QVERIFY(!Tafelablage::lesen(Importablage::tafel(), Importablage::datenbank(),
                                    Importablage::namen(), true));
        QCOMPARE(!Tafelablage::lesen(Importablage::tafel(), Importablage::datenbank(),
                                     Importablage::namen(), false),
                 auchOhneNamen);
        // The start goes on with the files as they are and keeps the table anew.
        const auto db = Lebensmittelspeicher::datenbankLaden(true);
        // A database short of its last byte cannot be decoded, so nothing is imported and there is
        // no new table to look for.
        if (datei == "daten" && abschneiden) {
            QVERIFY(!db.importiert);
            return;
        }
        QVERIFY(db.importiert);
        QCOMPARE(db.daten.value(u"Käse 0").kal(), erwartet["Käse 0"].kal());
        // The load has replaced the refused table by one that fits the files as they are now, so
        // the next start can take it.
        QVERIFY(Tafelablage::lesen(Importablage::tafel(), Importablage::datenbank(),
                                   Importablage::namen(), true));
    }

    // Only a large database is kept: a small one decodes as fast as it would be checked.
    void aSmallDatabaseIsNotKept() {
        // Replaces the large database from init(). No load has run yet, so a table found
        // afterwards could only come from the load below.
        QCOMPARE(Lebensmittelspeicher::speichern(bestand(50), Importablage::datenbank()),
                 std::nullopt);
        QVERIFY(Lebensmittelspeicher::datenbankLaden(true).importiert);
        QVERIFY(!QFile::exists(Importablage::tafel()));
    }
};

QTEST_GUILESS_MAIN(Tafelablagetest)
#include "tst_tafelablage.moc"
