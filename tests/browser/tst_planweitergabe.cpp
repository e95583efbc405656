// Foods reach the plan from the food browser: dragged from the food table into the plan
// table, or handed over from the toolbar. Runs on a small imported database with English
// names, in German and in English, where a food's key and its shown name differ.
#include "AppController.h"
#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Planprogramm.h"
#include "Programm.h"
#include "Testsprache.h"
#include "Werkzeugleiste.h"
#include "Ziehenundablegen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Writes one file in full; it is closed when f goes out of scope, so a Programm started later can
// read it. A failing QVERIFY records the failure but returns only from this helper, not from
// init().
void schreibe(const QString& pfad, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(pfad).path()); // the import has a folder of its own
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The name is stored in the food itself as well; init() uses the same German name as the key in
// the database.
Datenmodul lebensmittel(const QString& name, float kal) {
    Datenmodul d;
    d.setName(name);
    d.setkal(kal);
    return d;
}

// The name a database food is shown under in the language of the run.
QString n(const char* schluessel) {
    // A name without an entry is returned unchanged. A further database food needs its pair both
    // here and in the names file that init() writes, or the English run looks for the wrong text.
    static const QHash<QString, QString> englisch = {
        {"Apfel", "Apple"}, {"Milch", "Milk"}, {"Zucker", "Sugar"}};
    const QString k = QString::fromUtf8(schluessel);
    return Testsprache::englisch() ? englisch.value(k, k) : k;
}

} // namespace

// Drives a whole Programm through its windows. For each test init() writes fresh data files,
// starten() builds and shows the program, the test drags or clicks in the food table, and the
// result is read from the day's plan and its table. In the food table, column 0 holds the database
// foods, column 1 the own foods and column 2 the search hits. Cells show names in the language of
// the run, while drags and the plan carry the key, so expected cell texts go through n() and
// expected keys do not.
class Planweitergabetest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Messages raised during the current test; cleanup() requires that there were none.
    QList<Meldung::Inhalt> m_meldungen;
    // Held by pointer because it may be built only after init() has set the data folder and
    // written the files.
    std::unique_ptr<Programm> m_programm;
    // Borrowed from m_programm and valid only from starten() to cleanup(). The helpers below
    // dereference it unchecked.
    AppController* m_c = nullptr;

    Hauptfenster& f() { return *m_c->fenster(); }
    QTableView* tabelle() { return f().Tabelle; }
    Planmodul& plan() { return m_programm->planmodul(); }
    QTableView* plantabelle() { return plan().planfenster()->PlanTabelle; }
    // Takes the column first, the reverse of the model's own index(row, column).
    QModelIndex zelle(int spalte, int zeile) { return tabelle()->model()->index(zeile, spalte); }
    // Finds the first row whose shown text matches exactly, or -1. The columns are separate lists
    // side by side, so the same food can stand in different rows of columns 0 and 2, and a row
    // found for one is no use for the other.
    int zeileMit(int spalte, const QString& text) {
        for (int z = 0; z < tabelle()->model()->rowCount(); ++z)
            if (zelle(spalte, z).data().toString() == text)
                return z;
        return -1;
    }
    void klicken(int spalte, int zeile) {
        // visualRect() is in viewport coordinates, so a cell that is scrolled out of view has to
        // be brought in before its centre can be clicked.
        tabelle()->scrollTo(zelle(spalte, zeile));
        QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, {},
                          tabelle()->visualRect(zelle(spalte, zeile)).center());
    }
    void werkzeug(const char* kennung) {
        QAction* a = m_c->werkzeugleiste()->findChild<QAction*>(kennung);
        QVERIFY(a);
        // Clicks the button that the toolbar made for the action instead of triggering the action
        // directly, so the path a user takes is covered.
        QTest::mouseClick(m_c->werkzeugleiste()->widgetForAction(a), Qt::LeftButton);
    }
    void starten() {
        m_programm = std::make_unique<Programm>();
        m_c = &m_programm->browser();
        f().show();
        // Clicks and drags rely on cell positions, so the window has to be on screen before a test
        // goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
    }

private slots:
    void initTestCase() { Testsprache::einstellen(); }
    void init() {
        // Gives each test function its own data folder below m_home, so a plan or food saved by
        // one test is not found by the next. It has to come before the Datenordner calls below.
        qputenv("XDG_DATA_HOME",
                (m_home.path() + QLatin1Char('/') + QTest::currentTestFunction()).toUtf8());
        m_meldungen.clear();
        // Records each message and answers it with 0 at once, with no user needed.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
        Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        Lebensmittelverzeichnis db;
        // Only the first entry names std::pair; it fixes the element type that the bare braces
        // after it are converted to.
        for (const auto& [name, kal] :
             {std::pair{"Apfel", 52.0f}, {"Milch", 64.0f}, {"Zucker", 400.0f}})
            db.insert(name, lebensmittel(name, kal));
        schreibe(Datenordner::importierteDatenbank(), Lebensmittelarchiv::schreiben(db));
        // One line per food: the key, a tab, the English name. The own food Apfelkuchen is not
        // listed, so the tests expect it under the same name in both languages.
        schreibe(Datenordner::importierteNamen(), "Apfel\tApple\nMilch\tMilk\nZucker\tSugar\n");
        QVERIFY(!Lebensmittelspeicher::eigeneSpeichern(
            {{"Apfelkuchen", lebensmittel("Apfelkuchen", 300)}}));
    }
    void cleanup() {
        m_c = nullptr;
        // The program is destroyed before the check, so that messages raised while it shuts down
        // count too.
        m_programm.reset();
        QVERIFY(m_meldungen.isEmpty());
    }

    void dragCarriesTheKeyOfTheCellsFood() {
        starten();
        // "ap" occurs in both Apfel and Apple, so one search text finds the food in either
        // language.
        QTest::keyClicks(f().findChild<QLineEdit*>("suchfeld"), "ap");
        const int apfel = zeileMit(0, n("Apfel"));
        const int treffer = zeileMit(2, n("Apfel"));
        QVERIFY(apfel >= 0 && treffer >= 0);
        // In the English run this cell reads Apple, yet the drag must carry Apfel.
        QCOMPARE(ziehen(tabelle(), zelle(0, apfel)), QStringLiteral("Apfel"));
        QCOMPARE(ziehen(tabelle(), zelle(2, treffer)), QStringLiteral("Apfel"));
        QCOMPARE(ziehen(tabelle(), zelle(1, 0)), QStringLiteral("Apfelkuchen"));
        QCOMPARE(ziehen(tabelle(), zelle(2, zeileMit(2, "Apfelkuchen"))),
                 QStringLiteral("Apfelkuchen"));
        QCOMPARE(ziehen(tabelle(), zelle(2, zeileMit(2, "-"))), QStringLiteral("-"));
        // Below the end of the own foods and of the hits there is nothing to drag.
        QCOMPARE(ziehen(tabelle(), zelle(1, 1)), std::nullopt);
        f().findChild<QLineEdit*>("suchfeld")->setText(n("Milch"));
        QCOMPARE(ziehen(tabelle(), zelle(2, 2)), std::nullopt);
    }

    void draggedFoodLandsInThePlan() {
        starten();
        werkzeug("plan1");
        QTest::keyClicks(f().findChild<QLineEdit*>("suchfeld"), n("Milch").toLower());
        const std::optional<QString> treffer = ziehen(tabelle(), zelle(2, zeileMit(2, n("Milch"))));
        // Stops the test when nothing could be dragged, since *treffer may not be read from an
        // empty optional.
        QVERIFY(treffer);
        QVERIFY(ablegen(plantabelle(),
                        ablagepunkt(plantabelle(), Ablageort::UnterDieLetzteZeile, 0), *treffer));
        const std::optional<QString> eigenes = ziehen(tabelle(), zelle(1, 0));
        QVERIFY(eigenes);
        // Milch is already in row 0, so dropping before that row must push it down to row 1. This
        // shows that the drop position counts and foods are not just appended.
        QVERIFY(ablegen(plantabelle(), ablagepunkt(plantabelle(), Ablageort::VorDieZeile, 0),
                        *eigenes));
        QCOMPARE(plannamen(m_programm->tagesplan()), (QStringList{"Apfelkuchen", "Milch"}));
        const QAbstractItemModel* m = plantabelle()->model();
        // The plan stores the key Milch, but its table shows the name in the language of the run.
        // The amount beside it is the 100 that a newly dropped food starts with.
        QCOMPARE(m->index(1, 0).data().toString(), n("Milch"));
        QCOMPARE(m->index(1, 1).data().toString(), QStringLiteral("100"));
    }

    void toolbarHandsTheShownFoodOverOnceAtTheEnd() {
        starten();
        // With a search, a food also stands among the hits under its shown name: it is handed
        // over from either list and still stands once.
        QTest::keyClicks(f().findChild<QLineEdit*>("suchfeld"), "a");
        klicken(0, zeileMit(0, n("Milch")));
        werkzeug("export");
        QVERIFY(plan().planfenster()->isVisible());
        klicken(2, zeileMit(2, n("Apfel")));
        werkzeug("export");
        // Milch stands first at this point. Changing its amount to 250 makes the next hand-over
        // visible: Milch has to leave row 0 and return at the end with 100, giving Apfel, Milch
        // and 100, 100.
        QVERIFY(m_programm->tagesplan().mengeSetzen(0, 250));
        klicken(0, zeileMit(0, n("Milch")));
        werkzeug("export");
        QCOMPARE(plannamen(m_programm->tagesplan()), (QStringList{"Apfel", "Milch"}));
        QCOMPARE(planmengen(m_programm->tagesplan()), (QList<float>{100, 100}));
        QCOMPARE(plantabelle()->model()->rowCount(), 2);
    }

    void planButtonTwiceShowsTheSameWindow() {
        starten();
        werkzeug("plan1");
        QWidget* fenster = plan().planfenster();
        QVERIFY(fenster->isVisible());
        // The pointer is used again after closing, so the plan window must be hidden by close()
        // and not deleted.
        fenster->close();
        werkzeug("plan1");
        QVERIFY(fenster->isVisible());
        int planfenster = 0;
        // topLevelWidgets() lists hidden windows too, so a second plan window would be counted
        // even if it were not visible. Each match adds 1.
        for (QWidget* w : QApplication::topLevelWidgets())
            planfenster += w->objectName() == QLatin1String("Planmodul1");
        QCOMPARE(planfenster, 1);
    }
};

// Creates the QApplication that the windows and the simulated mouse and key events need.
QTEST_MAIN(Planweitergabetest)
#include "tst_planweitergabe.moc"
