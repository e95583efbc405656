// Installing an import in the data folder and going back to the built-in database: the program
// must find exactly what was imported, and a failure must leave the previous files as they were.
#include "AtomicSave.h"
#include "CsvReader.h"
#include "Datenordner.h"
#include "Importablage.h"
#include "Importinstallation.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "SchweizerImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Checks that an import put in the data folder is what the program later loads, and that a failed
// or interrupted one leaves the earlier import in force. init() points XDG_DATA_HOME at a fresh
// temporary folder, so the paths from Datenordner and Importablage lead into it. A typical test
// installs the baseline vorher with Importinstallation::einrichten, brings about a replacement, a
// fault or a leftover, and then compares what Lebensmittelspeicher::datenbankLaden returns, the
// raw bytes or the folder listing. The hooks for writing and renaming outlive a call, so a test
// takes them back before its checks can return early.
Lebensmittelverzeichnis foods(const QStringList& keys) {
    Lebensmittelverzeichnis daten;
    float kal = 1;
    for (const QString& key : keys) {
        Datenmodul d;
        d.setName(key);
        // The calories count up in list order, so Apfel gets 1 and Birne 2; a loaded value then
        // shows whether it came back under its own key.
        d.setkal(kal++);
        d.setuebergewicht(u"+"_s);
        daten.insert(key, d);
    }
    return daten;
}

// A file that cannot be opened reads as empty, the same as an empty one, so a test that needs the
// file to exist has to check that itself.
QByteArray inhalt(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The small table with every row again and again under names that sort apart in UTF-16 and in
// code points (beyond U+FFFF against U+FB01), the repeats told apart by their IDs, namesakes of
// the keys that tells them apart, and rows without an English name.
QByteArray vermischteTabelle(const QByteArray& klein) {
    CsvReader csv{QByteArrayView(klein)};
    const QStringList kopf = csv.next()->fields;
    std::vector<QStringList> zeilen;
    while (auto r = csv.next())
        zeilen.push_back(r->fields);
    const qsizetype id = kopf.indexOf(u"ID"_s);
    const qsizetype deutsch = kopf.indexOf(u"name D"_s);
    const qsizetype englisch = kopf.indexOf(u"name E"_s);
    // 𝔸 is U+1D538, in UTF-16 the pair D835 DD38, so it sorts before U+FB01 there but after it by
    // code point. The empty suffix keeps the original names among the rows.
    const QStringList zusaetze{u""_s, u" 𝔸"_s, u" \uFB01"_s, u", Zürich"_s, u" 2"_s};
    QByteArray text;
    auto zeile = [&text](const QStringList& felder) {
        QStringList teile;
        for (QString f : felder)
            teile << u'"' + f.replace(u"\""_s, u"\"\""_s) + u'"';
        text += teile.join(u',').toUtf8() + '\n';
    };
    zeile(kopf);
    int laufend = 0;
    // Each round appends the same names again while laufend runs on, so repeats differ by ID. With
    // seven rows a round has 5 × 7 repeats and one extra: IDs 1 to 36, then 37 to 72, then 73 to
    // 108.
    for (int runde = 0; runde < 3; ++runde) {
        const int ersteId = laufend + 1;
        for (const QString& zusatz : zusaetze) {
            for (QStringList felder : zeilen) {
                felder[id] = QString::number(++laufend);
                felder[deutsch] += zusatz;
                if (laufend % 3 == 0)
                    felder[englisch].clear();
                zeile(felder);
            }
        }
        // The key a repeat was given, as a row's own name.
        QStringList felder = zeilen.front();
        felder[id] = QString::number(++laufend);
        // With seven rows the second round begins at ID 37. Its first row repeats a name and is
        // keyed with " (ID 37)" added, and this row carries just that text as its German name, so
        // the two collide.
        felder[deutsch] += u" (ID %1)"_s.arg(ersteId);
        zeile(felder);
    }
    return text;
}

// Folders are listed too, since an import and its leftovers are folders. The tests compare with
// fixed lists and rely on QDir's default sorting by name.
QStringList dateienImOrdner() {
    return QDir(Datenordner::ordner()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

// Each test builds its own state on disk from the baseline, so the slots can run singly or in any
// order.
class ImportinstallationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    const Lebensmittelverzeichnis vorher = foods({u"Apfel"_s, u"Birne"_s});
    const QMap<QString, QString> vorherEnglisch{{u"Apfel"_s, u"Apple"_s}, {u"Birne"_s, u"Pear"_s}};

private slots:
    // Runs before each test and each data row. Assigning home destroys the previous QTemporaryDir,
    // which removes its files; the variable is set afterwards so that the program finds its data
    // folder under the new path.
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
        QCOMPARE(db.daten.value(u"Birne"_s).kal(), 2.0f);
        QCOMPARE(db.daten.value(u"Birne"_s).uebergewicht(), u"+"_s);
        QCOMPARE(db.englischeNamen.anzahl(), 2);
        QCOMPARE(db.englischerName(u"Birne"_s), u"Pear"_s);
        QCOMPARE(dateienImOrdner(), (QStringList{u"Import"_s, u"Import.lock"_s}));
        QCOMPARE(QDir(Importablage::ordner()).entryList(QDir::Files),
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
        // Apfel is in both imports, so a leftover Apple would still fit a key. Comparing the whole
        // table catches that, where looking up Kiwi would not.
        QCOMPARE(db.englischeNamenNachSchluessel(),
                 (QHash<QString, QString>{{u"Kiwi"_s, u"Kiwi fruit"_s}}));
    }

    // fehlschreibung is the number of the write that fails: 1 breaks the database file, 2 lets it
    // through and breaks the names file after it.
    void fehlschlagLaesstVorigesStehen_data() {
        QTest::addColumn<int>("fehlschreibung");
        QTest::newRow("database file") << 1;
        QTest::newRow("names file, after the database") << 2;
    }
    void fehlschlagLaesstVorigesStehen() {
        QFETCH(int, fehlschreibung);
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        const QString datenbank = Datenordner::importierteDatenbank();
        const QString namen = Datenordner::importierteNamen();
        const QByteArray alteDatenbank = inhalt(datenbank);
        const QByteArray alteNamen = inhalt(namen);
        const QStringList alteDateien = dateienImOrdner();

        // The disk fills up at the given write.
        int schreibung = 0;
        // The chosen write stores half its bytes and returns that short count; other writes go
        // through whole. No errno is set here, so the short count alone has to lead to the message
        // about missing space.
        AtomicSave::setWriterForTesting([&](QSaveFile& f, QByteArrayView b) {
            return ++schreibung == fehlschreibung ? f.write(b.data(), b.size() / 2)
                                                  : f.write(b.data(), b.size());
        });
        const auto grund =
            Importinstallation::einrichten(foods({u"Kiwi"_s}), {{u"Kiwi"_s, u"Kiwi fruit"_s}});
        // Taken back before the checks: a failing check returns from the function, and the writer
        // would then refer to locals that are gone.
        AtomicSave::setWriterForTesting({});
        QVERIFY(grund);
        QVERIFY2(grund->contains(Importablage::neu()), qPrintable(*grund));
        QVERIFY2(grund->contains(u"Kein Speicherplatz mehr"_s), qPrintable(*grund));
        // The old files must match byte for byte even in the second row, where the new database
        // was already written when the names failed.
        QCOMPARE(inhalt(datenbank), alteDatenbank);
        QCOMPARE(inhalt(namen), alteNamen);
        QCOMPARE(dateienImOrdner(), alteDateien);
    }

    // Where the file system cannot swap two folders in one step, the switch takes two renames:
    // the earlier import is put aside, the new one takes its place. When the second fails, the
    // earlier import is back at once, not only at the next start.
    void zweiSchritteOhneTausch_data() {
        QTest::addColumn<bool>("zweiterFehlschlag");
        QTest::newRow("both renames succeed") << false;
        QTest::newRow("the second fails") << true;
    }
    void zweiSchritteOhneTausch() {
        QFETCH(bool, zweiterFehlschlag);
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        const QByteArray alteDatenbank = inhalt(Datenordner::importierteDatenbank());
        int umbenennungen = 0;
        // The first function stands in for the swap and refuses with EINVAL, as a file system
        // without it does; the second counts the plain renames that einrichten falls back on.
        Importablage::setUmbenennungForTesting(
            [](const char*, const char*) {
                errno = EINVAL;
                return -1;
            },
            [&](const char* von, const char* nach) {
                // Just the second rename fails. The third goes through to std::rename, so putting
                // the earlier import back can succeed.
                if (++umbenennungen == 2 && zweiterFehlschlag) {
                    errno = EIO;
                    return -1;
                }
                return std::rename(von, nach);
            });
        const auto grund =
            Importinstallation::einrichten(foods({u"Kiwi"_s}), {{u"Kiwi"_s, u"Kiwi fruit"_s}});
        Importablage::setUmbenennungForTesting({}, {});
        // Shows that the two-step way was taken at all; a swap that bypassed the hook would leave
        // the count at 0.
        QVERIFY(umbenennungen >= 2);
        QCOMPARE(grund.has_value(), zweiterFehlschlag);
        QCOMPARE(Lebensmittelspeicher::datenbankLaden().daten.keys(),
                 zweiterFehlschlag ? vorher.keys() : QStringList{u"Kiwi"_s});
        if (zweiterFehlschlag)
            QCOMPARE(inhalt(Datenordner::importierteDatenbank()), alteDatenbank);
        // On success the import put aside is deleted, on failure it has become Import again, so
        // Import.alt is gone either way.
        QVERIFY(!dateienImOrdner().contains(u"Import.alt"_s));
    }

    // What an import or a removal cut short leaves is cleared at start and before an import;
    // an earlier import set aside for a switch that did not finish comes back.
    void resteWerdenAufgeraeumt_data() {
        // importDa says whether a finished Import stands beside the leftover. Where it is false,
        // Import itself is moved to the name in zurueck and has to come back from there.
        QTest::addColumn<bool>("importDa");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("half-written new import") << true << u"Import.neu"_s;
        QTest::newRow("switch cut short") << false << u"Import.alt"_s;
        QTest::newRow("earlier import set aside") << true << u"Import.alt"_s;
        QTest::newRow("removal cut short") << true << u"Import.weg"_s;
    }
    void resteWerdenAufgeraeumt() {
        QFETCH(bool, importDa);
        QFETCH(QString, zurueck);
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        const QString ordner = Datenordner::ordner();
        // The rows with an import get a leftover folder holding nothing but a subfolder, so a
        // cleanup that put it in Import's place would lose the foods and fail the key check below.
        if (!importDa)
            QVERIFY(QDir().rename(ordner + u"Import"_s, ordner + zurueck));
        else
            QVERIFY(QDir().mkpath(ordner + zurueck + u"/halb"_s));
        // A leftover straight in the data folder, beside the import folder; the temporary QFile
        // creates it empty and closes it at once.
        QVERIFY(QFile(ordner + u"DatabaseIII.daten.neu"_s).open(QIODevice::WriteOnly));

        const auto db = Lebensmittelspeicher::datenbankLaden();
        QVERIFY(db.importiert);
        QCOMPARE(db.daten.keys(), vorher.keys());
        QCOMPARE(db.englischerName(u"Apfel"_s), u"Apple"_s);
        QCOMPARE(dateienImOrdner(), (QStringList{u"Import"_s, u"Import.lock"_s}));
    }

    void keinAufraeumenWaehrendEinesImports() {
        QVERIFY(QDir().mkpath(Importablage::neu()));
        {
            // The lock is held until the end of this block. Import.neu could belong to the process
            // holding it, so loading must leave that folder alone meanwhile.
            const Importablage::Sperre anderer; // another process importing
            QVERIFY(anderer);
            Lebensmittelspeicher::datenbankLaden();
            QVERIFY(QFileInfo::exists(Importablage::neu()));
            QVERIFY(!Importablage::Sperre());
        }
        // With the lock released, the same folder counts as a leftover and is cleared.
        Lebensmittelspeicher::datenbankLaden();
        QVERIFY(!QFileInfo::exists(Importablage::neu()));
    }

    void fruehereEinrichtungWirdUebernommen() {
        // Database and names straight in the data folder, as imports were kept at first.
        QVERIFY(QDir().mkpath(Datenordner::ordner()));
        {
            QFile datenbank(Datenordner::ordner() + u"DatabaseIII.daten"_s);
            QVERIFY(datenbank.open(QIODevice::WriteOnly));
            datenbank.write(Lebensmittelarchiv::schreiben(vorher));
            QFile namen(Datenordner::ordner() + u"DatabaseIII.namen.tsv"_s);
            QVERIFY(namen.open(QIODevice::WriteOnly));
            namen.write("Birne\tPear\n");
        }
        const auto db = Lebensmittelspeicher::datenbankLaden();
        QVERIFY(db.importiert);
        QCOMPARE(db.daten.keys(), vorher.keys());
        QCOMPARE(db.englischerName(u"Birne"_s), u"Pear"_s);
        // Loading has taken both files into Import; nothing stays straight in the data folder but
        // the lock.
        QCOMPARE(dateienImOrdner(), (QStringList{u"Import"_s, u"Import.lock"_s}));
    }

    void ordnerNichtAnlegbar() {
        // A plain file takes the name the data folder needs, so creating the folder fails.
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
        QCOMPARE(db.englischerName(u"Erbse (Konserve) "_s), u"Peas, canned"_s);
        QCOMPARE(db.englischerName(
                     u"Lamm, Filet, medium\" gebraten (ohne Zusatz von Fett und Salz)\""_s),
                 u"Lamb, fillet, medium\" fried\""_s);
        // The table gives milk per 100 ml: 65 kcal at a specific gravity of 1.03 become about 63.1
        // kcal per 100 g.
        QCOMPARE(db.daten.value(u"Vollmilch, pasteurisiert"_s).kal(), float(65 / 1.03));
    }

    void dateiEinrichtenFehlschlag_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<qsizetype>("zeile");
        QTest::newRow("columns missing")
            << u"datei"_s << QByteArray("ID,name D\n1,x\n") << qsizetype(1);
        QTest::newRow("folder") << u"ordner"_s << QByteArray() << qsizetype(0);
        // Neither waits for a writer nor reads without end.
        QTest::newRow("FIFO") << u"fifo"_s << QByteArray() << qsizetype(0);
        QTest::newRow("device") << u"/dev/zero"_s << QByteArray() << qsizetype(0);
    }
    void dateiEinrichtenFehlschlag() {
        QFETCH(QString, art);
        QFETCH(QByteArray, datei);
        QFETCH(qsizetype, zeile);
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        const QByteArray alteDatenbank = inhalt(Datenordner::importierteDatenbank());
        QString pfad = home->path() + u"/eingabe"_s;
        if (art == u"ordner"_s) {
            QVERIFY(QDir().mkpath(pfad));
        } else if (art == u"fifo"_s) {
            // Nobody opens the FIFO for writing, so a plain blocking open for reading would wait;
            // the importer has to refuse it beforehand.
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        } else if (art == u"datei"_s) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(datei);
        } else {
            pfad = art;
        }
        // Both entry points, the one returning the dictionary and the one writing compactly, must
        // refuse the same inputs with the same line.
        const std::function<void(const QString&)> wege[] = {
            [](const QString& p) { SchweizerImport::dateiEinrichten(p); },
            [](const QString& p) { SchweizerImport::einrichten(p); }};
        for (const auto& einrichten : wege) {
            ::alarm(20); // a read that waits ends the test instead of hanging it
            try {
                einrichten(pfad);
                QFAIL("no error reported");
            } catch (const Importfehler& f) {
                QCOMPARE(f.zeile(), zeile);
                if (art != u"datei"_s)
                    QVERIFY2(f.meldung().contains(u"Ordner"_s) ||
                                 f.meldung().contains(u"gewöhnliche"_s),
                             qPrintable(f.meldung()));
            }
            ::alarm(0);
            QCOMPARE(inhalt(Datenordner::importierteDatenbank()), alteDatenbank);
            QVERIFY_THROWS_EXCEPTION(Importfehler, einrichten(home->path() + u"/fehlt.csv"_s));
        }
    }

    // The compact way writes what the dictionary gives, byte for byte.
    void kompaktWieVerzeichnis_data() {
        QTest::addColumn<QByteArray>("tabelle");
        const QByteArray klein = inhalt(QStringLiteral(TAFELRAT_IMPORT_FIXTURE));
        QTest::newRow("small table") << klein;
        QTest::newRow("rules") << inhalt(QStringLiteral(TAFELRAT_IMPORT_REGELN));
        QTest::newRow("repeats, renamed, mixed scripts") << vermischteTabelle(klein);
    }
    void kompaktWieVerzeichnis() {
        QFETCH(QByteArray, tabelle);
        const QString pfad = home->path() + u"/tabelle.csv"_s;
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(tabelle), tabelle.size());
        f.close();

        // The dictionary way runs first and its two files are read into memory, because the
        // compact run then writes to the same paths.
        const SchweizerImport::Ergebnis verzeichnis = SchweizerImport::dateiEinrichten(pfad);
        const QByteArray datenbank = inhalt(Datenordner::importierteDatenbank());
        const QByteArray namen = inhalt(Importablage::namen());
        // inhalt() gives an empty array for a missing file, and two missing files would compare
        // equal.
        QVERIFY(!datenbank.isEmpty());
        const SchweizerImport::Bericht kompakt = SchweizerImport::einrichten(pfad);
        QCOMPARE(inhalt(Datenordner::importierteDatenbank()), datenbank);
        QCOMPARE(inhalt(Importablage::namen()), namen);
        QCOMPARE(kompakt.anzahl, verzeichnis.daten.size());
        QCOMPARE(kompakt.umbenannt, verzeichnis.umbenannt);
        QCOMPARE(kompakt.fehlendeWerte, verzeichnis.fehlendeWerte);
        QCOMPARE(kompakt.fehlendNachSpalte, verzeichnis.fehlendNachSpalte);
        QCOMPARE(kompakt.proMilliliter, verzeichnis.proMilliliter);
    }

    void zurueckZurEingebauten() {
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        QVERIFY(Importinstallation::eingerichtet());
        QCOMPARE(Importinstallation::zurueckZurEingebauten(), std::nullopt);
        QVERIFY(!Importinstallation::eingerichtet());
        QCOMPARE(dateienImOrdner(), QStringList{u"Import.lock"_s});
        QVERIFY(!Lebensmittelspeicher::datenbankLaden().importiert);
        // Nothing left to remove is no failure.
        QCOMPARE(Importinstallation::zurueckZurEingebauten(), std::nullopt);
    }

    void zurueckFehlschlag() {
        QCOMPARE(Importinstallation::einrichten(vorher, vorherEnglisch), std::nullopt);
        // A file where the import is put on its way out: it cannot be moved there.
        QVERIFY(QFile(Datenordner::ordner() + u"Import.weg"_s).open(QIODevice::WriteOnly));
        const auto grund = Importinstallation::zurueckZurEingebauten();
        QVERIFY(grund);
        // ordner() ends in a slash that the message leaves out, so it is cut before the search.
        QVERIFY2(grund->contains(Importablage::ordner().chopped(1)), qPrintable(*grund));
        // The failed move must leave the import usable, so it is still the one loaded.
        QVERIFY(Lebensmittelspeicher::datenbankLaden().importiert);
    }
};

QTEST_GUILESS_MAIN(ImportinstallationTest)
#include "tst_importinstallation.moc"
