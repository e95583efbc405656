// The day's plan read from its store: amounts a user could not have typed cost only their own
// entry, nothing of the file is lost, and the user is told once.
#include "Datenordner.h"
#include "Lebensmittelspeicher.h"
#include "Tagesplan.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

void planSchreiben(const QList<Planeintrag>& eintraege) {
    Lebensmittelverzeichnis daten;
    for (const Planeintrag& e : eintraege) {
        Datenmodul r;
        r.setName(e.schluessel);
        r.setkal(e.menge);
        daten.insert(e.schluessel, r);
    }
    QVERIFY(!Lebensmittelspeicher::speichern(daten, Datenordner::plan()));
}

QStringList beiseitegelegt() {
    const QFileInfo plan(Datenordner::plan());
    return plan.dir().entryList({plan.fileName() + QStringLiteral(".unlesbar-*")});
}

} // namespace

class Tagesplantest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void init() {
        qputenv("XDG_DATA_HOME", (m_home.path() + QLatin1Char('/') + QTest::currentTestFunction() +
                                  QLatin1Char('/') + QTest::currentDataTag())
                                     .toUtf8());
    }

    void amountsOutsideTheTypedLimitsAreLeftOut_data() {
        QTest::addColumn<float>("menge");
        QTest::newRow("negative") << -5.0f;
        QTest::newRow("1e30 g") << 1e30f;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
    }
    void amountsOutsideTheTypedLimitsAreLeftOut() {
        QFETCH(float, menge);
        planSchreiben({{"Apfel", 150}, {"Brot", menge}, {"Milch", 12.5f}});
        Tagesplan plan;
        const auto meldung = plan.laden();
        QCOMPARE(plan.eintraege(), (QList<Planeintrag>{{"Apfel", 150}, {"Milch", 12.5f}}));
        QVERIFY(meldung);
        QVERIFY2(meldung->contains(QStringLiteral("„Brot“")), qPrintable(*meldung));
        QVERIFY(!meldung->contains(QStringLiteral("Apfel")));
        // The file as it was is kept aside; the plan file holds what was read.
        QCOMPARE(beiseitegelegt().size(), 1);
        const QFileInfo plandatei(Datenordner::plan());
        QCOMPARE(Lebensmittelspeicher::ladenOhneWertpruefung(
                     plandatei.dir().filePath(beiseitegelegt().front()))
                     .daten.size(),
                 3);
        // Told once: the next start reads the good entries without a word.
        Tagesplan wieder;
        QVERIFY(!wieder.laden());
        QCOMPARE(wieder.eintraege(), plan.eintraege());
    }

    // A record damaged elsewhere than in its amount is left out the same way.
    void recordWithAValueThatIsNoNumberIsLeftOut() {
        Lebensmittelverzeichnis daten;
        for (const char* name : {"Apfel", "Brot"}) {
            Datenmodul r;
            r.setName(QString::fromUtf8(name));
            r.setkal(100);
            daten.insert(*r.name(), r);
        }
        daten["Brot"].setfett(std::numeric_limits<float>::quiet_NaN());
        QVERIFY(!Lebensmittelspeicher::speichern(daten, Datenordner::plan()));
        Tagesplan plan;
        const auto meldung = plan.laden();
        QVERIFY(meldung && meldung->contains(QStringLiteral("„Brot“")));
        QCOMPARE(plan.eintraege(), (QList<Planeintrag>{{"Apfel", 100}}));
        QCOMPARE(beiseitegelegt().size(), 1);
    }

    void goodStoreLoadsWithoutAWord() {
        planSchreiben({{"Apfel", 0}, {"Brot", 100000}});
        Tagesplan plan;
        QSignalSpy neu(&plan, &Tagesplan::eintraegeGeaendert);
        QVERIFY(!plan.laden());
        QCOMPARE(plan.eintraege().size(), 2);
        QCOMPARE(neu.size(), 1);
        QVERIFY(beiseitegelegt().isEmpty());
    }

    void anAmountChangeSaysWhichRow() {
        Tagesplan plan;
        plan.anhaengen("Apfel");
        plan.anhaengen("Brot");
        QSignalSpy menge(&plan, &Tagesplan::mengeGeaendert);
        QSignalSpy eintraege(&plan, &Tagesplan::eintraegeGeaendert);
        QSignalSpy geaendert(&plan, &Tagesplan::geaendert);
        QVERIFY(plan.mengeSetzen(1, 12.5f));
        QCOMPARE(menge.size(), 1);
        QCOMPARE(menge.front().front().toInt(), 1);
        QCOMPARE(eintraege.size(), 0);
        QCOMPARE(geaendert.size(), 1);
        // An amount no user could type is refused, as from the store.
        QVERIFY(!plan.mengeSetzen(0, -1));
        QVERIFY(!plan.mengeSetzen(0, std::numeric_limits<float>::quiet_NaN()));
        QCOMPARE(plan.eintraege().front().menge, 100.f);
        QCOMPARE(geaendert.size(), 1);
    }
};

QTEST_GUILESS_MAIN(Tagesplantest)
#include "tst_tagesplan.moc"
