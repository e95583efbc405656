// The built-in food databases as the program loads them from its resources: its own table and
// the Swiss Food Composition Database, made at build time from the publisher's file.
#include "Datenbankwahl.h"
#include "Lebensmittelspeicher.h"
#include "Lebensmitteltabelle.h"
#include "Lokalisierung.h"
#include "SchweizerImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>

// The program's own table is loaded once into m_daten, and the other tests measure against it: its
// rules, its source file, its English names and the choice between the two databases. The Swiss
// database is compared with a fresh run of the importer.
class Datenbanktest : public QObject {
    Q_OBJECT
    Lebensmittelverzeichnis m_daten;
    // Holds data and settings of the run, so the choice saved in gewaehlteDatenbank() starts from
    // an empty directory.
    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        const auto ladung = Lebensmittelspeicher::laden(Lebensmittelspeicher::datenbankRessource);
        QVERIFY(!ladung.fehler);
        m_daten = ladung.daten;
    }

    void vollstaendig() {
        // A lower bound, not an exact count, so foods can be added to the table without touching
        // this test.
        QVERIFY2(m_daten.size() >= 500, qPrintable(QString::number(m_daten.size())));
        QVERIFY(m_daten.contains("Mettwurst"));
        for (auto it = m_daten.cbegin(); it != m_daten.cend(); ++it) {
            const Datenmodul& d = *it;
            // The key and the name inside the food are stored separately and must agree.
            QCOMPARE(d.name(), it.key());
            for (int f = 0; f < Datenmodul::AnzahlFelder; ++f) {
                const float v = d.wert(Datenmodul::Feld(f));
                // The test for finite values is needed beside v >= 0, since infinity would pass
                // the comparison.
                QVERIFY2(std::isfinite(v) && v >= 0, qPrintable(it.key()));
            }
            for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k) {
                const auto mark = d.kennzeichen(Datenmodul::Kennzeichen(k));
                QVERIFY2(mark == "+" || mark == "0" || mark == "-", qPrintable(it.key()));
            }
        }
    }

    // The resource is the table as it stands, not an older build of it.
    void gleichDerTabelle() {
        // The path is a macro set by the build and leads to the table's source file.
        QFile f(TAFELRAT_TABELLE);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto tabelle = Lebensmitteltabelle::lesen(f.readAll());
        QVERIFY(tabelle.fehler.isEmpty());
        // Compared before the loop: with equal keys, each lookup in m_daten below finds its food.
        QCOMPARE(m_daten.keys(), tabelle.daten.keys());
        for (auto it = tabelle.daten.cbegin(); it != tabelle.daten.cend(); ++it) {
            const Datenmodul& d = m_daten[it.key()];
            for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
                QCOMPARE(d.wert(Datenmodul::Feld(f)), it->wert(Datenmodul::Feld(f)));
            for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
                QCOMPARE(d.kennzeichen(Datenmodul::Kennzeichen(k)),
                         it->kennzeichen(Datenmodul::Kennzeichen(k)));
        }
    }

    void englischeNamen() {
        QTranslator englisch;
        QVERIFY(englisch.load(QStringLiteral(":/i18n/lebensmittel_en.qm")));
        // translate() gives an empty string for a text it does not know, so a food without an
        // English name fails here with its key.
        for (const QString& key : m_daten.keys())
            QVERIFY2(!englisch.translate(lokalisierungsKontext, key.toUtf8().constData()).isEmpty(),
                     qPrintable(key));

        QVERIFY(QCoreApplication::installTranslator(&englisch));
        QCOMPARE(lokalisiert("Apfel, roh"), "Apple, raw");
        QCOMPARE(lokalisiert("Kuhmilch 3,5 % Fett"), "Whole milk, 3.5 % fat");
        // With the translator removed, the same call must fall back to the German key.
        QCoreApplication::removeTranslator(&englisch);
        QCOMPARE(lokalisiert("Apfel, roh"), "Apfel, roh");
    }

    // The Swiss database is the publisher's file as the importer reads it, every food with its
    // English name from the file.
    void schweizGleichDemImport() {
        QFile csv(TAFELRAT_SCHWEIZ_CSV);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const SchweizerImport::Ergebnis e = SchweizerImport::lesen(csv);
        const auto ladung = Lebensmittelspeicher::laden(
            Datenbankwahl::ressource(Datenbankwahl::Eingebaut::Schweiz).datenbank);
        QVERIFY(!ladung.fehler);
        // The exact count is fixed here, as the publisher's file is a given one; a new edition of
        // it may need new numbers in this file.
        QCOMPARE(ladung.daten.size(), 999);
        // As above, equal keys come first so that the lookups by key in the loop are sure to hit.
        QCOMPARE(ladung.daten.keys(), e.daten.keys());
        for (auto it = e.daten.cbegin(); it != e.daten.cend(); ++it)
            for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
                QCOMPARE(ladung.daten[it.key()].wert(Datenmodul::Feld(f)),
                         it->wert(Datenmodul::Feld(f)));
        QCOMPARE(e.englisch.size(), 999);
    }

    // The preference picks the built-in database; the program's own table is the default, and
    // the Swiss one brings its English names.
    void gewaehlteDatenbank() {
        const auto eigene = Lebensmittelspeicher::datenbankLaden(true);
        // Nothing has been chosen yet, so this is the default.
        QCOMPARE(Datenbankwahl::gewaehlt(), Datenbankwahl::Eingebaut::Tafeltabelle);
        QVERIFY(!eigene.fehler);
        QCOMPARE(eigene.daten.keys(), m_daten.keys());
        QVERIFY(eigene.englischeNamen.isEmpty());

        // waehlen() gives something false on success, hence the negation.
        QVERIFY(!Datenbankwahl::waehlen(Datenbankwahl::Eingebaut::Schweiz));
        const auto schweiz = Lebensmittelspeicher::datenbankLaden(true);
        QVERIFY(!schweiz.fehler);
        QVERIFY(!schweiz.importiert);
        QCOMPARE(schweiz.daten.size(), 999);
        QCOMPARE(schweiz.englischeNamen.anzahl(), 999);
        QCOMPARE(schweiz.englischerName(QStringLiteral("Apfel, roh")),
                 QStringLiteral("Apple, fresh"));
        // With false the English names are left out, although the Swiss database is still chosen.
        QVERIFY(Lebensmittelspeicher::datenbankLaden(false).englischeNamen.isEmpty());

        // Going back shows that a load follows the current choice, and it leaves the default
        // behind for other tests.
        QVERIFY(!Datenbankwahl::waehlen(Datenbankwahl::Eingebaut::Tafeltabelle));
        QCOMPARE(Lebensmittelspeicher::datenbankLaden(true).daten.keys(), m_daten.keys());
    }
};

// An application object without a GUI is enough; installing a translator needs one.
QTEST_GUILESS_MAIN(Datenbanktest)
#include "tst_datenbank.moc"
