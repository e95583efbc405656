// The body values in the preferences: what is kept, what is refused, and that it reaches the
// disk.
#include "Einstellungen.h"
#include "Koerperwerte.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class Koerperwertetest : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    QSettings einstellungen() const {
        return QSettings(m_ordner.filePath(QStringLiteral("tafelrat.conf")), QSettings::IniFormat);
    }

private slots:
    void init() {
        QSettings s = einstellungen();
        s.clear();
        s.sync();
    }

    void allesWirdBehalten() {
        Koerperangaben k;
        k.gewicht = 92.5f;
        k.groesse = 1.78f;
        k.huefte = 101;
        k.taille = 88;
        k.metrisch = false;
        k.geschlecht = Geschlecht::Frau;
        k.alter = 61;
        k.arbeit = Arbeit::Schwer;
        k.reduktion = true;
        k.sport = QStringLiteral("Wandern");
        k.sportkalProStunde = 320;
        k.sportstunden = 1.5f;
        k.referenzwahl = Referenzwerte::Wahl::Eigene;
        k.eigeneReferenzwerte[Datenmodul::Na] = {2000, 0};
        k.eigeneReferenzwerte[Datenmodul::B1] = {1.3f, 0};
        {
            Koerperwerte vorher;
            vorher.setzen(k);
            QSettings s = einstellungen();
            QCOMPARE(vorher.sichern(s), std::nullopt);
        }
        // On the disk, not only in the memory of the QSettings that wrote it.
        QFile datei(m_ordner.filePath(QStringLiteral("tafelrat.conf")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(datei.readAll().contains("Gewicht=92.5"));

        Koerperwerte nachher;
        QSettings s = einstellungen();
        QSignalSpy geaendert(&nachher, &Koerperwerte::geaendert);
        QCOMPARE(nachher.laden(s), std::nullopt);
        QCOMPARE(nachher.angaben(), k);
        QCOMPARE(geaendert.size(), 1);
    }

    // A value no body can have counts as unreadable: the starting value is used and told.
    void unlesbareWerte_data() {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        for (const char* wert : {"nan", "inf", "-inf", "-1", "schwer"})
            for (const char* schluessel :
                 {"Gewicht", "Groesse", "Huefte", "Taille", "EigeneReferenzwerte/Natrium"})
                QTest::addRow("%s %s", schluessel, wert) << schluessel << wert;
    }
    void unlesbareWerte() {
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        {
            QSettings s = einstellungen();
            s.setValue(schluessel, wert);
        }
        Koerperwerte k;
        QSettings s = einstellungen();
        const std::optional<QString> meldung = k.laden(s);
        QVERIFY(meldung);
        QVERIFY2(meldung->contains(schluessel), qPrintable(*meldung));
        QCOMPARE(k.angaben(), Koerperangaben());
        // Written back, the starting value replaces it, and nothing is told again.
        QCOMPARE(k.sichern(s), std::nullopt);
        Koerperwerte wieder;
        QCOMPARE(wieder.laden(s), std::nullopt);
        QCOMPARE(wieder.angaben(), Koerperangaben());
    }
};

QTEST_GUILESS_MAIN(Koerperwertetest)
#include "tst_koerperwerte.moc"
