// The one owner of the foods: what it loads, the one lookup, and what an own-food change does.
#include "Datenordner.h"
#include "Lebensmittelbestand.h"
#include "Lebensmittelspeicher.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

Datenmodul lebensmittel(const QString& name, float kal) {
    Datenmodul d;
    d.setName(name);
    d.setkal(kal);
    return d;
}

} // namespace

// Each case builds its own Lebensmittelbestand on a data home of its own, so what one case writes
// is not loaded by the next.
class Lebensmittelbestandtest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void init() {
        QVERIFY(m_home.isValid());
        // The folder carries the name of the test function. It has to be set before a case touches
        // Datenordner or loads anything, which init() ensures by running first.
        qputenv("XDG_DATA_HOME",
                (m_home.path() + QLatin1Char('/') + QTest::currentTestFunction()).toUtf8());
    }

    void lookupTakesTheDatabaseFirst() {
        Lebensmittelbestand b;
        // The first argument is the database, the second the own foods. Apfel is in both, with 54
        // and 1: the general lookup gives 54, eigenes() gives 1.
        b.setzen({{"Apfel", lebensmittel("Apfel", 54)}},
                 {{"Apfel", lebensmittel("Apfel", 1)}, {"Quark", lebensmittel("Quark", 70)}});
        QCOMPARE(b.lebensmittel("Apfel")->kal(), 54.f);
        QCOMPARE(b.lebensmittel("Quark")->kal(), 70.f);
        QCOMPARE(b.lebensmittel("Birne"), nullptr);
        QCOMPARE(b.eigenes("Apfel")->kal(), 1.f);
        QCOMPARE(b.datenbankliste().schluessel, QStringList{"Apfel"});
    }

    void ownFoodsAreLoadedInNameOrder() {
        // Written before the Lebensmittelbestand exists, so laden() must get the foods from the
        // disk. The save returns an error text or nothing, hence the negation.
        QVERIFY(
            !Lebensmittelspeicher::eigeneSpeichern({{"zwieback", lebensmittel("zwieback", 1)},
                                                    {"Apfelmus", lebensmittel("Apfelmus", 2)}}));
        Lebensmittelbestand b;
        b.laden(false);
        QVERIFY(!b.datenbank().isEmpty());
        QCOMPARE(b.eigeneliste(), (QStringList{"Apfelmus", "zwieback"}));
        QVERIFY(b.startmeldungen().isEmpty());
    }

    // Every change is written at once and announced; a new food goes to the end of the list.
    void ownFoodChangesAreWrittenAndAnnounced() {
        Lebensmittelbestand b;
        b.laden(false);
        QSignalSpy geaendert(&b, &Lebensmittelbestand::eigenesGeaendert);
        QSignalSpy entfernt(&b, &Lebensmittelbestand::eigenesEntfernt);
        QCOMPARE(b.eigenesSichern(lebensmittel("Quark", 70)), std::nullopt);
        QCOMPARE(b.eigenesSichern(lebensmittel("Brei", 90)), std::nullopt);
        // Saving under an existing name replaces the food: the signal's flag is false instead of
        // true, and Quark keeps its first place in the list.
        QCOMPARE(b.eigenesSichern(lebensmittel("Quark", 72)), std::nullopt);
        QCOMPARE(geaendert.size(), 3);
        QCOMPARE(geaendert[0], (QVariantList{"Quark", true}));
        QCOMPARE(geaendert[2], (QVariantList{"Quark", false}));
        QCOMPARE(b.eigeneliste(), (QStringList{"Quark", "Brei"}));

        // Read back past the object under test, to show that the file is already up to date. The
        // dictionary's keys come sorted, so Brei is first here although it was added second.
        Lebensmittelspeicher::Ladung gelesen =
            Lebensmittelspeicher::laden(Datenordner::eigeneLebensmittel());
        QCOMPARE(gelesen.daten.keys(), (QStringList{"Brei", "Quark"}));
        QCOMPARE(gelesen.daten["Quark"].kal(), 72.f);

        QCOMPARE(b.eigenesLoeschen("Quark"), std::nullopt);
        QCOMPARE(entfernt.size(), 1);
        QCOMPARE(b.eigeneliste(), QStringList{"Brei"});
        QCOMPARE(Lebensmittelspeicher::laden(Datenordner::eigeneLebensmittel()).daten.keys(),
                 QStringList{"Brei"});
        // Deleting what is not there changes and announces nothing.
        QCOMPARE(b.eigenesLoeschen("Quark"), std::nullopt);
        // Still the one signal from the first deletion.
        QCOMPARE(entfernt.size(), 1);
    }

    void failedWriteIsReportedAndMemoryKept() {
        Lebensmittelbestand b;
        b.laden(false);
        // Made only after loading, so that laden() finds no file and just the save fails.
        QVERIFY(QDir().mkpath(Datenordner::eigeneLebensmittel())); // a folder where the file goes
        const auto warum = b.eigenesSichern(lebensmittel("Brei", 90));
        QVERIFY(warum.has_value());
        // The food stays in memory although it did not reach the disk, so the user's input is not
        // lost.
        QVERIFY(b.istEigenes("Brei"));
    }

    void unreadableOwnFoodsAreSetAsideAndToldOnce() {
        QVERIFY(QDir().mkpath(Datenordner::ordner()));
        QFile datei(Datenordner::eigeneLebensmittel());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("keine Lebensmittel");
        datei.close();
        Lebensmittelbestand b;
        b.laden(false);
        QVERIFY(b.eigene().isEmpty());
        QCOMPARE(b.startmeldungen().size(), 1);
        // The file is gone from its place, so a later save of own foods cannot overwrite the
        // unreadable contents.
        QVERIFY(!QFile::exists(Datenordner::eigeneLebensmittel()));
    }
};

QTEST_GUILESS_MAIN(Lebensmittelbestandtest)
#include "tst_lebensmittelbestand.moc"
