// The evaluation area: every outlet by its name, how a result is shown, and the number texts.
#include "FaceView.h"
#include "GewichtsverlaufView.h"
#include "NahrstoffraumView.h"
#include "Planauswertung.h"
#include "WertungView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <vector>

namespace {

// Builds the evaluation area in a bare tab widget and checks its outlets, the display of a result
// and of a projection, and the number texts. The results are real ones: mitUebergewicht runs
// Planbewertung::bewerten over a small store, anzeigen puts the outcome into the widgets, and feld
// finds these by object name, giving null where there is none. The tab widget is declared before
// the Planauswertung that takes its address, so it is built first and destroyed last. The expected
// texts depend on the German locale set in initTestCase.
struct Bereich {
    QTabWidget boxinhalt;
    Planauswertung auswertung{&boxinhalt};

    template <typename W = QLineEdit> W* feld(const QString& name) {
        return boxinhalt.findChild<W*>(name);
    }
};

// A plan of foods that each carry one overweight mark.
Planbewertung::Ergebnis mitUebergewicht(const QStringList& zeichen) {
    // One food and one entry of 100 g for each mark, named by its index, so the same mark may
    // occur several times.
    Lebensmittelverzeichnis db;
    QList<Planeintrag> eintraege;
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        Datenmodul& r = db[QString::number(i)];
        r.setuebergewicht(zeichen[i]);
        r.setna(550);
        eintraege << Planeintrag{QString::number(i), 100};
    }
    // The lookup gives null for an unknown name, otherwise a pointer into db, which stays
    // unchanged until bewerten has returned.
    return Planbewertung::bewerten(
        eintraege,
        [&](const QString& k) -> const Datenmodul* {
            const auto it = db.constFind(k);
            return it == db.constEnd() ? nullptr : &*it;
        },
        2000);
}

} // namespace

class Planauswertungtest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void alleAuslaesse() {
        Bereich b;
        QCOMPARE(b.boxinhalt.count(), 4);
        // Each of the 17 stems names three outlets, for example gesamtkal for the percentage,
        // gesamtkalview for the bar and gesamtkalabsolut for the label. Renaming one breaks the
        // lookup by name.
        const QStringList staemme = {
            "kal",      "protein",   "fett",      "kohlenhydrate", "ballaststoffe", "cholesterin",
            "natrium",  "kalium",    "calcium",   "phosphor",      "magnesium",     "eisen",
            "vitamina", "vitaminb1", "vitaminb2", "vitaminb6",     "vitaminc"};
        for (const QString& s : staemme) {
            QVERIFY2(b.feld("gesamt" + s), qPrintable(s));
            QVERIFY2(b.feld<WertungView>("gesamt" + s + "view"), qPrintable(s));
            QVERIFY2(b.feld<QLabel>("gesamt" + s + "absolut"), qPrintable(s));
        }
        for (const char* k : {"uebergewicht", "diabetes", "gicht", "hkk"})
            for (const char* z : {"pos", "neutral", "neg"})
                QVERIFY2(b.feld(QLatin1String(k) + QLatin1String(z)), k);
        for (const char* n : {"Kalorienbedarf", "Kalorienerrechnet", "Tage", "Wunschaenderung",
                              "Gewichtsverlust", "BMI", "BMIneu"})
            QVERIFY2(b.feld(QLatin1String(n)), n);
        QVERIFY(b.feld<GewichtsverlaufView>("gewichtview"));
        QVERIFY(b.feld<NahrstoffraumView>("kreisansicht"));
        QVERIFY(b.feld<FaceView>("planbeurteilungfaceview"));
        QCOMPARE(b.feld("Tage")->text(), QStringLiteral("7"));
        // Tage and Wunschaenderung take input, so they must stay editable, while a field that
        // shows a result is read-only.
        QVERIFY(!b.feld("Tage")->isReadOnly());
        QVERIFY(!b.feld("Wunschaenderung")->isReadOnly());
        QVERIFY(b.feld("gesamtkal")->isReadOnly());
    }

    void ergebnisAnzeigen() {
        Bereich b;
        // Five foods with 550 mg of sodium each make 2750 mg, 500 % of a need of 550. The text
        // shows the full 500, the bar stops at 100. No food has protein, fat or carbohydrate, so
        // the computed energy is 0.
        b.auswertung.anzeigen(mitUebergewicht({"+", "+", "+", "0", "-"}));
        QCOMPARE(b.feld("gesamtnatrium")->text(), QStringLiteral("500"));
        QCOMPARE(b.feld<WertungView>("gesamtnatriumview")->farbcode(), 1);
        QCOMPARE(b.feld<WertungView>("gesamtnatriumview")->wert(), 100.0);
        QCOMPARE(b.feld("Kalorienerrechnet")->text(), QStringLiteral("0"));
        QCOMPARE(b.feld<FaceView>("planbeurteilungfaceview")->entscheidungszahl(), 3);

        // Both pointers are used again after the later calls of anzeigen, so the fields must be
        // updated in place and not replaced.
        QLineEdit* pos = b.feld("uebergewichtpos");
        QLineEdit* neg = b.feld("uebergewichtneg");
        QCOMPARE(pos->text(), QStringLiteral("3"));
        QCOMPARE(pos->font().pointSize(), 11);
        QCOMPARE(pos->palette().color(QPalette::Text), QColor(0, 255, 0));
        QCOMPARE(neg->font().pointSize(), 9);
        QCOMPARE(neg->palette().color(QPalette::Text), QColor(0, 0, 0));

        // A tie gives the plain field back; an empty plan empties the bars but keeps their colour.
        b.auswertung.anzeigen(mitUebergewicht({"+", "-"}));
        // Compared with the font and palette of the surrounding widget, not with fixed values, so
        // the check holds under any style.
        QCOMPARE(pos->font(), b.boxinhalt.font());
        QCOMPARE(pos->palette().color(QPalette::Text), b.boxinhalt.palette().color(QPalette::Text));
        b.auswertung.anzeigen(mitUebergewicht({}));
        QCOMPARE(b.feld("gesamtnatrium")->text(), QStringLiteral("0"));
        QCOMPARE(b.feld<WertungView>("gesamtnatriumview")->wert(), 0.0);
        // The 1 is left from the plan before, where two foods brought sodium to 200 %. This check
        // therefore needs the earlier calls on the same Bereich.
        QCOMPARE(b.feld<WertungView>("gesamtnatriumview")->farbcode(), 1);
        QCOMPARE(b.feld("uebergewichtpos")->text(), QStringLiteral("0"));
        QVERIFY(b.auswertung.planLeer());
    }

    void prognoseAnzeigen() {
        Bereich b;
        Gewichtsprognose::Eingabe e;
        e.kalorienbedarf = 2500;
        e.kalorienerrechnet = 2200;
        e.gewicht = 80.9f;
        e.groesse = 1.8f;
        // The days go in negative and are shown positive. Only the 23 whole days count for the
        // change: 23 x 300 / 7000 = 0.986 kg, where 23.333 days would give 1.00. The index is 80.9
        // / 1.8² = 24.97 before and 79.914 / 1.8² = 24.66 after.
        b.auswertung.prognoseAnzeigen(Gewichtsprognose::verlustberechnen(-23.333f, e));
        QCOMPARE(b.feld("Tage")->text(), QStringLiteral("23,33"));
        // tage() keeps the unrounded value although the field shows two decimals.
        QCOMPARE(b.auswertung.tage(), 23.333f);
        QCOMPARE(b.feld("Gewichtsverlust")->text(), QStringLiteral("-0,99"));
        QCOMPARE(b.feld("BMI")->text(), QStringLiteral("24,97"));
        QCOMPARE(b.feld("BMIneu")->text(), QStringLiteral("24,66"));
        auto* chart = b.feld<GewichtsverlaufView>("gewichtview");
        // The chart gets whole kilograms, whereas the index above is computed from 80.9.
        QCOMPARE(chart->gewicht(), 80.f);
        QCOMPARE(chart->kalorienbedarf(), 2500);
        QCOMPARE(chart->kalorienerrechnet(), 2200);
        QCOMPARE(chart->groesse(), 1.8f);
    }

    void zahltexte_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<float>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole percentage") << "prozent" << 10.f << "10";
        QTest::newRow("percentage with a fraction") << "prozent" << 8.25f << "8,3";
        QTest::newRow("large percentage") << "prozent" << 1234.5f << "1.234,5";
        QTest::newRow("whole days") << "tage" << 70.f << "70";
        QTest::newRow("days with a fraction") << "tage" << 23.333f << "23,33";
        QTest::newRow("weight change") << "zwei" << -0.5f << "-0,50";
        QTest::newRow("no change has no sign") << "zwei" << -0.0f << "0,00";
        // The value becomes zero only by rounding to two decimals, so testing the number for zero
        // beforehand would not be enough to drop the sign.
        QTest::newRow("a change too small to show has no sign") << "zwei" << -0.001f << "0,00";
    }
    void zahltexte() {
        QFETCH(QString, art);
        QFETCH(float, wert);
        // An art other than "prozent" and "tage" goes to zweiStellen, which is how the "zwei" rows
        // get there.
        const QString t = art == u"prozent" ? prozentText(wert)
                          : art == u"tage"  ? tageText(wert)
                                            : zweiStellen(wert);
        QTEST(t, "text");
    }

    // A sum beside its need: the need shown as short as it is, both with the decimals the
    // need's size asks for.
    void absoluttexte_data() {
        // The field travels as an int and is cast back in the test, which spares a metatype
        // declaration for the enum.
        QTest::addColumn<int>("feld");
        QTest::addColumn<double>("summe");
        QTest::addColumn<double>("bedarf");
        QTest::addColumn<QString>("text");
        QTest::newRow("energy") << int(Datenmodul::Kal) << 1289.6 << 2428.0
                                << "1.290 von 2.428 kcal";
        QTest::newRow("sodium over its need")
            << int(Datenmodul::Na) << 1610.2 << 600.0 << "1.610 von 600 mg";
        // The need is 30 % of 2428 kcal at 9 kcal per gram: 728.4 / 9 = 80.93 g.
        QTest::newRow("fat against a part of the target")
            << int(Datenmodul::Fett) << 80.14 << 2428 * 0.3 / 9 << "80,1 von 80,9 g";
        // The sum is rounded to two decimals, but the need is written 1,2 and not 1,20.
        QTest::newRow("vitamin B1") << int(Datenmodul::B1) << 0.854 << 1.2 << "0,85 von 1,2 mg";
        QTest::newRow("vitamin A in µg") << int(Datenmodul::Vita) << 0.0 << 700.0 << "0 von 700 µg";
    }
    void absoluttexte() {
        QFETCH(int, feld);
        QFETCH(double, summe);
        QFETCH(double, bedarf);
        QTEST(absolutText(Datenmodul::Feld(feld), summe, bedarf), "text");
    }
};

// The tests create widgets, which need the QApplication that this macro sets up.
QTEST_MAIN(Planauswertungtest)
#include "tst_planauswertung.moc"
