// The body calculators and the plan window together, as at program start: what the calculators
// set shows in the plan window at once.
#include "AnthroController.h"
#include "FaceView.h"
#include "FloatSlider.h"
#include "Koerperwerte.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Planprogramm.h"
#include "Rechnerfenster.h"
#include "Zahlfeld.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 100 g of "Tagesration" are 2000 kcal from protein, fat and carbohydrate.
Lebensmittelverzeichnis datenbank() {
    Datenmodul d;
    d.setName(QStringLiteral("Tagesration"));
    d.setWert(Datenmodul::Kal, 2000);
    d.setWert(Datenmodul::Protein, 100);
    d.setWert(Datenmodul::Fett, 60);
    d.setWert(Datenmodul::Kh, 265);
    Lebensmittelverzeichnis v;
    v.insert(*d.name(), d);
    return v;
}

} // namespace

class Rechnerundplantest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    static QString plantext(Planmodul& plan, const char* name) {
        auto* feld = plan.planfenster()->findChild<QLineEdit*>(QLatin1String(name));
        return feld ? feld->text() : QStringLiteral("(no field %1)").arg(QLatin1String(name));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")).clear();
        Meldung::setAntwortgeber([](const Meldung::Inhalt& m) {
            qWarning() << "unexpected alert:" << m.text;
            return 0;
        });
    }

    void gewichtsreglerErreichtDieProzenteDesPlans() {
        Planprogramm programm(datenbank());
        AnthroController rechner(programm.koerper);
        Planmodul& plan = *programm.modul;
        plan.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(plan.planfenster()));
        programm.plan.anhaengen(QStringLiteral("Tagesration"));
        // 2000 of the 2112 kcal a man of 80 kg needs at light work.
        QCOMPARE(plantext(plan, "gesamtkal"), QStringLiteral("94,7"));
        QCOMPARE(plantext(plan, "Kalorienbedarf"), QStringLiteral("2.112"));
        QCOMPARE(plantext(plan, "BMI"), QStringLiteral("24,69"));
        // A week of 2112 kcal need against 2000 eaten: 112 × 7 / 7000 kg fewer.
        QCOMPARE(plantext(plan, "Tage"), QStringLiteral("7"));
        QCOMPARE(plantext(plan, "Gewichtsverlust"), QStringLiteral("-0,11"));

        Rechnerfenster& f = *rechner.fenster();
        rechner.zeigen();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.gewichtn->setFocus();
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(f.gewichtn, Qt::Key_Right); // 20 half kilograms up to 90 kg
        QCOMPARE(f.gewicht->text(), QStringLiteral("90"));
        QCOMPARE(f.resultatbmi->text(), QStringLiteral("27,8"));
        QCOMPARE(f.bmifaceview->entscheidungszahl(), 2);
        QCOMPARE(f.resultatkal->text(), QStringLiteral("2376"));
        QCOMPARE(f.kalfaceview->entscheidungszahl(), 1);

        // The plan follows at once, every number from the values it shows.
        QCOMPARE(plantext(plan, "gesamtkal"), QStringLiteral("84,2")); // 2000 of 2376
        QCOMPARE(plantext(plan, "Kalorienbedarf"), QStringLiteral("2.376"));
        QCOMPARE(plantext(plan, "BMI"), QStringLiteral("27,78"));
        QCOMPARE(plantext(plan, "Gewichtsverlust"), QStringLiteral("-0,38")); // 376 × 7 / 7000

        // With the reduction the plan measures against the reduced target, its need stays.
        QTest::mouseClick(f.gewichtredu, Qt::LeftButton);
        QCOMPARE(f.resultatkal->text(), QStringLiteral("1901"));
        QCOMPARE(plantext(plan, "gesamtkal"), QStringLiteral("105,2")); // 2000 of 1901
        QCOMPARE(plantext(plan, "Kalorienbedarf"), QStringLiteral("2.376"));
        QCOMPARE(plantext(plan, "Kalorienziel"), QStringLiteral("1.901"));
    }
};

QTEST_MAIN(Rechnerundplantest)
#include "tst_rechnerundplan.moc"
