// The plan window as a user meets it: foods dropped and dragged into the table, amounts typed,
// entries removed, and the plan coming back after a restart. Runs on a small database of its
// own and in a home of its own.
#include "Datenordner.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Planauswertung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Plantabelle.h"
#include "Tagebuch.h"
#include "Tagesplan.h"
#include "Tastatur.h"
#include "Testlebensmittel.h"
#include "Ziehenundablegen.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the plan's owners and its window over six foods and one own food, and works them with
// mouse, keyboard, drags and drops. A change goes through the window or straight into the day's
// plan; the tests then compare the entries in memory, the text in the table's cells and the store
// read back from disk. Messages to the user are caught and counted instead of shown. Each test and
// data row has a data folder of its own, and building the owners a second time over the same
// folder plays a restart.
Lebensmittelverzeichnis datenbank() {
    using D = Datenmodul;
    Lebensmittelverzeichnis v;
    for (const Datenmodul& d : {
             testlebensmittel("Apfel", {{D::Kal, 52}, {D::Protein, 0.3f}, {D::Kh, 11.4f}},
                              {"+", "0", "0", "+"}),
             testlebensmittel("apfelmus", {{D::Kal, 70}, {D::Kh, 16}}),
             testlebensmittel("Brot", {{D::Kal, 250}, {D::Protein, 8}, {D::Kh, 48}, {D::B1, 0.18f}},
                              {"0", "-", "0", "0"}),
             testlebensmittel("Milch", {{D::Kal, 64}, {D::Protein, 3.2f}, {D::Ca, 120}}),
             testlebensmittel("Tofu", {{D::Kal, 120}, {D::Protein, 10}}),
             testlebensmittel("Zucker", {{D::Kal, 400}, {D::Kh, 100}}),
         })
        v.insert(*d.name(), d);
    return v;
}

QString planDatei() {
    return *Datenordner::pathForDataFile(QStringLiteral("plandaten"));
}
QString eigeneDatei() {
    return *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
}
// Reads the file anew at each call, so a check sees what was really written. The result is keyed
// by food and says nothing about the order of the entries.
Lebensmittelverzeichnis gespeicherterPlan() {
    return Lebensmittelspeicher::laden(planDatei()).daten;
}
// A file that cannot be opened gives an empty array, so a comparison cannot tell a missing file
// from an empty one.
QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The owners of one run, wired as the program does, and the plan window over them.
struct Plan {
    // The order of the members matters: plan is built on tagebuch, and modul works on bestand,
    // plan and koerper. Declared last, modul is destroyed first, while the objects it was given
    // still exist.
    Lebensmittelbestand bestand;
    Tagebuch tagebuch;
    Tagesplan plan{tagebuch};
    Koerperwerte koerper;
    std::unique_ptr<Planmodul> modul;

    Plan() {
        bestand.setzen(datenbank(), Lebensmittelspeicher::laden(eigeneDatei()).daten);
        // Deleting an own food reaches the plan only through this connection; without it the entry
        // of the deleted food would stay in the table.
        QObject::connect(&bestand, &Lebensmittelbestand::eigenesEntfernt, &plan,
                         &Tagesplan::lebensmittelEntfernen);
        // Loading comes before the module is made, so the window starts from the stored entries. A
        // message from loading is passed on within the constructor, so a test finds it recorded as
        // soon as neuerPlan() returns.
        if (const auto meldung = plan.laden())
            Meldung::zeigen(nullptr, {QMessageBox::Warning, *meldung, QStringLiteral("x"), {}});
        modul = std::make_unique<Planmodul>(bestand, plan, koerper);
    }
    QStringList namen() const {
        QStringList n;
        for (const Planeintrag& e : plan.eintraege())
            n << e.schluessel;
        return n;
    }
    QList<float> mengen() const {
        QList<float> m;
        for (const Planeintrag& e : plan.eintraege())
            m << e.menge;
        return m;
    }
    Planfenster* planfenster() const { return modul->planfenster(); }
};

} // namespace

class Planmodultest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Messages caught since the test or data row began; init() empties the list, so a count in a
    // test covers that test alone.
    QList<Meldung::Inhalt> m_meldungen;

    // Each call builds a fresh set of owners over the current test's data folder. Letting the
    // first one go and calling again is how a test restarts the program.
    static std::unique_ptr<Plan> neuerPlan() { return std::make_unique<Plan>(); }
    static Planfenster& zeigen(Plan& p) {
        p.modul->showWindow();
        auto& f = *p.planfenster();
        // On failure QVERIFY leaves with a plain return, which a function returning a reference
        // does not allow; the lambda gives it a void function to leave.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&f)); }();
        QAbstractItemModel* m = f.PlanTabelle->model();
        // The tester watches the model from here on and fails the test when rows or indexes are
        // reported inconsistently. It is a child of the model and ends with it; the search keeps a
        // second call of zeigen() from adding another.
        if (!m->findChild<QAbstractItemModelTester*>())
            new QAbstractItemModelTester(m, QAbstractItemModelTester::FailureReportingMode::QtTest,
                                         m);
        return f;
    }
    // An unknown identifier gives -1, hence an invalid index and an empty text in zelle(), so a
    // mistyped name can pass where an empty cell is expected.
    static int spalte(const char* kennung) {
        return int(Plantabelle::kennungen().indexOf(QLatin1String(kennung)));
    }
    // Asks the model for the display text, so numbers come in the German form, such as "12,5", and
    // row and column do not depend on how the header is arranged.
    static QString zelle(Plan& p, int zeile, const char* kennung) {
        return p.planfenster()
            ->PlanTabelle->model()
            ->index(zeile, spalte(kennung))
            .data()
            .toString();
    }
    static void mengeEingeben(Plan& p, int zeile, const QString& text) {
        QTableView* t = p.planfenster()->PlanTabelle;
        const QModelIndex i = t->model()->index(zeile, spalte("menge"));
        // The click below goes to a point in the viewport, so the cell has to be scrolled into
        // view before its rectangle is taken.
        t->scrollTo(i);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(i).center());
        QTest::keyClick(t, Qt::Key_F2);
        // The view deletes its editor through the event loop. The QPointer turns null at that
        // moment, which is what the wait at the end looks for.
        QPointer<QLineEdit> editor = t->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // The table takes the text once the editor has closed.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor);
    }
    // Appended entries start at 100 g; tests that need another amount set it afterwards with
    // mengeSetzen().
    static void planAnlegen(Plan& p, const QStringList& namen) {
        for (const QString& n : namen)
            p.plan.anhaengen(n);
    }

private slots:
    // The expected texts use the decimal comma, and typed amounts are read in this locale too, so
    // it is set before any window exists.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init() {
        // The path is made of the test's name and the data row's tag, so no row finds the plan of
        // another. It has to be set before a Plan is built, since that loads its stores at once.
        qputenv("XDG_DATA_HOME", (m_home.path() + QLatin1Char('/') + QTest::currentTestFunction() +
                                  QLatin1Char('/') + QTest::currentDataTag())
                                     .toUtf8());
        m_meldungen.clear();
        // Answers with 0 at once, so no dialog waits for a user and stops the run, and keeps the
        // message for the test to look at.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
        // One own food lies in the store before each test, outside the six foods of datenbank().
        // Tests of the own foods' store therefore have to count "zwieback" in.
        Lebensmittelverzeichnis eigene;
        eigene.insert("zwieback", testlebensmittel("zwieback", {{Datenmodul::Kal, 380}}));
        QVERIFY(!Lebensmittelspeicher::eigeneSpeichern(eigene));
    }

    void windowHasItsControlsAndColumns() {
        auto p = neuerPlan();
        Planfenster& f = zeigen(*p);
        QCOMPARE(f.objectName(), QStringLiteral("Planmodul1"));
        for (const char* name :
             {"PlanTabelle", "Lebensmittelentfernen", "tabgroesseaendern", "druckenknopf",
              "tagZurueck", "tagVor", "tagDatum", "heute", "mahlzeitwahl", "mahlzeitsummen"})
            QVERIFY2(f.findChild<QWidget*>(name), name);
        QVERIFY(f.findChild<QTabWidget*>("boxinhalt"));
        const QAbstractItemModel* m = f.PlanTabelle->model();
        // The identifiers come from a role of their own, apart from the heading the user reads:
        // the column "protein" is headed "Eiweiß". Their order is the model's column order, on
        // which spalte() relies.
        QStringList kennungen;
        for (int s = 0; s < m->columnCount(); ++s)
            kennungen << m->headerData(s, Qt::Horizontal, Plantabelle::KennungRolle).toString();
        QCOMPARE(kennungen,
                 (QStringList{"name", "menge", "mahlzeit",     "kal",      "protein", "fett",
                              "kh",   "bs",    "chol",         "na",       "ka",      "ca",
                              "ph",   "ma",    "fe",           "vita",     "b1",      "b2",
                              "b6",   "vitc",  "uebergewicht", "diabetes", "gicht",   "hkk"}));
        QCOMPARE(m->headerData(spalte("protein"), Qt::Horizontal).toString(),
                 QStringLiteral("Eiweiß\n(g)"));
    }

    void dropsLandWhereTheRowRulesSay_data() {
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Ablageort>("ort");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QStringList>("nachher");
        // The names are in alphabetical order on purpose of the comparison: "apfelmus" landing
        // between "Milch" and "Tofu" shows that the place of the drop decides, not the name.
        const QStringList fuenf{"Apfel", "Brot", "Milch", "Tofu", "Zucker"};
        QTest::newRow("onto row 2 of five: after it")
            << fuenf << "apfelmus" << Ablageort::AufDieZeile << 2
            << QStringList{"Apfel", "Brot", "Milch", "apfelmus", "Tofu", "Zucker"};
        QTest::newRow("between rows 1 and 2")
            << fuenf << "apfelmus" << Ablageort::VorDieZeile << 2
            << QStringList{"Apfel", "Brot", "apfelmus", "Milch", "Tofu", "Zucker"};
        QTest::newRow("before the first row") << fuenf << "apfelmus" << Ablageort::VorDieZeile << 0
                                              << (QStringList{"apfelmus"} + fuenf);
        // A food already in the plan is moved, not entered twice: "Apfel" leaves row 0 and comes
        // back as the last of three.
        QTest::newRow("row 0 again, below the last")
            << QStringList{"Apfel", "Brot", "Milch"} << "Apfel" << Ablageort::UnterDieLetzteZeile
            << 0 << QStringList{"Brot", "Milch", "Apfel"};
        // The order stays as it was, yet the drop still counts as a new one: the test expects the
        // amount of "Brot" to go from 250 back to 100.
        QTest::newRow("onto its own row")
            << QStringList{"Apfel", "Brot", "Milch"} << "Brot" << Ablageort::AufDieZeile << 1
            << QStringList{"Apfel", "Brot", "Milch"};
        QTest::newRow("an own food into an empty plan")
            << QStringList{} << "zwieback" << Ablageort::UnterDieLetzteZeile << 0
            << QStringList{"zwieback"};
    }
    void dropsLandWhereTheRowRulesSay() {
        QFETCH(QStringList, vorher);
        QFETCH(QString, name);
        QFETCH(Ablageort, ort);
        QFETCH(int, zeile);
        QFETCH(QStringList, nachher);
        auto p = neuerPlan();
        planAnlegen(*p, vorher);
        // With 250 g in each earlier entry, the dropped food stands out by its 100 g, and a
        // neighbour whose amount was changed by the drop would be noticed.
        for (int i = 0; i < vorher.size(); ++i)
            QVERIFY(p->plan.mengeSetzen(i, 250.0f));
        QTableView* t = zeigen(*p).PlanTabelle;

        QVERIFY(ablegen(t, ablagepunkt(t, ort, zeile), name));

        QCOMPARE(p->namen(), nachher);
        const int neu = int(nachher.indexOf(name));
        QCOMPARE(zelle(*p, neu, "name"), name);
        QCOMPARE(zelle(*p, neu, "menge"), QStringLiteral("100"));
        for (int i = 0; i < nachher.size(); ++i)
            QCOMPARE(p->mengen()[i], i == neu ? 100.0f : 250.0f);
        const Lebensmittelverzeichnis gespeichert = gespeicherterPlan();
        // Compared as sets because the store is keyed by food; the order has been checked on the
        // plan itself.
        QCOMPARE(QSet<QString>(gespeichert.keyBegin(), gespeichert.keyEnd()),
                 QSet<QString>(nachher.begin(), nachher.end()));
        // The plan store keeps the amount in the kal field: "apfelmus" has 70 kcal, but what is
        // read here is its 100 g.
        QCOMPARE(gespeichert[name].kal(), 100.0f);
    }

    // A food in no store (a text dropped, a foreign plan store) shows its key, marked, and the
    // user is told once.
    void entryOfAFoodInNoStoreShowsItsKeyMarked() {
        auto p = neuerPlan();
        QTableView* t = zeigen(*p).PlanTabelle;
        QVERIFY(ablegen(t, ablagepunkt(t, Ablageort::UnterDieLetzteZeile, 0), "Gibt es nicht"));
        QCOMPARE(p->namen(), QStringList{"Gibt es nicht"});
        QCOMPARE(zelle(*p, 0, "name"), QStringLiteral("Gibt es nicht (unbekannt)"));
        QVERIFY(!t->model()->index(0, spalte("name")).data(Qt::ToolTipRole).toString().isEmpty());
        QCOMPARE(zelle(*p, 0, "kal"), QStringLiteral("0,0"));
        QCOMPARE(zelle(*p, 0, "uebergewicht"), QString());
        QVERIFY(gespeicherterPlan().contains("Gibt es nicht"));
        // The message comes by way of the event loop, not within the drop, so the test waits for
        // it.
        QTRY_COMPARE(m_meldungen.size(), 1);
        QVERIFY(m_meldungen[0].informativ.contains("Gibt es nicht"));
        p->plan.anhaengen("Apfel");
        p->plan.mengeSetzen(0, 50);
        // Gives the event loop a turn, in which a second message about the same food would arrive;
        // without it the count below would prove little.
        QTest::qWait(0);
        QCOMPARE(m_meldungen.size(), 1);
    }

    void tinyAmountShowsAsDecimals() {
        auto p = neuerPlan();
        planAnlegen(*p, {"Apfel"});
        zeigen(*p);
        // So small a float would turn into "1e-05" in the short general format; the cell has to
        // write it out.
        QVERIFY(p->plan.mengeSetzen(0, 0.00001f));
        QCOMPARE(zelle(*p, 0, "menge"), QStringLiteral("0,00001"));
    }

    void draggingARowOffAndBackMovesIt() {
        auto p = neuerPlan();
        planAnlegen(*p, {"Apfel", "Brot", "Milch"});
        QVERIFY(p->plan.mengeSetzen(0, 250.0f));
        QTableView* t = zeigen(*p).PlanTabelle;
        // The drag starts on the kal cell and still carries the food's name, so the whole row can
        // be picked up by a value column.
        const std::optional<QString> gezogen = ziehen(t, t->model()->index(0, spalte("kal")));
        QCOMPARE(gezogen, QStringLiteral("Apfel"));
        QVERIFY(ablegen(t, ablagepunkt(t, Ablageort::UnterDieLetzteZeile, 0), *gezogen));
        QCOMPARE(p->namen(), (QStringList{"Brot", "Milch", "Apfel"}));
        // Only the name travels with the drag. The 250 g set above are lost, and the entry starts
        // again at 100 g.
        QCOMPARE(p->mengen().last(), 100.0f);
    }

    void typedAmountScalesTheRowAndIsStored_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<float>("menge");
        QTest::newRow("whole") << "250" << 250.0f;
        // Comma and point both mean the decimal sign here, although the point groups thousands in
        // the German locale; "12.5" must not become 125.
        QTest::newRow("comma") << "12,5" << 12.5f;
        QTest::newRow("point") << "12.5" << 12.5f;
        QTest::newRow("zero") << "0" << 0.0f;
    }
    void typedAmountScalesTheRowAndIsStored() {
        QFETCH(QString, eingabe);
        QFETCH(float, menge);
        auto p = neuerPlan();
        planAnlegen(*p, {"Apfel", "Brot"});
        zeigen(*p);
        mengeEingeben(*p, 1, eingabe);
        QCOMPARE(p->mengen(), (QList<float>{100, menge}));
        const QLocale l;
        // Table values are per 100 g. Typing 250 gives a factor of 2.5, so Brot shows 625,0 kcal,
        // 20,0 g of protein and 0,45 of B1; the rating "-" is not scaled.
        const float faktor = menge / 100.0f;
        QCOMPARE(zelle(*p, 1, "kal"), l.toString(double(250.0f * faktor), 'f', 1));
        QCOMPARE(zelle(*p, 1, "protein"), l.toString(double(8.0f * faktor), 'f', 1));
        QCOMPARE(zelle(*p, 1, "b1"), l.toString(double(0.18f * faktor), 'f', 2));
        QCOMPARE(zelle(*p, 1, "diabetes"), QStringLiteral("-"));
        QCOMPARE(zelle(*p, 0, "kal"), QStringLiteral("52,0"));
        // The stored entry carries the amount as kal and leaves the food's own values and ratings
        // out; those come from the food database when the plan is shown.
        const Datenmodul gespeichert = gespeicherterPlan()["Brot"];
        QCOMPARE(gespeichert.kal(), menge);
        QCOMPARE(gespeichert.protein(), 0.0f);
        QVERIFY(!gespeichert.diabetes());
        QVERIFY(m_meldungen.isEmpty());
    }

    void amountThatIsNoAmountIsRefused_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("grund");
        QTest::newRow("text") << "abc"
                              << "„abc“ ist keine Zahl";
        QTest::newRow("negative") << "-5"
                                  << "nicht negativ";
        // Leading digits are not enough: the text is refused as a whole instead of being read as
        // 12.
        QTest::newRow("unit") << "12 g"
                              << "keine Zahl";
        // Made of digits only, but beyond the largest float, about 3.4 × 10^38, so it has a reason
        // of its own.
        QTest::newRow("huge") << "100000000000000000000000000000000000000000"
                              << "zu groß";
    }
    void amountThatIsNoAmountIsRefused() {
        QFETCH(QString, eingabe);
        QFETCH(QString, grund);
        auto p = neuerPlan();
        planAnlegen(*p, {"Apfel", "Brot"});
        QVERIFY(p->plan.mengeSetzen(1, 12.5f));
        // Taken after mengeSetzen(), which writes the store itself; from here on the refused input
        // must leave the file unchanged byte for byte.
        const QByteArray vorher = inhalt(planDatei());
        zeigen(*p);
        mengeEingeben(*p, 1, eingabe);
        QTRY_COMPARE(m_meldungen.size(), 1);
        QVERIFY2(m_meldungen[0].informativ.contains(grund), qPrintable(m_meldungen[0].informativ));
        QCOMPARE(p->mengen()[1], 12.5f);
        QCOMPARE(zelle(*p, 1, "menge"), QStringLiteral("12,5"));
        QCOMPARE(inhalt(planDatei()), vorher);
    }

    void removingTakesTheSelectedEntry() {
        auto p = neuerPlan();
        planAnlegen(*p, {"Apfel", "Brot", "Milch"});
        Planfenster& f = zeigen(*p);
        QTest::mouseClick(f.Lebensmittelentfernen, Qt::LeftButton); // nothing selected
        QCOMPARE(p->namen().size(), 3);
        QTableView* t = f.PlanTabelle;
        // A click on a value cell is enough to choose the entry; the button then removes the row
        // it lies in.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(1, spalte("kal"))).center());
        QTest::mouseClick(f.Lebensmittelentfernen, Qt::LeftButton);
        QCOMPARE(p->namen(), (QStringList{"Apfel", "Milch"}));
        QCOMPARE(t->model()->rowCount(), 2);
        QVERIFY(!gespeicherterPlan().contains("Brot"));
        QCOMPARE(gespeicherterPlan().size(), 2);
    }

    void returnOpensTheAmountAndDelRemovesTheEntry() {
        auto p = neuerPlan();
        planAnlegen(*p, {"Apfel", "Brot", "Milch"});
        Planfenster& f = zeigen(*p);
        // Keys and focus checks depend on the window being the active one, so the test waits for
        // that before it types.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTableView* t = f.PlanTabelle;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(1, spalte("name"))).center());
        // Return on the name opens the row's amount; Del and Escape in it touch no entry.
        QTest::keyClick(t, Qt::Key_Return);
        QPointer<QLineEdit> editor = t->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(t->currentIndex(), t->model()->index(1, spalte("menge")));
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!editor);
        QCOMPARE(p->namen().size(), 3);
        // The Enter key of the number pad is a key code of its own and arrives with the keypad
        // modifier, so it is tried apart from Return.
        QTest::keyClick(t, Qt::Key_Enter, Qt::KeypadModifier);
        editor = t->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "250");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor);
        QCOMPARE(p->mengen(), (QList<float>{100, 250, 100}));

        // Back in the table, Return opens nothing more; an arrow key and Del remove the row
        // above.
        QCOMPARE(QApplication::focusWidget(), t);
        // The current cell is still in row 1 after the edit, so Up leads to row 0 and Del takes
        // "Apfel", not the entry just edited.
        QTest::keyClick(t, Qt::Key_Up);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(p->namen(), (QStringList{"Brot", "Milch"}));
        QVERIFY(!gespeicherterPlan().contains("Apfel"));
    }

    void keyboardGoesThroughTheWindowInOrder() {
        auto p = neuerPlan();
        Planfenster& f = zeigen(*p);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto seite = [&f](const char* name) {
            f.boxinhalt->setCurrentWidget(f.findChild<QWidget*>(QLatin1String(name)));
        };
        // Tab leaves the table for the evaluation, then the controls below it, then the day's
        // controls above the table (the date field stops at day, month and year); of the
        // evaluation's fields only the two inputs are stops.
        seite("gewichtsprognoseseite");
        const QStringList tag = {"tagZurueck", "tagDatum", "tagDatum",     "tagDatum",
                                 "tagVor",     "heute",    "mahlzeitwahl", "kopierenknopf"};
        // The round begins after the table and ends when the focus is back on it, which is why
        // "PlanTabelle" stands last.
        const QStringList runde = QStringList{"boxinhalt",         "Tage",
                                              "Wunschaenderung",   "Lebensmittelentfernen",
                                              "tabgroesseaendern", "druckenknopf"} +
                                  tag + QStringList{"PlanTabelle"};
        QCOMPARE(Tastatur::runde(f.PlanTabelle), runde);
        QCOMPARE(Tastatur::runde(f.PlanTabelle, Qt::Key_Backtab), Tastatur::umgekehrt(runde));
        QVERIFY2(Tastatur::doppelteKuerzel(&f).isEmpty(),
                 qPrintable(Tastatur::doppelteKuerzel(&f).join(" | ")));
        QVERIFY2(Tastatur::ohneKuerzel(&f).isEmpty(),
                 qPrintable(Tastatur::ohneKuerzel(&f).join(" ")));
        for (QWidget* w :
             {static_cast<QWidget*>(f.tabgroesseaendern), f.findChild<QWidget*>("Tage"),
              f.findChild<QWidget*>("Wunschaenderung")}) {
            Tastatur::druecken(w);
            QCOMPARE(QApplication::focusWidget(), w);
        }
        QSignalSpy angefordert(p->modul.get(), &Planmodul::druckenAngefordert);
        Tastatur::druecken(f.druckenknopf);
        QTRY_COMPARE(angefordert.size(), 1);

        // On this page the evaluation has no input, so "Tage" and "Wunschaenderung" drop out and
        // Tab goes from the tab widget straight to the remove button.
        seite("tagesbedarfseite");
        const QStringList ohneEingaben =
            QStringList{"boxinhalt", "Lebensmittelentfernen", "tabgroesseaendern", "druckenknopf"} +
            tag + QStringList{"PlanTabelle"};
        QCOMPARE(Tastatur::runde(f.PlanTabelle), ohneEingaben);
    }

    // The diary keeps the order the user gave, which the plan store cannot.
    void planComesBackInItsOrderWithItsAmounts() {
        {
            // The block ends the first run before the second reads; what the second finds can only
            // come from disk.
            auto p = neuerPlan();
            planAnlegen(*p, {"zwieback", "Brot", "apfelmus"});
            QVERIFY(p->plan.mengeSetzen(0, 12.5f));
            QVERIFY(p->plan.mengeSetzen(1, 99.9f));
        }
        auto p = neuerPlan();
        QCOMPARE(p->namen(), (QStringList{"zwieback", "Brot", "apfelmus"}));
        QCOMPARE(p->mengen(), (QList<float>{12.5f, 99.9f, 100}));
        zeigen(*p);
        QCOMPARE(zelle(*p, 0, "menge"), QStringLiteral("12,5"));
        QCOMPARE(zelle(*p, 1, "menge"), QStringLiteral("99,9"));
        // 12.5 g are an eighth of 100 g, and 380 / 8 = 47.5.
        QCOMPARE(zelle(*p, 0, "kal"), QStringLiteral("47,5")); // an own food, 380 kcal
    }

    void showingAnOwnFoodDoesNotWriteTheOwnFoods() {
        auto p = neuerPlan();
        planAnlegen(*p, {"zwieback", "Gibt es nicht"});
        // The own foods are already in memory by now. With their file gone, any later write would
        // show by bringing it back.
        QVERIFY(QFile::remove(eigeneDatei()));
        Planfenster& f = zeigen(*p);
        // Painting the viewport makes the view ask the model for its visible cells, the moment at
        // which a lookup could set off a write.
        f.PlanTabelle->viewport()->grab();
        QCOMPARE(zelle(*p, 0, "name"), QStringLiteral("zwieback"));
        QVERIFY(!QFile::exists(eigeneDatei()));
    }

    void unreadablePlanStoreIsKeptAndToldOnce() {
        {
            // Written before the first Plan is built, so that its constructor is the one that
            // meets the unreadable content.
            QFile f(planDatei());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein Plan");
        }
        auto p = neuerPlan();
        QVERIFY(p->namen().isEmpty());
        QCOMPARE(m_meldungen.size(), 1);
        const QStringList aufbewahrt =
            QDir(Datenordner::ordner())
                .entryList({QStringLiteral("TafelratPlanmod.daten.unlesbar-*")});
        QCOMPARE(aufbewahrt.size(), 1);
        QVERIFY(m_meldungen[0].text.contains(aufbewahrt[0]));
        QVERIFY(!m_meldungen[0].informativ.isEmpty());

        // A second start over the same folder: the unreadable file has been set aside under
        // another name, so there is nothing left to report.
        auto zweiter = neuerPlan();
        QCOMPARE(m_meldungen.size(), 1);
        p->plan.anhaengen("Apfel");
        // Saving a new plan fills the usual file and leaves the content set aside as it was.
        QCOMPARE(inhalt(Datenordner::ordner() + aufbewahrt[0]), QByteArray("kein Plan"));
        QCOMPARE(gespeicherterPlan().keys(), QStringList{"Apfel"});
    }

    void failedSaveIsShownAndKeepsThePlan() {
        auto p = neuerPlan();
        p->plan.anhaengen("Apfel");
        QVERIFY(QFile::remove(planDatei()));
        QVERIFY(QDir().mkpath(planDatei())); // a folder where the file belongs
        p->plan.anhaengen("Brot");
        QTRY_COMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen[0].icon, QMessageBox::Critical);
        QVERIFY(m_meldungen[0].informativ.contains(planDatei()));
        // The failed save does not take the entry back: "Brot" stays in the plan although the
        // store could not be written.
        QCOMPARE(p->namen(), (QStringList{"Apfel", "Brot"}));
    }

    void ownFoodSavedAndDeletedShowsAtOnce() {
        auto p = neuerPlan();
        // "Kuchen" is in no store yet, so its entry starts as an unknown food and gets its values
        // once the own food is saved below.
        planAnlegen(*p, {"Apfel", "Kuchen"});
        Datenmodul kuchen = testlebensmittel(
            "Kuchen", {{Datenmodul::Kal, 300}, {Datenmodul::Kh, 50}}, {"-", "-", "0", "-"});
        QVERIFY(!p->bestand.eigenesSichern(kuchen));
        // Saved again under the same name, the food replaces its earlier version; the store then
        // holds it once, with 350 kcal.
        kuchen.setkal(350);
        QVERIFY(!p->bestand.eigenesSichern(kuchen));
        const Lebensmittelverzeichnis eigene = Lebensmittelspeicher::laden(eigeneDatei()).daten;
        QCOMPARE(eigene.keys(), (QStringList{"Kuchen", "zwieback"}));
        QCOMPARE(eigene["Kuchen"].kal(), 350.0f);
        QCOMPARE(eigene["Kuchen"].hkk(), QStringLiteral("-"));
        zeigen(*p);
        QCOMPARE(zelle(*p, 1, "kal"), QStringLiteral("350,0"));

        // Deleting an own food that the plan does not hold must not rewrite the plan, so the file
        // is compared byte for byte.
        const QByteArray planVorher = inhalt(planDatei());
        p->bestand.eigenesLoeschen("zwieback"); // not in the plan
        QCOMPARE(inhalt(planDatei()), planVorher);
        QCOMPARE(p->namen().size(), 2);

        // The evaluation counts from the nutrients, not from the kal values 350 and 52: Kuchen
        // gives 4 × 50 = 200, Apfel 1.2 + 45.6 = 46.8. The sum of 246.8 is shown without its
        // fraction.
        QCOMPARE(p->modul->auswertung()->Kalorienerrechnet->text(), QStringLiteral("246"));
        p->bestand.eigenesLoeschen("Kuchen");
        QCOMPARE(p->namen(), QStringList{"Apfel"});
        // Evaluated at once without it: 100 g of Apfel are 4 × 0,3 + 4 × 11,4 kcal.
        QCOMPARE(p->modul->auswertung()->Kalorienerrechnet->text(), QStringLiteral("46"));
        QCOMPARE(p->planfenster()->PlanTabelle->model()->rowCount(), 1);
        QCOMPARE(gespeicherterPlan().keys(), QStringList{"Apfel"});
        QVERIFY(Lebensmittelspeicher::laden(eigeneDatei()).daten.isEmpty());
    }

    void sizeControlSetsRowsAndValueColumns() {
        auto p = neuerPlan();
        planAnlegen(*p, {"Apfel"});
        Planfenster& f = zeigen(*p);
        QTableView* t = f.PlanTabelle;
        // Widths of name and amount before the slider moves; the control must leave both as they
        // are.
        const int name = t->columnWidth(0);
        const int menge = t->columnWidth(1);
        f.tabgroesseaendern->setFocus();
        QTest::keyClick(f.tabgroesseaendern, Qt::Key_Home);
        const int klein = f.tabgroesseaendern->minimum();
        QCOMPARE(t->rowHeight(0), klein);
        QCOMPARE(t->columnWidth(spalte("kal")), klein);
        // Climbs from the minimum one key step at a time, so 40 has to lie on a step within the
        // slider's range for the loop to end.
        while (f.tabgroesseaendern->value() != 40)
            QTest::keyClick(f.tabgroesseaendern, Qt::Key_Right);
        QCOMPARE(t->rowHeight(0), 40);
        // The identifiers "kal" to "hkk" stand side by side as columns 3 to 23, so the loop covers
        // nutrients and ratings alike.
        for (int s = spalte("kal"); s <= spalte("hkk"); ++s)
            QCOMPARE(t->columnWidth(s), 40);
        QCOMPARE(t->columnWidth(0), name);
        QCOMPARE(t->columnWidth(1), menge);
    }

    void printIsAskedForByButtonAndShortcut() {
        auto p = neuerPlan();
        Planfenster& f = zeigen(*p);
        // The module only announces the wish to print, so counting the signal is enough and no
        // printer is needed. The count runs on from 1 for the button to 2 for the shortcut.
        QSignalSpy angefordert(p->modul.get(), &Planmodul::druckenAngefordert);
        QTest::mouseClick(f.druckenknopf, Qt::LeftButton);
        QCOMPARE(angefordert.size(), 1);
        f.activateWindow();
        QTest::keySequence(&f, QKeySequence::Print);
        QCOMPARE(angefordert.size(), 2);
    }
};

QTEST_MAIN(Planmodultest)
#include "tst_planmodul.moc"
