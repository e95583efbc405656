// Installing an import in the data folder and going back to the built-in database: the program
// must find exactly what was imported, and a failure must leave the previous files as they were.
#include "Datenordner.h"
#include "Importinstallation.h"
#include "Lebensmittelspeicher.h"
#include "SchweizerImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Lebensmittelverzeichnis foods(const QStringList& keys) {
    Lebensmittelverzeichnis daten;
    float kal = 1;
    for (const QString& key : keys) {
        Datenmodul d;
        d.setName(key);
        d.setkal(kal++);
        d.setuebergewicht(u"+"_s);
        daten.insert(key, d);
    }
    return daten;
}

QByteArray inhalt(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A non-empty folder where a file should be: nothing can be renamed onto it or remove it.
void blockieren(const QString& path) {
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path + u"/belegt"_s));
}

QStringList dateienImOrdner() {
    return QDir(Datenordner::ordner()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class ImportinstallationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    const Lebensmittelverzeichnis vorher = foods({u"Apfel"_s, u"Birne"_s});
    const QMap<QString, QString> vorherEnglisch{{u"Apfel"_s, u"Apple"_s}, {u"Birne"_s, u"Pear"_s}};

private slots:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        qputenv("XDG_DATA_HOME", home->path().toUtf8());
    }

    void einrichtenUndLaden() {
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        const auto db = Lebensmittelspeicher::datenbankLaden();
        QVERIFY(db.importiert);
        QCOMPARE(db.fehler, std::nullopt);
        QCOMPARE(db.daten.keys(), vorher.keys());
        QCOMPARE(db.daten[u"Birne"_s].kal(), 2.0f);
        QCOMPARE(db.daten[u"Birne"_s].uebergewicht(), u"+"_s);
        QCOMPARE(db.englischeNamen.size(), 2);
        QCOMPARE(db.englischeNamen.value(u"Birne"_s), u"Pear"_s);
        QCOMPARE(dateienImOrdner(),
                 (QStringList{u"DatabaseIII.daten"_s, u"DatabaseIII.namen.tsv"_s}));
    }

    // Names of the earlier import must not survive as translations of the new one.
    void ersetztFruehereEinrichtung() {
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        QCOMPARE(Importinstallation::einrichten(foods({u"Apfel"_s, u"Kiwi"_s}),
                                                {{u"Kiwi"_s, u"Kiwi fruit"_s}}),
                 std::nullopt);
        const auto db = Lebensmittelspeicher::datenbankLaden();
        QCOMPARE(db.daten.keys(), (QStringList{u"Apfel"_s, u"Kiwi"_s}));
        QCOMPARE(db.englischeNamen, (QHash<QString, QString>{{u"Kiwi"_s, u"Kiwi fruit"_s}}));
    }

    void fehlschlagLaesstVorigesStehen_data() {
        QTest::addColumn<QString>("blockiert");
        QTest::newRow("new database beside the old")
            << Datenordner::importierteDatenbank() + u".neu"_s;
        QTest::newRow("names file") << Datenordner::importierteNamen();
        QTest::newRow("database file, after the names were replaced")
            << Datenordner::importierteDatenbank();
    }
    void fehlschlagLaesstVorigesStehen() {
        QFETCH(QString, blockiert);
        // The data rows were made under another home.
        blockiert.replace(0, blockiert.indexOf(u"/Tafelrat/"_s), home->path());
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        const QString datenbank = Datenordner::importierteDatenbank();
        const QString namen = Datenordner::importierteNamen();
        blockieren(blockiert);
        const QByteArray alteDatenbank = inhalt(datenbank);
        const QByteArray alteNamen = inhalt(namen);
        const QStringList alteDateien = dateienImOrdner();

        const auto grund =
            Importinstallation::einrichten(foods({u"Kiwi"_s}), {{u"Kiwi"_s, u"Kiwi fruit"_s}});
        QVERIFY(grund);
        QVERIFY2(grund->contains(blockiert), qPrintable(*grund));
        QCOMPARE(inhalt(datenbank), alteDatenbank);
        QCOMPARE(inhalt(namen), alteNamen);
        QCOMPARE(dateienImOrdner(), alteDateien);
    }

    void ordnerNichtAnlegbar() {
        QFile datei(home->path() + u"/Tafelrat"_s);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        const auto grund = Importinstallation::einrichten(vorher, vorherEnglisch);
        QVERIFY(grund);
        QVERIFY(!Lebensmittelspeicher::datenbankLaden().importiert);
    }

    void dateiEinrichten() {
        const auto e = SchweizerImport::dateiEinrichten(QStringLiteral(TAFELRAT_IMPORT_FIXTURE));
        QCOMPARE(e.daten.size(), 7);
        const auto db = Lebensmittelspeicher::datenbankLaden();
        QCOMPARE(db.daten.size(), 7);
        QCOMPARE(db.englischeNamen.value(u"Erbse (Konserve) "_s), u"Peas, canned"_s);
        QCOMPARE(db.englischeNamen.value(
                     u"Lamm, Filet, medium\" gebraten (ohne Zusatz von Fett und Salz)\""_s),
                 u"Lamb, fillet, medium\" fried\""_s);
        QCOMPARE(db.daten[u"Vollmilch, pasteurisiert"_s].kal(), float(65 / 1.03));
    }

    void dateiEinrichtenFehlschlag_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<qsizetype>("zeile");
        QTest::newRow("columns missing") << QByteArray("ID,name D\n1,x\n") << qsizetype(1);
        QTest::newRow("folder") << QByteArray() << qsizetype(0);
    }
    void dateiEinrichtenFehlschlag() {
        QFETCH(QByteArray, datei);
        QFETCH(qsizetype, zeile);
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        const QByteArray alteDatenbank = inhalt(Datenordner::importierteDatenbank());
        QString pfad = home->path() + u"/eingabe"_s;
        if (datei.isNull()) {
            QVERIFY(QDir().mkpath(pfad));
        } else {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(datei);
        }
        try {
            SchweizerImport::dateiEinrichten(pfad);
            QFAIL("no error reported");
        } catch (const Importfehler& f) {
            QCOMPARE(f.zeile(), zeile);
        }
        QCOMPARE(inhalt(Datenordner::importierteDatenbank()), alteDatenbank);
        QVERIFY_THROWS_EXCEPTION(Importfehler,
                                 SchweizerImport::dateiEinrichten(home->path() + u"/fehlt.csv"_s));
    }

    void zurueckZurEingebauten() {
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        QVERIFY(Importinstallation::eingerichtet());
        QCOMPARE(Importinstallation::zurueckZurEingebauten(), std::nullopt);
        QVERIFY(!Importinstallation::eingerichtet());
        QVERIFY(dateienImOrdner().isEmpty());
        QVERIFY(!Lebensmittelspeicher::datenbankLaden().importiert);
        // Nothing left to remove is no failure.
        QCOMPARE(Importinstallation::zurueckZurEingebauten(), std::nullopt);
    }

    void zurueckFehlschlag() {
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        blockieren(Datenordner::importierteDatenbank());
        const auto grund = Importinstallation::zurueckZurEingebauten();
        QVERIFY(grund);
        QVERIFY(grund->contains(Datenordner::importierteDatenbank()));
    }
};

QTEST_GUILESS_MAIN(ImportinstallationTest)
#include "tst_importinstallation.moc"
