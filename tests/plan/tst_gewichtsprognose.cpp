// The weight projection: the change over a number of days, both body-mass indices, the days a
// wanted change takes, and what the weight chart is given.
#include "Gewichtsprognose.h"

#include <QTest>

using namespace Gewichtsprognose;

namespace {

// Builds the input that both calculations take. The defaults give an index of 80 / (1.80 x 1.80) =
// 24.69. planLeer keeps the value Eingabe gives it, so a test about an empty plan has to set it
// afterwards.
Eingabe eingabe(int bedarf, int errechnet, float gewicht = 80, float groesse = 1.80f) {
    Eingabe e;
    e.kalorienbedarf = bedarf;
    e.kalorienerrechnet = errechnet;
    e.gewicht = gewicht;
    e.groesse = groesse;
    return e;
}

// The tolerance is absolute, so it also works around 0, where the relative comparison of QCOMPARE
// on floats leaves next to no room. A NaN fails, because a comparison with it is false.
bool ungefaehr(float ist, float soll, float genauigkeit) {
    return qAbs(ist - soll) < genauigkeit;
}

} // namespace

// Checks the projection in both directions: verlustberechnen turns days into a weight change,
// tageberechnen a wanted change into days. The expected numbers rest on 7000 kcal per kg, so 500
// kcal x 7 days / 7000 gives 0.5 kg.
class Gewichtsprognosetest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before verlust and runs that once per row. The values of a row must
    // follow the order and the exact types of the columns, hence the f suffixes.
    void verlust_data() {
        QTest::addColumn<float>("tage");
        QTest::addColumn<int>("bedarf");
        QTest::addColumn<int>("errechnet");
        QTest::addColumn<float>("gewicht");
        QTest::addColumn<float>("groesse");
        QTest::addColumn<float>("angezeigteTage");
        QTest::addColumn<float>("aenderung");
        QTest::addColumn<float>("bmi");
        QTest::addColumn<float>("bmineu");
        QTest::addColumn<int>("diagrammgewicht");
        QTest::newRow("500 kcal less for 7 days")
            << 7.f << 2500 << 2000 << 80.f << 1.80f << 7.f << -0.5f << 24.69f << 24.54f << 80;
        QTest::newRow("500 kcal more for 14 days")
            << 14.f << 2000 << 2500 << 80.f << 1.80f << 14.f << 1.0f << 24.69f << 25.00f << 80;
        QTest::newRow("-10 days count as 10")
            << -10.f << 2500 << 2000 << 80.f << 1.80f << 10.f << -0.714f << 24.69f << 24.47f << 80;
        // The days keep their fraction for display, but the change counts 23 of them: 23 x 300 /
        // 7000 = 0.986.
        QTest::newRow("whole days only") << 23.33f << 2500 << 2200 << 80.f << 1.80f << 23.33f
                                         << -0.986f << 24.69f << 24.39f << 80;
        // 80.4 / 3.24 = 24.81 for the new index; starting from the truncated 80 kg it would be
        // 24.54.
        QTest::newRow("chart gets whole kg, the indices the exact weight")
            << 7.f << 2500 << 2000 << 80.9f << 1.80f << 7.f << -0.5f << 24.97f << 24.81f << 80;
        QTest::newRow("no height: both indices 0")
            << 7.f << 2500 << 2000 << 80.f << 0.f << 7.f << -0.5f << 0.f << 0.f << 80;
        QTest::newRow("need equals intake")
            << 30.f << 2100 << 2100 << 70.f << 1.75f << 30.f << 0.f << 22.86f << 22.86f << 70;
    }
    void verlust() {
        QFETCH(float, tage);
        QFETCH(int, bedarf);
        QFETCH(int, errechnet);
        QFETCH(float, gewicht);
        QFETCH(float, groesse);
        QFETCH(float, aenderung);
        QFETCH(float, bmi);
        QFETCH(float, bmineu);
        const Verlust v = verlustberechnen(tage, eingabe(bedarf, errechnet, gewicht, groesse));
        QTEST(v.tage, "angezeigteTage");
        // Each tolerance is half a unit of the last decimal in the table: three decimals for the
        // change, two for the indices.
        QVERIFY2(ungefaehr(v.gewichtsverlust, aenderung, 0.0005f),
                 qPrintable(QString::number(v.gewichtsverlust)));
        QVERIFY2(ungefaehr(v.bmi, bmi, 0.005f), qPrintable(QString::number(v.bmi)));
        QVERIFY2(ungefaehr(v.bmineu, bmineu, 0.005f), qPrintable(QString::number(v.bmineu)));
        QTEST(v.diagrammgewicht, "diagrammgewicht");
        QCOMPARE(v.diagrammbedarf, bedarf);
        QCOMPARE(v.diagrammzufuhr, errechnet);
        QCOMPARE(v.diagrammgroesse, groesse);
    }

    void tage_data() {
        QTest::addColumn<float>("aenderung");
        QTest::addColumn<int>("bedarf");
        QTest::addColumn<int>("errechnet");
        QTest::addColumn<float>("tage");
        QTest::addColumn<float>("angezeigteTage");
        QTest::addColumn<float>("verlust");
        // The sign comes from change x 7000 / (need - intake): -5 x 7000 / 500 = -70. The days may
        // thus be negative here, and verlustberechnen drops the sign.
        QTest::newRow("-5 kg at 500 kcal less") << -5.f << 2500 << 2000 << -70.f << 70.f << -5.f;
        QTest::newRow("+5 kg at 500 kcal less: the direction follows the plan")
            << 5.f << 2500 << 2000 << 70.f << 70.f << -5.f;
        QTest::newRow("1 kg at 300 kcal less: 23.33 days, 23 of them counted")
            << 1.f << 2500 << 2200 << 23.333f << 23.333f << -0.986f;
        // The difference is the divisor, so 0 needs a case of its own.
        QTest::newRow("need equals intake: 0 days") << 5.f << 2000 << 2000 << 0.f << 0.f << 0.f;
    }
    void tage() {
        QFETCH(float, aenderung);
        QFETCH(int, bedarf);
        QFETCH(int, errechnet);
        QFETCH(float, tage);
        QFETCH(float, angezeigteTage);
        QFETCH(float, verlust);
        const Eingabe e = eingabe(bedarf, errechnet);
        const float t = tageberechnen(aenderung, e);
        QVERIFY2(ungefaehr(t, tage, 0.001f), qPrintable(QString::number(t)));
        // Feeding the days back shows what the user would see: 23.333 days give -0.986 kg, not the
        // full 1 kg.
        const Verlust v = verlustberechnen(t, e);
        QVERIFY(ungefaehr(v.tage, angezeigteTage, 0.001f));
        QVERIFY2(ungefaehr(v.gewichtsverlust, verlust, 0.0005f),
                 qPrintable(QString::number(v.gewichtsverlust)));
    }

    // With nothing in the plan there is nothing to project: no change, the index stays, the
    // chart is flat at the body weight, and no number of days reaches a wanted change.
    void leererPlan() {
        // Without the flag an intake of 0 would count as 2500 kcal less a day, a loss of 2.5 kg in
        // 7 days.
        Eingabe e = eingabe(2500, 0);
        e.planLeer = true;
        const Verlust v = verlustberechnen(7, e);
        QCOMPARE(v.gewichtsverlust, 0.f);
        QCOMPARE(v.bmineu, v.bmi);
        QVERIFY(v.bmi > 24);
        QCOMPARE(v.diagrammzufuhr, 2500);
        QCOMPARE(tageberechnen(-5, e), 0.f);
    }

    // Intakes no plan reaches must not overflow the difference to the need.
    void riesigeZufuhr() {
        // (2147483647 - 2500) / 7000 is about 306783 kg, just above the bound below.
        const Verlust v = verlustberechnen(1, eingabe(2500, std::numeric_limits<int>::max()));
        QVERIFY(v.gewichtsverlust > 300000);
        QVERIFY(std::isfinite(v.bmineu));
    }
};

QTEST_APPLESS_MAIN(Gewichtsprognosetest)
#include "tst_gewichtsprognose.moc"
