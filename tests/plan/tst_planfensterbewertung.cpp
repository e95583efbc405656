// The evaluation in the plan window as a user meets it: body values handed over by the
// calculators, foods added and removed, days and a wanted weight change typed, and what the
// percentage fields, bars, mark counts, face and weight chart then show.
#include "FaceView.h"
#include "GewichtsverlaufView.h"
#include "Meldung.h"
#include "NahrstoffraumView.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "WertungView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The position in werte is the Feld number, so the seventeen values must stand in the order of
// that enum. One kennzeichen goes to all four groups, which makes each food move every mark count
// the same way.
Datenmodul lebensmittel(const QString& name, const std::array<float, 17>& werte,
                        const QString& kennzeichen) {
    Datenmodul d;
    d.setName(name);
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
        d.setWert(Datenmodul::Feld(f), werte[size_t(f)]);
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        d.setKennzeichen(Datenmodul::Kennzeichen(k), kennzeichen);
    return d;
}

// "Tagesration": 100 g are 2000 kcal from protein, carbohydrate and fat, within every scoring
// range for a target of 2000 kcal and suitable in all four groups. "Salzhering": 215 kcal, much
// sodium and unsuitable in all four.
Lebensmittelverzeichnis datenbank() {
    Lebensmittelverzeichnis v;
    // 100 g protein x 4 + 60 g fat x 9 + 265 g carbohydrate x 4 = 400 + 540 + 1060 = 2000 kcal.
    // The percentages and weight figures expected below all rest on these amounts, so a changed
    // value here shifts many tests.
    v.insert("Tagesration", lebensmittel("Tagesration",
                                         {0, 100, 60, 265, 30, 100, 440, 1800, 900, 1200, 300, 10,
                                          800, 1.0f, 1.4f, 1.5f, 90},
                                         "+"));
    v.insert(
        "Salzhering",
        lebensmittel("Salzhering", {0, 20, 15, 0, 0, 0, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "-"));
    return v;
}

} // namespace

// The test functions share one Planmodul and run in the order they are declared, each starting
// from the plan, the days and the body values its predecessor left. Moving, inserting or running
// one of them alone changes what the later ones see.
class Planfensterbewertungtest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QList<Meldung::Inhalt> m_meldungen;
    // Declared after m_home, so the plan is destroyed before the temporary directory it stores its
    // data in.
    std::unique_ptr<Planmodul> m_plan;

    // Finds a child widget of the plan window by object name and type, a QLineEdit unless told
    // otherwise. QVERIFY2 contains a plain return, which would not compile in a function returning
    // a pointer, so it sits in a lambda of its own.
    template <typename W = QLineEdit> W* feld(const char* name) {
        W* w = m_plan->planfenster()->findChild<W*>(QLatin1String(name));
        [&] { QVERIFY2(w, name); }();
        return w;
    }
    QString text(const char* name) { return feld(name)->text(); }
    // Selecting everything first makes the typed text replace the old content instead of being
    // added to it. Return then commits the entry.
    void eingeben(const char* name, const QString& text) {
        QLineEdit* f = feld(name);
        f->selectAll();
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Return);
    }
    void entfernen(int zeile) {
        m_plan->planfenster()->PlanTabelle->selectRow(zeile);
        QTest::mouseClick(m_plan->planfenster()->Lebensmittelentfernen, Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        // Must come before the plan is built: the expected texts use the German format, such as
        // "2.500" for two and a half thousand and "24,69" with a decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        // Messages are collected here and answered with 0 at once, so none waits for a user and
        // the tests can check the wording.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
        m_plan = std::make_unique<Planmodul>(datenbank());
        // As the body calculators do: target 2000, need 2500 kcal, 1.80 m, 80 kg.
        m_plan->anthrouebergabe(2000);
        m_plan->anthrouebergabe2(2500);
        m_plan->anthrouebergabegroesse(1.80f);
        m_plan->anthrouebergabegewicht(80);
        m_plan->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_plan->planfenster()));
    }

    void leererPlanNachDemStart() {
        // This field shows the need of 2500, not the target of 2000. The target is what the
        // percentage fields are measured against.
        QCOMPARE(text("Kalorienbedarf"), QStringLiteral("2.500"));
        QCOMPARE(text("Tage"), QStringLiteral("7"));
        QCOMPARE(text("gesamtkal"), QStringLiteral("0"));
        QCOMPARE(text("gesamtvitaminc"), QStringLiteral("0"));
        QCOMPARE(feld<WertungView>("gesamtkalview")->wert(), 0.0);
        QCOMPARE(text("hkkneg"), QStringLiteral("0"));
        QCOMPARE(feld<FaceView>("planbeurteilungfaceview")->entscheidungszahl(), 3);
        QCOMPARE(text("Kalorienerrechnet"), QStringLiteral("0"));
        // An empty plan is not counted as a fast: 2500 kcal under the need for 7 days would be
        // -2.50 kg, but no change is shown and both BMI fields stay at 80 / 1.80² = 24.69.
        QCOMPARE(text("Gewichtsverlust"), QStringLiteral("0,00"));
        QCOMPARE(text("BMI"), QStringLiteral("24,69"));
        QCOMPARE(text("BMIneu"), QStringLiteral("24,69"));
    }

    void eineTagesration() {
        m_plan->nameimportvontoolbar(QStringLiteral("Tagesration"));
        // The field holds percent of the target, 2000 of 2000 kcal, not the calories themselves.
        QCOMPARE(text("gesamtkal"), QStringLiteral("100"));
        QCOMPARE(feld<WertungView>("gesamtkalview")->farbcode(), 3);
        QCOMPARE(feld<WertungView>("gesamtkalview")->wert(), 100.0);
        QCOMPARE(text("gesamtkohlenhydrate"), QStringLiteral("106"));
        QCOMPARE(text("gesamtphosphor"), QStringLiteral("85,7"));
        // The bar takes whole percent, cut off and not rounded: 85.7 in the text field becomes 85
        // here, where rounding would give 86.
        QCOMPARE(feld<WertungView>("gesamtphosphorview")->wert(), 85.0);
        QCOMPARE(text("uebergewichtpos"), QStringLiteral("1"));
        QCOMPARE(feld("uebergewichtpos")->font().pointSize(), 11);
        QCOMPARE(feld<FaceView>("planbeurteilungfaceview")->entscheidungszahl(), 1);
        auto* kreis = feld<NahrstoffraumView>("kreisansicht");
        // Shares of the plan's energy: 400 of 2000 kcal come from protein and 1060 of 2000 from
        // carbohydrate.
        QCOMPARE(kreis->proteinistwert(), 0.2f);
        QCOMPARE(kreis->kohlenhydratistwert(), 0.53f);

        // 500 kcal under the need for 7 days.
        QCOMPARE(text("Kalorienerrechnet"), QStringLiteral("2.000"));
        // 500 kcal x 7 days = 3500 kcal, and at 7000 kcal per kilogram that is half a kilogram.
        // The new BMI follows from 79.5 / 1.80² = 24.54.
        QCOMPARE(text("Gewichtsverlust"), QStringLiteral("-0,50"));
        QCOMPARE(text("BMIneu"), QStringLiteral("24,54"));
        auto* chart = feld<GewichtsverlaufView>("gewichtview");
        QCOMPARE(chart->gewicht(), 80.f);
        QCOMPARE(chart->kalorienbedarf(), 2500);
        QCOMPARE(chart->kalorienerrechnet(), 2000);
        QCOMPARE(chart->groesse(), 1.80f);
        QCOMPARE(chart->prognose()[1], 79.5f);
    }

    // 215 kcal more, too much protein, fat and sodium, and the marks tie: 13 points.
    void einSalzheringDazu() {
        m_plan->nameimportvontoolbar(QStringLiteral("Salzhering"));
        QCOMPARE(text("gesamtprotein"), QStringLiteral("120"));
        QCOMPARE(feld<WertungView>("gesamtproteinview")->farbcode(), 1);
        QCOMPARE(text("gesamtnatrium"), QStringLiteral("352,7"));
        // Sodium is at 352.7 percent in the text, but the bar stops at 100.
        QCOMPARE(feld<WertungView>("gesamtnatriumview")->wert(), 100.0);
        QCOMPARE(text("diabetesneg"), QStringLiteral("1"));
        // With one "+" and one "-" neither count leads, so the label has the plain window font
        // again and not the larger 11 point one a leading count gets.
        QCOMPARE(feld("diabetespos")->font(), m_plan->planfenster()->font());
        QCOMPARE(feld<FaceView>("planbeurteilungfaceview")->entscheidungszahl(), 2);
        QCOMPARE(text("Kalorienerrechnet"), QStringLiteral("2.215"));
        QCOMPARE(feld<GewichtsverlaufView>("gewichtview")->kalorienerrechnet(), 2215);
    }

    void tageUndGewuenschteAenderung() {
        // The minus sign is dropped, so the days count as 14: 285 kcal x 14 / 7000 = 0.57 kg. The
        // result keeps its own sign, which comes from the plan lying below the need.
        eingeben("Tage", QStringLiteral("-14"));
        QCOMPARE(text("Tage"), QStringLiteral("14"));
        QCOMPARE(text("Gewichtsverlust"), QStringLiteral("-0,57"));

        // 1 kg at 285 kcal a day: 24.56 days, of which the whole 24 count.
        eingeben("Wunschaenderung", QStringLiteral("1"));
        QCOMPARE(text("Tage"), QStringLiteral("24,56"));
        QCOMPARE(text("Gewichtsverlust"), QStringLiteral("-0,98"));

        // Text that is no number brings a message and leaves both the days and the result derived
        // from them as they were.
        eingeben("Tage", QStringLiteral("zwei Wochen"));
        QTRY_COMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen.front().text, QStringLiteral("Die Tage wurden nicht geändert."));
        QCOMPARE(text("Tage"), QStringLiteral("24,56"));
        QCOMPARE(text("Gewichtsverlust"), QStringLiteral("-0,98"));
        // planLeeren ends by checking that no message has come, so the expected one is removed
        // here.
        m_meldungen.clear();
    }

    // The calculators hand their values to a plan of their own that is never shown; the plan
    // window uses them from its next change on.
    void neueKoerperwerteUeberEinenAnderenPlan() {
        {
            Planmodul rechnerplan(datenbank());
            rechnerplan.anthrouebergabe(4000);
            rechnerplan.anthrouebergabegewicht(90);
        }
        QCOMPARE(text("BMI"), QStringLiteral("24,69"));
        QCOMPARE(text("gesamtprotein"), QStringLiteral("120"));
        // Adding a food already in the plan does not double it: protein stays at 120 g, which is
        // 60 percent of the 200 g that belong to 4000 kcal. A second herring would give 70
        // percent.
        m_plan->nameimportvontoolbar(QStringLiteral("Salzhering"));
        QCOMPARE(text("gesamtprotein"), QStringLiteral("60"));
        QCOMPARE(text("BMI"), QStringLiteral("27,78"));
        QCOMPARE(feld<GewichtsverlaufView>("gewichtview")->gewicht(), 90.f);
        // Puts back the values the next test counts on. Handed to the shown plan itself, the
        // weight changes the BMI at once, without a change of foods.
        m_plan->anthrouebergabe(2000);
        m_plan->anthrouebergabegewicht(80);
        QCOMPARE(text("BMI"), QStringLiteral("24,69"));
    }

    void planLeeren() {
        entfernen(0);
        // Row 0 again, because the remaining entry has moved up after the first removal.
        entfernen(0);
        QCOMPARE(m_plan->PlanArray.size(), 0);
        QCOMPARE(text("gesamtkal"), QStringLiteral("0"));
        QCOMPARE(feld<WertungView>("gesamtkalview")->wert(), 0.0);
        QCOMPARE(feld<FaceView>("planbeurteilungfaceview")->entscheidungszahl(), 3);
        QCOMPARE(text("Kalorienerrechnet"), QStringLiteral("0"));
        QCOMPARE(text("Gewichtsverlust"), QStringLiteral("0,00"));
        QCOMPARE(text("BMIneu"), text("BMI"));
        // Without foods the forecast is flat and stays at the current 80 kg.
        QCOMPARE(feld<GewichtsverlaufView>("gewichtview")->prognose()[4], 80.f);
        QVERIFY(m_meldungen.isEmpty());
    }
};

QTEST_MAIN(Planfensterbewertungtest)
#include "tst_planfensterbewertung.moc"
