// The overview's arithmetic: weeks and months, a period's days evaluated exactly as the plan
// evaluates a day, the averages over the days with entries, and the weight projection.
#include "Gewichtsverlaufrechnung.h"
#include "Testlebensmittel.h"
#include "Uebersichtsrechnung.h"
#include "Zeitraum.h"

#include <QTest>

#include <vector>

// Lets the enum travel through QTest's data table, which stores its columns by meta type. The
// macro belongs at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Zeitraumart)

namespace {

// The foods fill different fields, so the shares differ from day to day. Vitc, for instance, comes
// only from Apfel, eaten on one of the three days, and its average still has to be divided by
// three.
Lebensmittelverzeichnis lebensmittel() {
    Lebensmittelverzeichnis v;
    v.insert("Brot", testlebensmittel("Brot",
                                      {{Datenmodul::Kal, 250},
                                       {Datenmodul::Protein, 9},
                                       {Datenmodul::Kh, 48},
                                       {Datenmodul::Fett, 1.5f},
                                       {Datenmodul::Bs, 7},
                                       {Datenmodul::Fe, 2.1f}},
                                      {"+", "0", "0", "+"}));
    v.insert("Lachs", testlebensmittel("Lachs",
                                       {{Datenmodul::Kal, 200},
                                        {Datenmodul::Protein, 20},
                                        {Datenmodul::Fett, 13},
                                        {Datenmodul::Chol, 50},
                                        {Datenmodul::Vita, 15}},
                                       {"0", "+", "-", "+"}));
    v.insert("Apfel", testlebensmittel("Apfel",
                                       {{Datenmodul::Kal, 52},
                                        {Datenmodul::Kh, 12},
                                        {Datenmodul::Vitc, 12},
                                        {Datenmodul::Ka, 120}},
                                       {"+", "+", "+", "+"}));
    return v;
}

// The first and fourth members are 0 in every entry made here, so the calculation can tell entries
// apart only by day, meal, name and amount.
Tagebucheintrag eintrag(QDate tag, Mahlzeit mahlzeit, const char* name, float menge) {
    return {0, tag, mahlzeit, 0, QString::fromUtf8(name), menge, {}};
}

} // namespace

// Dates, foods and entries are fixed in the code, so the results do not depend on the day the test
// runs. Expected day values come from Planbewertung itself, which keeps the overview tied to the
// plan when the evaluation changes.
class Uebersichtsrechnungtest : public QObject {
    Q_OBJECT
private slots:
    // The period around tag is moved by schritte whole periods, weeks or months, and a negative
    // number goes back. Both ends, von and bis, belong to the period.
    void zeitraum_data() {
        QTest::addColumn<Zeitraumart>("art");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("schritte");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::newRow("woche mittwoch") << Zeitraumart::Woche << QDate(2024, 3, 6) << 0
                                        << QDate(2024, 3, 4) << QDate(2024, 3, 10);
        // Sunday is the last day of its week: 10 March still belongs to the week that began on the
        // 4th.
        QTest::newRow("woche sonntag") << Zeitraumart::Woche << QDate(2024, 3, 10) << 0
                                       << QDate(2024, 3, 4) << QDate(2024, 3, 10);
        // A week is not cut at the turn of the year.
        QTest::newRow("woche uebers jahr") << Zeitraumart::Woche << QDate(2024, 12, 31) << 0
                                           << QDate(2024, 12, 30) << QDate(2025, 1, 5);
        // 2 January 2025 lies in the week from 30 December; one week back from there gives 23 to
        // 29 December.
        QTest::newRow("woche zurueck") << Zeitraumart::Woche << QDate(2025, 1, 2) << -1
                                       << QDate(2024, 12, 23) << QDate(2024, 12, 29);
        QTest::newRow("februar schaltjahr") << Zeitraumart::Monat << QDate(2024, 2, 29) << 0
                                            << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        // The step counts from the month, not from the day: 31 January plus one month has to land
        // in February and take that month's own length, 29 days in 2024.
        QTest::newRow("monat vor") << Zeitraumart::Monat << QDate(2024, 1, 31) << 1
                                   << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("monat zurueck uebers jahr") << Zeitraumart::Monat << QDate(2024, 1, 15) << -1
                                                   << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        // The month after this one would lie in the year 10000, and the end of December must still
        // come out right.
        QTest::newRow("fernes jahr") << Zeitraumart::Monat << QDate(9999, 12, 3) << 0
                                     << QDate(9999, 12, 1) << QDate(9999, 12, 31);
    }
    void zeitraum() {
        QFETCH(Zeitraumart, art);
        QFETCH(QDate, tag);
        QFETCH(int, schritte);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        // Rows with 0 steps go through verschoben too, so they also check that it leaves a period
        // as it is.
        const Zeitraum z = verschoben(zeitraumVon(art, tag), schritte);
        QCOMPARE(z.von, von);
        QCOMPARE(z.bis, bis);
        QCOMPARE(z.art, art);
    }

    // Every day as the plan's evaluation gives it for that day's entries alone; the averages over
    // the three days with entries, coloured as the evaluation colours a share.
    void tageUndDurchschnitt() {
        const Lebensmittelverzeichnis v = lebensmittel();
        const Lebensmittelverzeichnis keine;
        // The pointer leads into v, which must therefore stay alive and unchanged while results
        // are computed. Null means the food is unknown. Overview and expected values use this same
        // lookup, so an unknown food is treated alike in both.
        const auto nachschlagen = [&v](const QString& k) -> const Datenmodul* {
            const auto it = v.constFind(k);
            return it == v.constEnd() ? nullptr : &*it;
        };
        // The week runs from 4 to 10 March 2024. The two entries outside it have an amount of
        // 1000, so a limit wrong by one day would show clearly in the numbers.
        const QDate montag(2024, 3, 4);
        // Out of order, one unknown food, one entry before and one after the week.
        const QList<Tagebucheintrag> eintraege = {
            eintrag(montag.addDays(2), Mahlzeit::Abendessen, "Lachs", 180),
            eintrag(montag, Mahlzeit::Fruehstueck, "Brot", 120),
            eintrag(montag.addDays(6), Mahlzeit::Mittagessen, "Apfel", 300),
            eintrag(montag, Mahlzeit::Abendessen, "Lachs", 150),
            eintrag(montag.addDays(2), Mahlzeit::Fruehstueck, "Verschwunden", 50),
            eintrag(montag.addDays(-1), Mahlzeit::Fruehstueck, "Brot", 1000),
            eintrag(montag.addDays(7), Mahlzeit::Fruehstueck, "Brot", 1000),
            eintrag(montag.addDays(6), Mahlzeit::Zwischenmahlzeit, "Brot", 80),
        };
        constexpr int ziel = 2000;
        const Uebersichtsrechnung::Uebersicht u = Uebersichtsrechnung::berechnen(
            montag, montag.addDays(6), eintraege, nachschlagen, ziel);
        QCOMPARE(u.tage.size(), 7);
        // Evaluates one day directly as a plan, without the overview. Both lists must have the
        // same length, as an amount is read for each name.
        const auto tagAllein = [&](std::vector<QString> namen, std::vector<float> mengen) {
            std::vector<Planeintrag> plan;
            for (size_t i = 0; i < namen.size(); ++i)
                plan.push_back(Planeintrag{namen[i], mengen[i]});
            return Planbewertung::bewerten(plan, nachschlagen, ziel);
        };
        // Each row holds one day's entries in the order they have in the list above. The meal is
        // dropped: a plan entry carries only name and amount, so it cannot influence the result.
        const std::array<Planbewertung::Ergebnis, 3> erwartet = {
            tagAllein({"Brot", "Lachs"}, {120, 150}),
            tagAllein({"Lachs", "Verschwunden"}, {180, 50}),
            tagAllein({"Apfel", "Brot"}, {300, 80}),
        };
        // Runs in step with erwartet: position 1 here is day 2, whose evaluation is erwartet[1].
        // The loop uses the position found as the index there.
        const std::array<int, 3> tageMitEintraegen = {0, 2, 6};
        for (int t = 0; t < 7; ++t) {
            const Uebersichtsrechnung::Tag& tag = u.tage[t];
            QCOMPARE(tag.datum, montag.addDays(t));
            const auto it = std::find(tageMitEintraegen.begin(), tageMitEintraegen.end(), t);
            if (it == tageMitEintraegen.end()) {
                // Days without entries stay in the list, marked as empty, so that the index always
                // equals the distance from Monday.
                QVERIFY(tag.bewertung.leer);
                continue;
            }
            const Planbewertung::Ergebnis& e = erwartet[size_t(it - tageMitEintraegen.begin())];
            QVERIFY(!tag.bewertung.leer);
            QCOMPARE(tag.bewertung.energie, e.energie);
            QCOMPARE(tag.bewertung.urteil, e.urteil);
            QCOMPARE(tag.bewertung.punkte, e.punkte);
            for (size_t f = 0; f < e.anteile.size(); ++f) {
                QCOMPARE(tag.bewertung.anteile[f].prozent, e.anteile[f].prozent);
                QCOMPARE(tag.bewertung.anteile[f].balken.stufe, e.anteile[f].balken.stufe);
            }
        }

        const Uebersichtsrechnung::Durchschnitt& d = u.durchschnitt;
        // Counts the days with entries, not the seven of the period; this is the divisor of the
        // averages below.
        QCOMPARE(d.tage, 3);
        const float summe = erwartet[0].energie + erwartet[1].energie + erwartet[2].energie;
        QCOMPARE(d.energieSumme, summe);
        QCOMPARE(d.energie, summe / 3);
        // Cut, not rounded: an average of 1650.7 would give 1650.
        QCOMPARE(d.kalorienerrechnet, int(summe / 3));
        for (size_t f = 0; f < d.anteile.size(); ++f) {
            // The cast of the first term makes the whole sum run in double, and the result is
            // narrowed to float only after the division. Adding in float could differ in the last
            // digits.
            const float mittel =
                float((double(erwartet[0].anteile[f].prozent) + erwartet[1].anteile[f].prozent +
                       erwartet[2].anteile[f].prozent) /
                      3);
            QCOMPARE(d.anteile[f].prozent, mittel);
            // The colour belongs to the mean share itself and is not derived from the colours of
            // the single days.
            QCOMPARE(d.anteile[f].farbcode, Planbewertung::farbcode(Datenmodul::Feld(f), mittel));
        }
        // The energy share's classes: 70 to under 110 percent green, from 120 red.
        QCOMPARE(Planbewertung::farbcode(Datenmodul::Kal, 100), std::optional<int>(3));
        // 115 lies between the two classes and gets the code in the middle; 120 itself already
        // belongs to the red one.
        QCOMPARE(Planbewertung::farbcode(Datenmodul::Kal, 115), std::optional<int>(2));
        QCOMPARE(Planbewertung::farbcode(Datenmodul::Kal, 120), std::optional<int>(1));
    }

    // Without entries there is nothing to divide by: the average energy must be 0 and not NaN, and
    // the shares get no colour at all. The lookup can return null throughout, as no food is ever
    // asked for.
    void ohneEintraege() {
        const Lebensmittelverzeichnis keine;
        const Uebersichtsrechnung::Uebersicht u = Uebersichtsrechnung::berechnen(
            QDate(2024, 2, 1), QDate(2024, 2, 29), {},
            [](const QString&) -> const Datenmodul* { return nullptr; }, 2000);
        // February 2024 has 29 days, first and last included, and all are listed although none has
        // entries.
        QCOMPARE(u.tage.size(), 29);
        QCOMPARE(u.durchschnitt.tage, 0);
        QCOMPARE(u.durchschnitt.energie, 0.0f);
        QVERIFY(!u.durchschnitt.anteile[0].farbcode);
        // A period the wrong way round has no days.
        QVERIFY(Uebersichtsrechnung::berechnen(
                    QDate(2024, 2, 2), QDate(2024, 2, 1), {},
                    [](const QString&) -> const Datenmodul* { return nullptr; }, 2000)
                    .tage.isEmpty());
    }

    // The expected weights rest on 7000 kcal for one kilogram. A need of 2500 with an intake of
    // 1800 leaves 700 short a day, 7000 in ten days, so 80 kg become 79. No intake at all
    // (nullopt) means nothing is known and the weight stays, while an intake of 0 is a real value:
    // 2100 times ten makes 21000, or 3 kg less.
    void prognose_data() {
        QTest::addColumn<int>("bedarf");
        QTest::addColumn<std::optional<int>>("zufuhr");
        QTest::addColumn<float>("nachZehnTagen");
        QTest::newRow("weniger") << 2500 << std::optional<int>(1800) << 79.0f;
        QTest::newRow("mehr") << 2000 << std::optional<int>(2700) << 81.0f;
        QTest::newRow("ohne einträge") << 2500 << std::optional<int>() << 80.0f;
        QTest::newRow("leerer tag zählt") << 2100 << std::optional<int>(0) << 77.0f;
    }
    void prognose() {
        QFETCH(int, bedarf);
        QFETCH(std::optional<int>, zufuhr);
        QFETCH(float, nachZehnTagen);
        const QDate von(2024, 3, 1);
        const QList<Gewichtsverlaufrechnung::Punkt> p =
            Gewichtsverlaufrechnung::prognose(von, von.addDays(10), 80, bedarf, zufuhr);
        // Both ends count, so ten days give eleven points. The first is the unchanged starting
        // weight, and the last has ten daily changes behind it.
        QCOMPARE(p.size(), 11);
        QCOMPARE(p.first(), (Gewichtsverlaufrechnung::Punkt{von, 80}));
        QCOMPARE(p.last().datum, von.addDays(10));
        QCOMPARE(p.last().kg, nachZehnTagen);
    }

    // The latest measurement up to and including the given day wins, whatever the order of the
    // list. For 4 March that is the one of the 1st, 80.2, since the 5th is still ahead; on the 5th
    // itself 79.5 counts. Before the first measurement the fallback, 90, is returned.
    void startgewicht() {
        const QList<Gewichtsverlaufrechnung::Punkt> gemessen = {
            {QDate(2024, 3, 5), 79.5f}, {QDate(2024, 2, 20), 81}, {QDate(2024, 3, 1), 80.2f}};
        QCOMPARE(Gewichtsverlaufrechnung::startgewicht(gemessen, QDate(2024, 3, 4), 90), 80.2f);
        QCOMPARE(Gewichtsverlaufrechnung::startgewicht(gemessen, QDate(2024, 3, 5), 90), 79.5f);
        QCOMPARE(Gewichtsverlaufrechnung::startgewicht(gemessen, QDate(2024, 2, 1), 90), 90.0f);
    }
};

// Pure arithmetic without widgets, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(Uebersichtsrechnungtest)
#include "tst_uebersichtsrechnung.moc"
