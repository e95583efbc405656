// The evaluation in the plan window as a user meets it: body values set by the calculators,
// foods added and removed, days and a wanted weight change typed, and what the percentage
// fields, bars, mark counts, face and weight chart then show.
#include "FaceView.h"
#include "GewichtsverlaufView.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Meldung.h"
#include "NahrstoffraumView.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Tagebuch.h"
#include "Tagesplan.h"
#include "WertungView.h"

#include <QSettings>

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

// 80 kg, 1.80 m and an hour of a sport of 388 kcal: need 2500 kcal, with the reduction a target
// of 2000.
Koerperangaben koerperangaben(float gewicht = 80) {
    Koerperangaben k;
    k.gewicht = gewicht;
    k.groesse = 1.80f;
    k.sport = QStringLiteral("Test");
    k.sportkalProStunde = 388;
    k.sportstunden = 1;
    k.reduktion = true;
    return k;
}

// The owners of one run, and the plan window over them.
struct Programm {
    Lebensmittelbestand bestand;
    Tagebuch tagebuch;
    Tagesplan plan{tagebuch};
    Koerperwerte koerper;
    std::unique_ptr<Planmodul> modul;

    Programm() {
        bestand.setzen(datenbank());
        plan.laden();
        QSettings einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
        koerper.laden(einstellungen);
        modul = std::make_unique<Planmodul>(bestand, plan, koerper);
    }
};

const char* const gezeigteZahlen[] = {
    "Kalorienbedarf", "Kalorienziel", "Kalorienerrechnet", "gesamtkal", "gesamtprotein",
    "gesamtnatrium",  "Tage",         "Gewichtsverlust",   "BMI",       "BMIneu"};

} // namespace

class Planfensterbewertungtest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QList<Meldung::Inhalt> m_meldungen;
    std::unique_ptr<Programm> m_programm;
    Planmodul* m_plan = nullptr;

    template <typename W = QLineEdit> W* feld(const char* name, Planmodul* modul = nullptr) {
        W* w = (modul ? modul : m_plan)->planfenster()->findChild<W*>(QLatin1String(name));
        [&] { QVERIFY2(w, name); }();
        return w;
    }
    QString text(const char* name, Planmodul* modul = nullptr) { return feld(name, modul)->text(); }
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
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
        {
            // What the calculators kept at the last run.
            Koerperwerte koerper;
            koerper.setzen(koerperangaben());
            QSettings einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
            QVERIFY(!koerper.sichern(einstellungen));
        }
        m_programm = std::make_unique<Programm>();
        QCOMPARE(m_programm->koerper.bedarf(), 2500);
        QCOMPARE(m_programm->koerper.ziel(), 2000);
        m_plan = m_programm->modul.get();
        m_plan->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_plan->planfenster()));
    }

    void leererPlanNachDemStart() {
        QCOMPARE(text("Kalorienbedarf"), QStringLiteral("2.500"));
        QCOMPARE(text("Kalorienziel"), QStringLiteral("2.000"));
        QCOMPARE(text("Tage"), QStringLiteral("7"));
        QCOMPARE(text("gesamtkal"), QStringLiteral("0"));
        QCOMPARE(text("gesamtvitaminc"), QStringLiteral("0"));
        QCOMPARE(feld<WertungView>("gesamtkalview")->wert(), 0.0);
        QCOMPARE(text("hkkneg"), QStringLiteral("0"));
        QCOMPARE(feld<FaceView>("planbeurteilungfaceview")->entscheidungszahl(), 3);
        QCOMPARE(text("Kalorienerrechnet"), QStringLiteral("0"));
        QCOMPARE(text("Gewichtsverlust"), QStringLiteral("0,00"));
        QCOMPARE(text("BMI"), QStringLiteral("24,69"));
        QCOMPARE(text("BMIneu"), QStringLiteral("24,69"));
    }

    void eineTagesration() {
        m_programm->plan.anhaengen(QStringLiteral("Tagesration"));
        QCOMPARE(text("gesamtkal"), QStringLiteral("100"));
        QCOMPARE(feld<WertungView>("gesamtkalview")->farbcode(), 3);
        QCOMPARE(feld<WertungView>("gesamtkalview")->wert(), 100.0);
        QCOMPARE(text("gesamtkohlenhydrate"), QStringLiteral("106"));
        QCOMPARE(text("gesamtphosphor"), QStringLiteral("85,7"));
        QCOMPARE(feld<WertungView>("gesamtphosphorview")->wert(), 85.0);
        QCOMPARE(text("uebergewichtpos"), QStringLiteral("1"));
        QCOMPARE(feld("uebergewichtpos")->font().pointSize(), 11);
        QCOMPARE(feld<FaceView>("planbeurteilungfaceview")->entscheidungszahl(), 1);
        auto* kreis = feld<NahrstoffraumView>("kreisansicht");
        QCOMPARE(kreis->proteinistwert(), 0.2f);
        QCOMPARE(kreis->kohlenhydratistwert(), 0.53f);

        // 500 kcal under the need for 7 days.
        QCOMPARE(text("Kalorienerrechnet"), QStringLiteral("2.000"));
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
        m_programm->plan.anhaengen(QStringLiteral("Salzhering"));
        QCOMPARE(text("gesamtprotein"), QStringLiteral("120"));
        QCOMPARE(feld<WertungView>("gesamtproteinview")->farbcode(), 1);
        QCOMPARE(text("gesamtnatrium"), QStringLiteral("352,7"));
        QCOMPARE(feld<WertungView>("gesamtnatriumview")->wert(), 100.0);
        QCOMPARE(text("diabetesneg"), QStringLiteral("1"));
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

    // New body values show at once: the index, the need, the shares and the projection.
    void neueKoerperwerteSofort() {
        const QString protein = text("gesamtprotein");
        m_programm->koerper.setzen(koerperangaben(90));
        const Koerperwerte& k = m_programm->koerper;
        QCOMPARE(text("BMI"), QStringLiteral("27,78"));
        QCOMPARE(text("Kalorienbedarf"), QLocale().toString(k.bedarf()));
        QCOMPARE(text("Kalorienziel"), QLocale().toString(k.ziel()));
        QVERIFY(k.bedarf() != 2500);
        // 120 g of protein against a fifth of the new target.
        QCOMPARE(text("gesamtprotein"),
                 QLocale().toString(qint64(480 * 100 / qint64(double(k.ziel()) * 0.2))));
        QVERIFY(text("gesamtprotein") != protein);
        // The days stay and the change is projected from them with the new need.
        const int tage = QLocale().toInt(text("Tage").section(QLocale().decimalPoint(), 0, 0));
        const float aenderung = -(float(tage) * float(k.bedarf() - 2215) / 7000.0f);
        QCOMPARE(text("Gewichtsverlust"), QLocale().toString(aenderung, 'f', 2));
        QCOMPARE(feld<GewichtsverlaufView>("gewichtview")->gewicht(), 90.f);
        QCOMPARE(feld<GewichtsverlaufView>("gewichtview")->kalorienbedarf(), k.bedarf());
    }

    // A restart with nothing edited: the owners read the same files and preferences, and the
    // window shows the same numbers.
    void nachDemNeustartDieselbenZahlen() {
        QSettings einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
        QVERIFY(!m_programm->koerper.sichern(einstellungen));
        Programm neu;
        neu.modul->showWindow();
        // Days are not kept; the restarted window starts at 7 as this one does after typing 7.
        eingeben("Tage", QStringLiteral("7"));
        for (const char* name : gezeigteZahlen)
            QCOMPARE(text(name, neu.modul.get()), text(name));
    }

    void planLeeren() {
        entfernen(0);
        entfernen(0);
        QCOMPARE(m_programm->plan.eintraege().size(), 0);
        QCOMPARE(text("gesamtkal"), QStringLiteral("0"));
        QCOMPARE(feld<WertungView>("gesamtkalview")->wert(), 0.0);
        QCOMPARE(feld<FaceView>("planbeurteilungfaceview")->entscheidungszahl(), 3);
        QCOMPARE(text("Kalorienerrechnet"), QStringLiteral("0"));
        QCOMPARE(text("Gewichtsverlust"), QStringLiteral("0,00"));
        QCOMPARE(text("BMIneu"), text("BMI"));
        QCOMPARE(feld<GewichtsverlaufView>("gewichtview")->prognose()[4],
                 90.f); // the weight set last
        QVERIFY(m_meldungen.isEmpty());
    }
};

QTEST_MAIN(Planfensterbewertungtest)
#include "tst_planfensterbewertung.moc"
