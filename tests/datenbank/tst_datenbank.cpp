// The built-in food database as the program loads it from its resources.
#include "Lebensmittelspeicher.h"
#include "Lebensmitteltabelle.h"
#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTranslator>

#include <cmath>

// Loads the built-in database once and checks it in three ways. The init step fills m_daten, and
// the tests after it only compare against it. They look at each entry's own values, then at its
// agreement with the table file parsed afresh, then at the English names in the translation
// resource. A failed load stops the run, because QtTest skips the remaining tests when
// initTestCase fails.
class Datenbanktest : public QObject {
    Q_OBJECT
    Lebensmittelverzeichnis m_daten;

private slots:
    void initTestCase() {
        const auto ladung = Lebensmittelspeicher::laden(Lebensmittelspeicher::datenbankRessource);
        QVERIFY(!ladung.fehler);
        m_daten = ladung.daten;
    }

    void vollstaendig() {
        QVERIFY2(m_daten.size() >= 500, qPrintable(QString::number(m_daten.size())));
        QVERIFY(m_daten.contains("Mettwurst"));
        for (auto it = m_daten.cbegin(); it != m_daten.cend(); ++it) {
            const Datenmodul& d = *it;
            QCOMPARE(d.name(), it.key());
            for (int f = 0; f < Datenmodul::AnzahlFelder; ++f) {
                const float v = d.wert(Datenmodul::Feld(f));
                QVERIFY2(std::isfinite(v) && v >= 0, qPrintable(it.key()));
            }
            for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k) {
                const auto mark = d.kennzeichen(Datenmodul::Kennzeichen(k));
                // A mark that is not set equals none of the three strings, so it fails here too.
                QVERIFY2(mark == "+" || mark == "0" || mark == "-", qPrintable(it.key()));
            }
        }
    }

    // The resource is the table as it stands, not an older build of it.
    void gleichDerTabelle() {
        QFile f(TAFELRAT_TABELLE);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto tabelle = Lebensmitteltabelle::lesen(f.readAll());
        QVERIFY(tabelle.fehler.isEmpty());
        // The key lists must match first: operator[] below would insert an empty entry for a key
        // that m_daten lacks.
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
        // QTranslator returns an empty string for an unknown source text, so a food without an
        // English name fails under its own key.
        for (const QString& key : m_daten.keys())
            QVERIFY2(!englisch.translate(lokalisierungsKontext, key.toUtf8().constData()).isEmpty(),
                     qPrintable(key));

        QVERIFY(QCoreApplication::installTranslator(&englisch));
        QCOMPARE(lokalisiert("Apfel, roh"), "Apple, raw");
        QCOMPARE(lokalisiert("Kuhmilch 3,5 % Fett"), "Whole milk, 3.5 % fat");
        QCoreApplication::removeTranslator(&englisch);
        // With the translator removed, the German key itself comes back.
        QCOMPARE(lokalisiert("Apfel, roh"), "Apfel, roh");
    }
};

QTEST_GUILESS_MAIN(Datenbanktest)
#include "tst_datenbank.moc"
