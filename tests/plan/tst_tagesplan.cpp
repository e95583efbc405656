// The day's plan read from its store and kept in the diary: amounts a user could not have typed
// cost only their own entry, nothing of the file is lost, and the user is told once; a store
// another program wrote is taken into the diary for its day; the plan works on the store when
// the diary is damaged; a day holds one entry per food.
#include "Datenordner.h"
#include "Lebensmittelspeicher.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QDir>
#include <QFile>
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

QStringList namen(const Tagesplan& plan) {
    QStringList n;
    for (const Planeintrag& e : plan.eintraege())
        n << e.schluessel;
    return n;
}

QList<float> mengen(const Tagesplan& plan) {
    QList<float> m;
    for (const Planeintrag& e : plan.eintraege())
        m << e.menge;
    return m;
}

// A day of the diary as food, meal and amount, in the order shown.
using Tag = QList<std::tuple<QString, Mahlzeit, float>>;
Tag tagImTagebuch(const Tagebuch& tagebuch, QDate datum) {
    Tag tag;
    for (const Tagebucheintrag& e : tagebuch.eintraege(datum))
        tag.append({e.lebensmittel, e.mahlzeit, e.menge});
    return tag;
}

// The owners of one run over the files in the home, opened as the program does.
struct Lauf {
    Tagebuch tagebuch;
    Tagesplan plan{tagebuch};
    std::optional<QString> meldung;
    Lauf() {
        meldung = tagebuch.oeffnen();
        if (const auto planmeldung = plan.laden())
            meldung = meldung ? *meldung + QLatin1Char('\n') + *planmeldung : planmeldung;
    }
};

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
        Lauf lauf;
        const Tagesplan& plan = lauf.plan;
        const auto& meldung = lauf.meldung;
        QCOMPARE(namen(plan), (QStringList{"Apfel", "Milch"}));
        QCOMPARE(mengen(plan), (QList<float>{150, 12.5f}));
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
        Lauf wieder;
        QVERIFY(!wieder.meldung);
        QCOMPARE(wieder.plan.eintraege(), plan.eintraege());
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
        Lauf lauf;
        QVERIFY(lauf.meldung && lauf.meldung->contains(QStringLiteral("„Brot“")));
        QCOMPARE(namen(lauf.plan), QStringList{"Apfel"});
        QCOMPARE(beiseitegelegt().size(), 1);
    }

    void goodStoreLoadsWithoutAWord() {
        planSchreiben({{"Apfel", 0}, {"Brot", 100000}});
        Tagebuch tagebuch;
        QVERIFY(!tagebuch.oeffnen());
        Tagesplan plan(tagebuch);
        QSignalSpy neu(&plan, &Tagesplan::eintraegeGeaendert);
        QVERIFY(!plan.laden());
        QCOMPARE(plan.eintraege().size(), 2);
        QCOMPARE(neu.size(), 1);
        QVERIFY(beiseitegelegt().isEmpty());
    }

    void anAmountChangeSaysWhichRow() {
        Tagebuch tagebuch;
        Tagesplan plan(tagebuch);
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

    void mealByTheTimeOfDay_data() {
        QTest::addColumn<QTime>("zeit");
        QTest::addColumn<Mahlzeit>("mahlzeit");
        QTest::newRow("midnight") << QTime(0, 0) << Mahlzeit::Fruehstueck;
        QTest::newRow("10:29") << QTime(10, 29, 59) << Mahlzeit::Fruehstueck;
        QTest::newRow("10:30") << QTime(10, 30) << Mahlzeit::Mittagessen;
        QTest::newRow("14:30") << QTime(14, 30) << Mahlzeit::Zwischenmahlzeit;
        QTest::newRow("17:30") << QTime(17, 30) << Mahlzeit::Abendessen;
        QTest::newRow("21:59") << QTime(21, 59) << Mahlzeit::Abendessen;
        QTest::newRow("22:00") << QTime(22, 0) << Mahlzeit::Zwischenmahlzeit;
    }
    void mealByTheTimeOfDay() {
        QFETCH(QTime, zeit);
        QFETCH(Mahlzeit, mahlzeit);
        QCOMPARE(mahlzeitZurZeit(zeit), mahlzeit);
    }

    // A store another program wrote (or an earlier version left) goes into the diary for the
    // day of its last change, beside what that day holds; today then opens as the diary has it,
    // and the store holds today's plan. The next start takes nothing in again.
    void foreignStoreIsTakenIntoTheDiaryForItsDay() {
        const QDateTime stand(QDate::currentDate().addDays(-3), QTime(13, 0));
        {
            Tagebuch tagebuch;
            QVERIFY(
                !tagebuch.einfuegen(stand.date(), Mahlzeit::Fruehstueck, -1, "Apfel", 50).fehler);
            QVERIFY(
                !tagebuch.einfuegen(stand.date(), Mahlzeit::Fruehstueck, -1, "Tee", 250).fehler);
        }
        planSchreiben({{"Apfel", 150}, {"Brot", 80}});
        {
            QFile datei(Datenordner::plan());
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(stand, QFileDevice::FileModificationTime));
        }
        const Tag erwartet = {{"Apfel", Mahlzeit::Fruehstueck, 150},
                              {"Tee", Mahlzeit::Fruehstueck, 250},
                              {"Brot", Mahlzeit::Mittagessen, 80}};
        for (int start = 0; start < 2; ++start) {
            Lauf lauf;
            QVERIFY(!lauf.meldung);
            QCOMPARE(lauf.plan.tag(), QDate::currentDate());
            QVERIFY(lauf.plan.eintraege().isEmpty());
            QCOMPARE(tagImTagebuch(lauf.tagebuch, stand.date()), erwartet);
            QVERIFY(Lebensmittelspeicher::laden(Datenordner::plan()).daten.isEmpty());
        }
    }

    // The diary set aside at start: the plan of the store is today's, and it is kept on.
    void damagedDiaryAtStartLeavesThePlanOfTheStore() {
        planSchreiben({{"Apfel", 150}, {"Brot", 80}});
        QVERIFY(QDir().mkpath(Datenordner::ordner()));
        {
            QFile kaputt(Datenordner::tagebuch());
            QVERIFY(kaputt.open(QIODevice::WriteOnly));
            kaputt.write(QByteArray(4096, 'x'));
        }
        {
            Lauf lauf;
            QVERIFY(lauf.meldung);
            QCOMPARE(namen(lauf.plan), (QStringList{"Apfel", "Brot"}));
            lauf.plan.anhaengen("Milch");
            QVERIFY(lauf.plan.mengeSetzen(0, 90));
        }
        Lauf wieder;
        QVERIFY(!wieder.meldung);
        QCOMPARE(namen(wieder.plan), (QStringList{"Apfel", "Brot", "Milch"}));
        QCOMPARE(mengen(wieder.plan), (QList<float>{90, 80, 100}));
        QCOMPARE(Lebensmittelspeicher::laden(Datenordner::plan()).daten.size(), 3);
    }

    // A day holds one entry per food, as the store keys its entries by food: dropped again,
    // copied or moved there, a food replaces its entry of that day.
    void aDayHoldsOneEntryPerFood() {
        Lauf lauf;
        Tagesplan& plan = lauf.plan;
        const QDate heute = plan.tag();
        const QDate morgen = heute.addDays(1);
        plan.setMahlzeit(Mahlzeit::Fruehstueck);
        plan.anhaengen("Apfel");
        plan.anhaengen("Brot");
        plan.setMahlzeit(Mahlzeit::Abendessen);
        plan.anhaengen("Milch");
        plan.einfuegen("Apfel", 3);
        QCOMPARE(namen(plan), (QStringList{"Brot", "Milch", "Apfel"}));
        QCOMPARE(plan.eintraege().last().mahlzeit, Mahlzeit::Abendessen);

        QVERIFY(plan.tagZeigen(morgen));
        plan.setMahlzeit(Mahlzeit::Mittagessen);
        QCOMPARE(plan.hinzufuegen("Milch", 30), 0);
        QVERIFY(plan.tagZeigen(heute));
        QVERIFY(!plan.mahlzeitKopieren(Mahlzeit::Abendessen, morgen));
        QCOMPARE(tagImTagebuch(lauf.tagebuch, morgen),
                 (Tag{{"Milch", Mahlzeit::Abendessen, 100}, {"Apfel", Mahlzeit::Abendessen, 100}}));
        QVERIFY(!plan.auswahlVerschieben({0}, morgen, Mahlzeit::Fruehstueck));
        QCOMPARE(namen(plan), (QStringList{"Milch", "Apfel"}));
        QVERIFY(!plan.tagKopieren(morgen));
        QCOMPARE(tagImTagebuch(lauf.tagebuch, morgen), (Tag{{"Brot", Mahlzeit::Fruehstueck, 100},
                                                            {"Milch", Mahlzeit::Abendessen, 100},
                                                            {"Apfel", Mahlzeit::Abendessen, 100}}));
        // Selected entries copied within the day go to the other meal.
        QVERIFY(!plan.auswahlKopieren({1}, heute, Mahlzeit::Zwischenmahlzeit));
        QCOMPARE(namen(plan), (QStringList{"Milch", "Apfel"}));
        QCOMPARE(plan.eintraege().last().mahlzeit, Mahlzeit::Zwischenmahlzeit);
    }

    // A day's entries put back whole, as undo does: order, meals, amounts and portions, on the
    // day shown or another; entries the diary refuses change nothing.
    void aDaysEntriesArePutBack() {
        Lauf lauf;
        Tagesplan& plan = lauf.plan;
        const QDate heute = plan.tag();
        const QDate morgen = heute.addDays(1);
        plan.anhaengen("Brot");
        const QList<Planeintrag> eintraege = {
            {"Milch", 200, Mahlzeit::Abendessen, 0, std::nullopt},
            {"Apfel", 150, Mahlzeit::Fruehstueck, 0, std::nullopt},
            {"Brot", 90, Mahlzeit::Fruehstueck, 0, QStringLiteral("Scheibe")}};
        QSignalSpy geaendert(&plan, &Tagesplan::eintraegeGeaendert);
        QVERIFY(plan.tagSetzen(heute, eintraege));
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(namen(plan), (QStringList{"Apfel", "Brot", "Milch"}));
        QCOMPARE(plan.eintraege()[1].portion, QStringLiteral("Scheibe"));
        QCOMPARE(plan.eintraege(heute), plan.eintraege());
        QCOMPARE(tagImTagebuch(lauf.tagebuch, heute), (Tag{{"Apfel", Mahlzeit::Fruehstueck, 150},
                                                           {"Brot", Mahlzeit::Fruehstueck, 90},
                                                           {"Milch", Mahlzeit::Abendessen, 200}}));
        QCOMPARE(lauf.tagebuch.eintraege(heute)[1].position, 1);

        QVERIFY(plan.tagSetzen(morgen, {eintraege[0]}));
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(namen(plan), (QStringList{"Apfel", "Brot", "Milch"}));
        QCOMPARE(tagImTagebuch(lauf.tagebuch, morgen), (Tag{{"Milch", Mahlzeit::Abendessen, 200}}));

        QVERIFY(!plan.tagSetzen(heute, {{"Apfel", -5, Mahlzeit::Fruehstueck, 0, std::nullopt}}));
        QVERIFY(!plan.tagSetzen(heute, {{QString(), 5, Mahlzeit::Fruehstueck, 0, std::nullopt}}));
        QCOMPARE(namen(plan), (QStringList{"Apfel", "Brot", "Milch"}));
        QCOMPARE(lauf.tagebuch.eintraege(heute).size(), 3);
        QVERIFY(plan.tagSetzen(heute, {}));
        QVERIFY(plan.eintraege().isEmpty());
        QVERIFY(lauf.tagebuch.eintraege(heute).isEmpty());
    }

    // Another window changes the day shown in the diary: the plan and its store follow.
    void aChangeOfTheDayInTheDiaryShows() {
        Lauf lauf;
        lauf.plan.anhaengen("Apfel");
        QSignalSpy geaendert(&lauf.plan, &Tagesplan::geaendert);
        QVERIFY(
            !lauf.tagebuch.einfuegen(lauf.plan.tag(), Mahlzeit::Fruehstueck, 0, "Brot", 20).fehler);
        QVERIFY(!lauf.tagebuch
                     .einfuegen(lauf.plan.tag().addDays(1), Mahlzeit::Fruehstueck, 0, "Tee", 20)
                     .fehler);
        QCOMPARE(geaendert.size(), 1);
        QVERIFY(namen(lauf.plan).contains("Brot"));
        QVERIFY(Lebensmittelspeicher::laden(Datenordner::plan()).daten.contains("Brot"));
    }
};

QTEST_GUILESS_MAIN(Tagesplantest)
#include "tst_tagesplan.moc"
