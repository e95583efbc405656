// Undo and redo as a user meets them: adding, removing and changing the amount of a plan entry,
// and deleting an own food that is in the plan, each undone and redone through the menu entries
// of the main window and the plan window, which name the step; the diary, the plan store and the
// own-food store follow. Amounts typed in a food's named portions. Runs in German and English.
#include "AppController.h"
#include "Datenmodul.h"
#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Hinzufuegefeld.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Planprogramm.h"
#include "Plantabelle.h"
#include "Programm.h"
#include "Testsprache.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using Testsprache::jeSprache;

namespace {

// The name under which the plan and the stores keep this food, the same in both languages. What
// the user types and reads is translated separately in the tests.
const QString apfel = QStringLiteral("Apfel, roh");
const QString quark = QStringLiteral("Omas Quarkspeise");

// Ends the whole run when the name is unknown, so callers may use the result without asking for
// null. The window keeps ownership.
QAction* aktion(QWidget* fenster, const char* name) {
    auto* a = fenster->findChild<QAction*>(QString::fromLatin1(name));
    if (!a)
        qFatal("no action %s", name);
    return a;
}

// Menu texts mark their shortcut letter with "&", which may differ between languages; the
// comparisons look at the words alone.
QString ohneMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Finds a column by its kennung, so the tests do not depend on the order of the columns. An
// unknown one gives -1.
int spalte(const char* kennung) {
    return int(Plantabelle::kennungen().indexOf(QString::fromLatin1(kennung)));
}

} // namespace

class Rueckgaengigtest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Filled by the answerer that init() sets. Tests read from it whether the program asked or
    // refused something.
    QList<Meldung::Inhalt> m_meldungen;
    // Lives for one test run: init() makes it, cleanup() drops it.
    std::unique_ptr<Programm> m_programm;

    Planfenster* planfenster() { return m_programm->planmodul().planfenster(); }
    QTableView* tabelle() { return planfenster()->PlanTabelle; }
    // Reads through the model, so it gives what the table is told to show. A role without a value
    // gives an empty text, which is how a missing tooltip is recognised.
    QString zelle(int zeile, const char* kennung, int rolle = Qt::DisplayRole) {
        return tabelle()->model()->index(zeile, spalte(kennung)).data(rolle).toString();
    }
    // Undo or redo from the plan window's menu, after checking the step it names.
    void planmenue(const char* name, const QString& text) {
        // A failed check returns before the step is taken, so a wrongly named step is not carried
        // out.
        QAction* a = aktion(planfenster(), name);
        QCOMPARE(ohneMnemonic(a->text()), text);
        QVERIFY(a->isEnabled());
        a->trigger();
    }
    void hauptmenue(const char* name, const QString& text) {
        QWidget* fenster = m_programm->browser().fenster();
        QAction* a = aktion(fenster, name);
        // The action must also hang in the edit menu; being found somewhere in the window is not
        // enough.
        QVERIFY(
            fenster->findChild<QMenu*>(QStringLiteral("bearbeitenmenue"))->actions().contains(a));
        QCOMPARE(ohneMnemonic(a->text()), text);
        a->trigger();
    }
    // Goes the user's way through the keyboard, so the name has to be given in the language of the
    // running program.
    void hinzufuegen(const QString& name) {
        QLineEdit* feld = m_programm->planmodul().hinzufuegefeld()->namensfeld();
        feld->setFocus();
        QTest::keyClicks(feld, name);
        QTest::keyClick(feld, Qt::Key_Return);
    }
    // Opens the cell's editor, replaces its content and returns once the editor is gone. Callers
    // can then check the result at once, whether the amount was taken or refused.
    void mengeEingeben(int zeile, const QString& text) {
        const QModelIndex i = tabelle()->model()->index(zeile, spalte("menge"));
        // A cell outside the visible part would have its centre outside the viewport, and the
        // click would miss it.
        tabelle()->scrollTo(i);
        QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, {},
                          tabelle()->visualRect(i).center());
        // The click makes the cell current; F2 then opens the editor there.
        QTest::keyClick(tabelle(), Qt::Key_F2);
        // The view deletes its editor by itself after Return. The guarded pointer turns null at
        // that moment, which the wait at the end relies on; a plain pointer would dangle.
        QPointer<QLineEdit> editor = tabelle()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor);
    }
    // What the diary itself keeps for today, read anew from its file.
    static QList<Tagebucheintrag> imTagebuch() {
        // A second diary object knows nothing of what the running program holds in memory, so a
        // change not yet written would show up as missing.
        Tagebuch gelesen;
        gelesen.oeffnen();
        // Asks for today whatever day the plan shows. The tests that turn to another day use this
        // to watch the first one.
        return gelesen.eintraege(QDate::currentDate());
    }
    static QStringList imPlanspeicher() {
        return Lebensmittelspeicher::laden(Datenordner::plan()).daten.keys();
    }
    static QStringList eigeneImSpeicher() {
        return Lebensmittelspeicher::laden(Lebensmittelbestand::eigeneDatei()).daten.keys();
    }

private slots:
    // Points configuration and home into the temporary directory before a program is made, so that
    // the tests do not touch the user's own files. The home path is set before it is asked for and
    // created.
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("HOME", m_home.filePath(QStringLiteral("home")).toUtf8());
        QVERIFY(QDir().mkpath(QDir::homePath()));
        Testsprache::einstellen();
    }
    // Gives each test function a data directory named after it, set before the program is made, so
    // that it does not start with the foods and entries of another function.
    void init() {
        qputenv("XDG_DATA_HOME",
                (m_home.path() + QLatin1Char('/') + QTest::currentTestFunction()).toUtf8());
        m_meldungen.clear();
        // Answers messages in place of the user, so that no dialog waits for a click, and keeps
        // them for the checks.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 1; // "Ja" where a deletion asks
        });
        m_programm = std::make_unique<Programm>();
        m_programm->planmodul().showWindow();
    }
    void cleanup() { m_programm.reset(); }

    // Takes three steps, adding, changing the amount and removing, and undoes and redoes each
    // before the next. Every time the plan in memory is compared with what has reached the files,
    // as either could lag behind the other.
    void addAmountAndRemoveAreUndoneAndRedone() {
        const QString name = jeSprache("Apfel, roh", "Apple, raw");
        // With nothing done yet the entry is disabled and names no step.
        QVERIFY(!aktion(planfenster(), "rueckgaengigAktion")->isEnabled());
        QCOMPARE(ohneMnemonic(aktion(planfenster(), "rueckgaengigAktion")->text()),
                 jeSprache("Rückgängig", "Undo"));

        hinzufuegen(name);
        QCOMPARE(plannamen(m_programm->tagesplan()), QStringList{apfel});
        planmenue("rueckgaengigAktion",
                  jeSprache("Rückgängig: %1 hinzufügen", "Undo: add %1").arg(name));
        // Undoing has to reach three places: the plan shown, the diary and the plan store.
        QVERIFY(m_programm->tagesplan().eintraege().isEmpty());
        QVERIFY(imTagebuch().isEmpty());
        QVERIFY(imPlanspeicher().isEmpty());
        planmenue("wiederholenAktion",
                  jeSprache("Wiederholen: %1 hinzufügen", "Redo: add %1").arg(name));
        QCOMPARE(plannamen(m_programm->tagesplan()), QStringList{apfel});
        QCOMPARE(imPlanspeicher(), QStringList{apfel});

        // The amount a new entry starts with is not fixed by this test; it is read here so that
        // the undo can be compared with it.
        const float vorher = m_programm->tagesplan().eintraege()[0].menge;
        mengeEingeben(0, QStringLiteral("250"));
        QCOMPARE(planmengen(m_programm->tagesplan()), QList<float>{250});
        // This step goes through the main window, the one before through the plan window. Both
        // must act on the same list of steps.
        hauptmenue(
            "rueckgaengigAktion",
            jeSprache("Rückgängig: Menge von %1 ändern", "Undo: change amount of %1").arg(name));
        QCOMPARE(planmengen(m_programm->tagesplan()), QList<float>{vorher});
        QCOMPARE(zelle(0, "menge"), QString::number(vorher));
        QCOMPARE(imTagebuch().at(0).menge, vorher);
        hauptmenue(
            "wiederholenAktion",
            jeSprache("Wiederholen: Menge von %1 ändern", "Redo: change amount of %1").arg(name));
        QCOMPARE(imTagebuch().at(0).menge, 250.f);

        // Removing works on the selected rows, so the row is selected first.
        tabelle()->selectRow(0);
        aktion(planfenster(), "entfernenAktion")->trigger();
        QVERIFY(m_programm->tagesplan().eintraege().isEmpty());
        planmenue("rueckgaengigAktion",
                  jeSprache("Rückgängig: %1 entfernen", "Undo: remove %1").arg(name));
        QCOMPARE(plannamen(m_programm->tagesplan()), QStringList{apfel});
        // The entry returns with the changed amount of 250, not with the one it was added with.
        QCOMPARE(planmengen(m_programm->tagesplan()), QList<float>{250});
        QCOMPARE(imTagebuch().size(), 1);
        QCOMPARE(imPlanspeicher(), QStringList{apfel});
        planmenue("wiederholenAktion",
                  jeSprache("Wiederholen: %1 entfernen", "Redo: remove %1").arg(name));
        QVERIFY(imTagebuch().isEmpty());
        // Undone back to the start, nothing is left to undo; everything can be done again.
        for (int schritt = 0; schritt < 4; ++schritt)
            aktion(planfenster(), "rueckgaengigAktion")->trigger();
        // The loop triggers once more than there are steps. QAction::trigger() does nothing on a
        // disabled action, so the extra call does no harm; the same holds for the redo loop below.
        QVERIFY(!aktion(planfenster(), "rueckgaengigAktion")->isEnabled());
        QVERIFY(imTagebuch().isEmpty());
        for (int schritt = 0; schritt < 4; ++schritt)
            aktion(planfenster(), "wiederholenAktion")->trigger();
        // The last step done again is the removal, which leaves the plan empty.
        QVERIFY(m_programm->tagesplan().eintraege().isEmpty());
        QVERIFY(!aktion(planfenster(), "wiederholenAktion")->isEnabled());
    }

    // Another day shown is no step; a step undone while another day shows changes its own day.
    void aStepBelongsToItsDay() {
        Tagesplan& plan = m_programm->tagesplan();
        const QDate heute = plan.tag();
        const QDate morgen = heute.addDays(1);
        QVERIFY(plan.hinzufuegen(apfel, 120));
        QVERIFY(plan.tagZeigen(morgen));
        QVERIFY(plan.hinzufuegen(QStringLiteral("Vollkornbrot"), 80));
        // The last step is the "Vollkornbrot" of the next day, the day now shown. Today's entry
        // must stay, as the check of the diary shows.
        aktion(planfenster(), "rueckgaengigAktion")->trigger();
        QVERIFY(plan.eintraege().isEmpty());
        QCOMPARE(imTagebuch().size(), 1);
        // Turning to the next day was not recorded, so this second undo already reaches today's
        // entry.
        aktion(planfenster(), "rueckgaengigAktion")->trigger();
        QVERIFY(imTagebuch().isEmpty());
        // Undoing changes the other day in the background; the plan does not turn back to it.
        QCOMPARE(plan.tag(), morgen);
        aktion(planfenster(), "wiederholenAktion")->trigger();
        QCOMPARE(imTagebuch().size(), 1);
        QCOMPARE(imTagebuch().at(0).menge, 120.f);
    }

    // Entries moved to another day: the day shown alone cannot undo that, so nothing before it
    // is offered any more, and both days keep what the move made.
    void aMoveToAnotherDayEndsTheSteps() {
        Tagesplan& plan = m_programm->tagesplan();
        const QDate morgen = plan.tag().addDays(1);
        QVERIFY(plan.hinzufuegen(apfel, 120));
        QVERIFY(aktion(planfenster(), "rueckgaengigAktion")->isEnabled());
        // The call reports an error text or nothing, and nothing means that the entry in row 0 was
        // moved.
        QCOMPARE(plan.auswahlVerschieben({0}, morgen, Mahlzeit::Fruehstueck), std::nullopt);
        QVERIFY(!aktion(planfenster(), "rueckgaengigAktion")->isEnabled());
        QVERIFY(imTagebuch().isEmpty());
        // Asked of the program's own diary, since imTagebuch() reads today only.
        QCOMPARE(m_programm->tagebuch().eintraege(morgen).size(), 1);
        // What follows is recorded again.
        QVERIFY(plan.hinzufuegen(apfel, 60));
        // Takes back the new entry of 60 alone; the moved one on the next day stays, as the last
        // check shows.
        aktion(planfenster(), "rueckgaengigAktion")->trigger();
        QVERIFY(imTagebuch().isEmpty());
        QCOMPARE(m_programm->tagebuch().eintraege(morgen).size(), 1);
    }

    // Deleting an own food also takes its plan entry and its recipe with it. All of this must be
    // one step that can be taken back, done again and followed by older steps.
    void deletedOwnFoodComesBackWithItsPlanEntry() {
        Datenmodul eigenes;
        eigenes.setName(quark);
        eigenes.setkal(70);
        // Saving the food is a step of its own, the first of the three that are undone at the end.
        QCOMPARE(m_programm->lebensmittel().eigenesSichern(eigenes), std::nullopt);
        // A recipe's own food: the recipe goes with it, and comes back with it.
        const Tagebuch::Rezept rezept{quark, 2, 300.f, {{apfel, 150}}};
        QCOMPARE(m_programm->tagebuch().rezeptSetzen(rezept), std::nullopt);
        QVERIFY(m_programm->tagesplan().hinzufuegen(quark, 200));
        QCOMPARE(plannamen(m_programm->tagesplan()), QStringList{quark});

        // Here the deletion goes through real mouse clicks, which need the window to be visible
        // first.
        Hauptfenster* fenster = m_programm->browser().fenster();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        // The own foods are the table's second column.
        QTableView* lebensmittel = fenster->Tabelle;
        // The row of the food is its position in the list of own foods; columns count from 0.
        const QModelIndex eigenesZelle = lebensmittel->model()->index(
            int(m_programm->lebensmittel().eigeneliste().indexOf(quark)), 1);
        lebensmittel->scrollTo(eigenesZelle);
        QTest::mouseClick(lebensmittel->viewport(), Qt::LeftButton, {},
                          lebensmittel->visualRect(eigenesZelle).center());
        // Makes sure that the click chose the right food before anything is deleted.
        QCOMPARE(fenster->feldA->text(), quark);
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("sichernBoxknopf")),
                          Qt::LeftButton);
        // The question that follows is answered by the answerer from init(), with 1 for yes.
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("loeschenknopf")),
                          Qt::LeftButton);
        QVERIFY(!m_programm->lebensmittel().istEigenes(quark));
        QVERIFY(m_programm->tagesplan().eintraege().isEmpty());
        QVERIFY(!eigeneImSpeicher().contains(quark));
        QVERIFY(!m_programm->tagebuch().rezept(quark));

        // One step for the user's one action: the food and its entry come back together.
        hauptmenue("rueckgaengigAktion", jeSprache("Rückgängig: Eigenes Lebensmittel %1 löschen",
                                                   "Undo: delete own food %1")
                                             .arg(quark));
        QVERIFY(m_programm->lebensmittel().istEigenes(quark));
        // The content has to come back, not just the name.
        QCOMPARE(m_programm->lebensmittel().eigenes(quark)->kal(), 70.f);
        QVERIFY(eigeneImSpeicher().contains(quark));
        QCOMPARE(plannamen(m_programm->tagesplan()), QStringList{quark});
        QCOMPARE(planmengen(m_programm->tagesplan()), QList<float>{200});
        QCOMPARE(imTagebuch().size(), 1);
        QCOMPARE(zelle(0, "name"), quark);
        // The recipe is compared as a whole, with its portions, weight and ingredients.
        QCOMPARE(m_programm->tagebuch().rezept(quark), rezept);

        // Done again from the plan window, though it was undone from the main window.
        planmenue("wiederholenAktion", jeSprache("Wiederholen: Eigenes Lebensmittel %1 löschen",
                                                 "Redo: delete own food %1")
                                           .arg(quark));
        QVERIFY(!m_programm->lebensmittel().istEigenes(quark));
        QVERIFY(!eigeneImSpeicher().contains(quark));
        QVERIFY(m_programm->tagesplan().eintraege().isEmpty());
        QVERIFY(imTagebuch().isEmpty());
        QVERIFY(!m_programm->tagebuch().rezept(quark));

        // Further back: the deletion, the entry, the food saved.
        for (int schritt = 0; schritt < 3; ++schritt)
            aktion(fenster, "rueckgaengigAktion")->trigger();
        // Three undos are enough, so storing the recipe was no step of its own. With its saving
        // undone, the food is gone for good reason: this is the state before the first step.
        QVERIFY(!m_programm->lebensmittel().istEigenes(quark));
        QVERIFY(!eigeneImSpeicher().contains(quark));
        QVERIFY(m_programm->tagesplan().eintraege().isEmpty());
        QVERIFY(m_meldungen.size() == 1); // only the question before deleting
    }

    void amountInPortions_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<float>("gramm");
        QTest::addColumn<QString>("tooltip");
        // One portion weighs 45 g, so two make 90 g. The plural is accepted when typing, while the
        // tooltip uses the portion's name as stored.
        QTest::newRow("portions") << jeSprache("2 Scheiben", "2 slices") << 90.f
                                  << jeSprache("2 Scheibe (90 g)", "2 slice (90 g)");
        // Half of 45 g is 22.5 g. The number is typed and shown with the decimal sign of the
        // language, and the name is found in lower case too.
        QTest::newRow("a part of one") << jeSprache("0,5 scheibe", "0.5 slice") << 22.5f
                                       << jeSprache("0,5 Scheibe (22,5 g)", "0.5 slice (22.5 g)");
        // An amount in grams keeps no portion, hence the empty tooltip; the test uses that to tell
        // both kinds of rows apart.
        QTest::newRow("grams") << jeSprache("250 g", "250 g") << 250.f << QString();
        QTest::newRow("a number alone") << QStringLiteral("250") << 250.f << QString();
    }
    void amountInPortions() {
        QFETCH(QString, eingabe);
        QFETCH(float, gramm);
        QFETCH(QString, tooltip);
        const QString brot = QStringLiteral("Vollkornbrot");
        QCOMPARE(m_programm->tagebuch().portionSetzen(brot, {jeSprache("Scheibe", "slice"), 45}),
                 std::nullopt);
        QVERIFY(m_programm->tagesplan().hinzufuegen(brot, 100));

        mengeEingeben(0, eingabe);
        // Shows the program's explanation if the amount was refused. value(0) gives an empty
        // message when there is none, where [0] would not be allowed.
        QVERIFY2(m_meldungen.isEmpty(), qPrintable(m_meldungen.value(0).informativ));
        QCOMPARE(planmengen(m_programm->tagesplan()), QList<float>{gramm});
        // The cell shows grams in the format of the language, for portions too: 22.5 appears as
        // "22,5" in German.
        QCOMPARE(zelle(0, "menge"), QLocale().toString(double(gramm)));
        QCOMPARE(zelle(0, "menge", Qt::ToolTipRole), tooltip);
        QCOMPARE(imTagebuch().at(0).portion.has_value(), !tooltip.isEmpty());
        // Rows in grams end here. For the others the first two words of the tooltip, such as "2
        // Scheibe", are what the editor must start with.
        if (tooltip.isEmpty())
            return;
        // Edited again, the cell starts from the portions.
        QCOMPARE(zelle(0, "menge", Qt::EditRole), tooltip.section(QLatin1Char(' '), 0, 1));
        // Amount and portion form one step: undoing brings back 100 without a tooltip, and redoing
        // brings back both.
        aktion(planfenster(), "rueckgaengigAktion")->trigger();
        QCOMPARE(planmengen(m_programm->tagesplan()), QList<float>{100});
        QCOMPARE(zelle(0, "menge", Qt::ToolTipRole), QString());
        aktion(planfenster(), "wiederholenAktion")->trigger();
        QCOMPARE(zelle(0, "menge", Qt::ToolTipRole), tooltip);
    }

    void aPortionTheFoodHasNotIsRefused() {
        const QString brot = QStringLiteral("Vollkornbrot");
        QVERIFY(m_programm->tagesplan().hinzufuegen(brot, 100));
        mengeEingeben(0, jeSprache("2 Tassen", "2 cups"));
        // Waits for the message, as it may come only after the editor has closed.
        QTRY_COMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen[0].text,
                 jeSprache("Die Menge wurde nicht geändert.", "The amount was not changed."));
        // A refused text leaves the old amount standing, instead of taking the 2 as grams.
        QCOMPARE(planmengen(m_programm->tagesplan()), QList<float>{100});
    }
};

// Unlike the search tests this one opens windows and sends clicks, so it needs a full widget
// application.
QTEST_MAIN(Rueckgaengigtest)
#include "tst_rueckgaengig.moc"
