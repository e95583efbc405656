// The plan window over the days of the diary, as a user meets it: foods put into meals on
// several days, the days coming back after a restart in their meals and order, moving through
// the days by button, field and key, a drop onto another meal's row, each meal's sums beneath
// the table, and a meal copied to the next day through the menu and its dialog.
#include "Datenordner.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planprogramm.h"
#include "Plantabelle.h"
#include "Testlebensmittel.h"
#include "Ziehenundablegen.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The foods the tests drop, with round values so that sums can be worked out by hand. Each record
// is filed under its own name, the name a test later passes to a drop.
Lebensmittelverzeichnis datenbank() {
    using D = Datenmodul;
    Lebensmittelverzeichnis v;
    for (const Datenmodul& d : {
             testlebensmittel("Apfel", {{D::Kal, 52}, {D::Protein, 0.3f}, {D::Kh, 11.4f}}),
             testlebensmittel("Brot", {{D::Kal, 250}, {D::Protein, 8}, {D::Fett, 1}, {D::Kh, 48}}),
             testlebensmittel("Milch", {{D::Kal, 64}, {D::Protein, 3.2f}, {D::Fett, 3.5f}}),
             testlebensmittel("Tofu", {{D::Kal, 120}, {D::Protein, 10}}),
         })
        v.insert(*d.name(), d);
    return v;
}

// The table as shown: per row the food and the meal.
QStringList zeilen(QTableView* t) {
    const QAbstractItemModel* m = t->model();
    // Columns are looked up by identifier, so the tests survive a change of column order. An
    // unknown identifier gives -1, hence an invalid index and empty text in the comparison.
    const auto spalte = [](const char* kennung) {
        return int(Plantabelle::kennungen().indexOf(QLatin1String(kennung)));
    };
    QStringList z;
    for (int r = 0; r < m->rowCount(); ++r)
        z << m->index(r, spalte("name")).data().toString() + QLatin1Char('/') +
                 m->index(r, spalte("mahlzeit")).data().toString();
    return z;
}

} // namespace

// Each test builds its own Planprogramm and works on the real window through the helpers: zeigen
// opens it, mahlzeitWaehlen sets the meal and unterDieLetzte drops a food into it. The outcome is
// read back with zeilen as "food/meal" per row.
class Plantagetest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Collects every message raised since init, so a test can end by checking that the user was
    // told nothing.
    QList<Meldung::Inhalt> m_meldungen;

    static Planfenster& zeigen(Planprogramm& p) {
        p.modul->showWindow();
        auto& f = *p.modul->planfenster();
        // QVERIFY returns without a value on failure, which a function returning a reference
        // cannot do; the lambda gives it something to leave. After a failure the function
        // therefore still runs on.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&f)); }();
        QAbstractItemModel* m = f.PlanTabelle->model();
        // The tester checks the model's signals and indexes during every later change and reports
        // breaches as test failures. As a child of the model it is found again here, so a second
        // call for the same window adds no second one.
        if (!m->findChild<QAbstractItemModelTester*>())
            new QAbstractItemModelTester(m, QAbstractItemModelTester::FailureReportingMode::QtTest,
                                         m);
        return f;
    }
    static void mahlzeitWaehlen(Planfenster& f, const char* name) {
        f.mahlzeitwahl->setCurrentIndex(f.mahlzeitwahl->findText(QString::fromUtf8(name)));
    }
    // Lands in the meal chosen at that moment, so mahlzeitWaehlen has to come first. A failed
    // QVERIFY leaves only this helper, not the calling test.
    static void unterDieLetzte(Planfenster& f, const char* name) {
        QVERIFY(ablegen(f.PlanTabelle,
                        ablagepunkt(f.PlanTabelle, Ablageort::UnterDieLetzteZeile, 0),
                        QString::fromUtf8(name)));
    }

private slots:
    // The expected sums are written with decimal commas, as in "314,0".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init() {
        // A directory per test function keeps the days of one test out of the next, while two
        // programs started within one test share their files. It has to be set before a
        // Planprogramm is built.
        qputenv("XDG_DATA_HOME",
                (m_home.path() + QLatin1Char('/') + QTest::currentTestFunction()).toUtf8());
        // One test object serves all test functions, so messages of the previous one would still
        // be here.
        m_meldungen.clear();
        // Messages are recorded and answered with 0 in code, so that no test waits for a user.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
    }

    void daysComeBackWithTheirMealsInOrder() {
        const QDate heute = QDate::currentDate();
        // The third day puts Milch before Apfel within one meal, so an order by name instead of by
        // position would show.
        const QList<QStringList> tage = {
            {"Brot/Frühstück", "Milch/Frühstück", "Apfel/Abendessen"},
            {"Tofu/Frühstück", "Apfel/Abendessen", "Brot/Abendessen"},
            {"Milch/Abendessen", "Apfel/Abendessen"},
        };
        {
            // The inner block ends this program before the second one starts on the same files,
            // which makes it a restart.
            Planprogramm p(datenbank());
            Planfenster& f = zeigen(p);
            QCOMPARE(f.tagDatum->date(), heute);
            for (int tag = 0; tag < tage.size(); ++tag) {
                // The window already shows today, so only the later days need a step forward.
                if (tag > 0)
                    QTest::mouseClick(f.tagVor, Qt::LeftButton);
                QCOMPARE(f.tagDatum->date(), heute.addDays(tag));
                QVERIFY(zeilen(f.PlanTabelle).isEmpty());
                for (const QString& zeile : tage[tag]) {
                    // "Brot/Frühstück" splits into the meal, section 1, and the food, section 0.
                    mahlzeitWaehlen(f, qPrintable(zeile.section('/', 1)));
                    unterDieLetzte(f, qPrintable(zeile.section('/', 0, 0)));
                }
                QCOMPARE(zeilen(f.PlanTabelle), tage[tag]);
            }
            // The store holds the plan of the day shown last.
            QCOMPARE(Lebensmittelspeicher::laden(Datenordner::plan()).daten.keys(),
                     (QStringList{"Apfel", "Milch"}));
        }
        Planprogramm p(datenbank());
        Planfenster& f = zeigen(p);
        // The first program was left two days ahead; the new one starts on today all the same.
        QCOMPARE(f.tagDatum->date(), heute);
        QCOMPARE(zeilen(f.PlanTabelle), tage[0]);
        f.tagDatum->setDate(heute.addDays(2));
        QCOMPARE(zeilen(f.PlanTabelle), tage[2]);
        // Key sequences reach the window's shortcuts only while it is active.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // A button's key clicks it as the mouse would, a moment later.
        QTest::keySequence(&f, QKeySequence(Qt::ALT | Qt::Key_Left));
        QTRY_COMPARE(f.tagDatum->date(), heute.addDays(1));
        QCOMPARE(zeilen(f.PlanTabelle), tage[1]);
        QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::Key_T));
        QCOMPARE(p.plan.tag(), heute);
        QCOMPARE(zeilen(f.PlanTabelle), tage[0]);
        QTest::keySequence(&f, QKeySequence(Qt::ALT | Qt::Key_Right));
        QTRY_COMPARE(p.plan.tag(), heute.addDays(1));
        QTest::mouseClick(f.heute, Qt::LeftButton);
        QCOMPARE(f.tagDatum->date(), heute);
        QVERIFY(m_meldungen.isEmpty());
    }

    // Dropped onto a row, a food joins that row's meal whatever meal is chosen; between rows
    // and below the last it goes to the chosen meal where it borders on it.
    void dropOntoARowOfAnotherMealPutsItThere() {
        Planprogramm p(datenbank());
        Planfenster& f = zeigen(p);
        mahlzeitWaehlen(f, "Frühstück");
        unterDieLetzte(f, "Brot");
        mahlzeitWaehlen(f, "Abendessen");
        unterDieLetzte(f, "Apfel");
        QVERIFY(
            ablegen(f.PlanTabelle, ablagepunkt(f.PlanTabelle, Ablageort::AufDieZeile, 0), "Milch"));
        // Abendessen was still the chosen meal, so Milch in Frühstück shows that the row decided.
        QCOMPARE(zeilen(f.PlanTabelle),
                 (QStringList{"Brot/Frühstück", "Milch/Frühstück", "Apfel/Abendessen"}));
        // Dragged from its row to the other meal's row, the entry moves there.
        QVERIFY(
            ablegen(f.PlanTabelle, ablagepunkt(f.PlanTabelle, Ablageort::AufDieZeile, 2), "Brot"));
        QCOMPARE(zeilen(f.PlanTabelle),
                 (QStringList{"Milch/Frühstück", "Apfel/Abendessen", "Brot/Abendessen"}));
        // The gap before row 1 lies between Milch in Frühstück and Apfel in Abendessen. The chosen
        // Abendessen borders on it, so Tofu becomes the first entry of that meal.
        QVERIFY(
            ablegen(f.PlanTabelle, ablagepunkt(f.PlanTabelle, Ablageort::VorDieZeile, 1), "Tofu"));
        QCOMPARE(zeilen(f.PlanTabelle), (QStringList{"Milch/Frühstück", "Tofu/Abendessen",
                                                     "Apfel/Abendessen", "Brot/Abendessen"}));
    }

    void eachMealsSumsStandBeneathTheTable() {
        Planprogramm p(datenbank());
        Planfenster& f = zeigen(p);
        mahlzeitWaehlen(f, "Frühstück");
        unterDieLetzte(f, "Brot");
        unterDieLetzte(f, "Milch");
        mahlzeitWaehlen(f, "Zwischenmahlzeit");
        unterDieLetzte(f, "Apfel");
        // Row 2 is Apfel. Half of its values per 100 g gives 26,0 kcal, 0,15 g protein shown as
        // 0,2, and 5,7 g carbohydrates.
        QVERIFY(p.plan.mengeSetzen(2, 50));
        const auto* summen = f.findChild<QLabel*>("mahlzeitsummen");
        QVERIFY(summen);
        // Brot and Milch keep the 100 g they were dropped with: 250 + 64 = 314 kcal, 8 + 3,2 =
        // 11,2 g protein, 1 + 3,5 = 4,5 g fat. Meals without entries get no line.
        QCOMPARE(summen->text(),
                 QStringLiteral("Frühstück: 314,0 kcal · Eiweiß 11,2 g · Fett 4,5 g · "
                                "Kohlenhydrate 48,0 g\n"
                                "Zwischenmahlzeit: 26,0 kcal · Eiweiß 0,2 g · Fett 0,0 g · "
                                "Kohlenhydrate 5,7 g"));
        // The table's rows stay the entries.
        QCOMPARE(f.PlanTabelle->model()->rowCount(), 3);
    }

    void aMealCopiedToTomorrowThroughItsDialog() {
        Planprogramm p(datenbank());
        Planfenster& f = zeigen(p);
        mahlzeitWaehlen(f, "Mittagessen");
        unterDieLetzte(f, "Brot");
        unterDieLetzte(f, "Milch");
        mahlzeitWaehlen(f, "Abendessen");
        unterDieLetzte(f, "Apfel");
        // An amount other than the 100 g of a fresh drop shows later that the copy carries amounts
        // along.
        QVERIFY(p.plan.mengeSetzen(1, 250));
        // Only Brot is selected, yet the whole meal is to be copied: the row merely names the
        // meal.
        f.PlanTabelle->selectRow(0);
        bool beantwortet = false;
        // The timer must be set before the action is triggered, because trigger returns only once
        // the modal dialog is closed. The dialog's own event loop runs this lambda.
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == QLatin1String("zielwahl"));
            QCOMPARE(dialog->findChild<QDateEdit*>("zieldatum")->date(),
                     QDate::currentDate().addDays(1));
            auto* mahlzeit = dialog->findChild<QComboBox*>("zielmahlzeit");
            QCOMPARE(mahlzeit->currentText(), QStringLiteral("Mittagessen"));
            mahlzeit->setCurrentIndex(mahlzeit->findText(QStringLiteral("Frühstück")));
            dialog->findChild<QDialogButtonBox*>("zielknoepfe")
                ->button(QDialogButtonBox::Ok)
                ->click();
            // Reached only if the checks above passed, since a failed QVERIFY or QCOMPARE leaves
            // just the lambda. The test itself learns of it through this flag.
            beantwortet = true;
        });
        f.mahlzeitKopierenAktion->trigger();
        QVERIFY(beantwortet);
        // Taken after the copy, to compare with what today shows after paging away and back.
        const QStringList heute = zeilen(f.PlanTabelle);
        QTest::mouseClick(f.tagVor, Qt::LeftButton);
        QCOMPARE(zeilen(f.PlanTabelle), (QStringList{"Brot/Frühstück", "Milch/Frühstück"}));
        QCOMPARE(p.plan.eintraege()[1].menge, 250.f);
        QTest::mouseClick(f.tagZurueck, Qt::LeftButton);
        QCOMPARE(zeilen(f.PlanTabelle), heute);
        QVERIFY(m_meldungen.isEmpty());
    }
};

// Widgets need the QApplication this macro creates. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(Plantagetest)
#include "tst_plantage.moc"
