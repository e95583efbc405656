// The menus as a user meets them: their names, mnemonics and shortcuts, choosing the food
// database, the help and the About box, and Qt's own texts in the user's language. Runs in German
// and in English (Testsprache.h).
#include "AnthroController.h"
#include "AppController.h"
#include "Datenordner.h"
#include "Handbuchfenster.h"
#include "Hauptfenster.h"
#include "Hilfefenster.h"
#include "Koerperwerte.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Planprogramm.h"
#include "Programm.h"
#include "Programmmenue.h"
#include "Rechnermenue.h"
#include "Rezeptbefehle.h"
#include "Tastatur.h"
#include "Testsprache.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

using Testsprache::jeSprache;

namespace {

// The letter after the '&' of a menu text, or none.
QChar mnemonic(const QString& text) {
    // Only the first '&' counts, and the letter is lower-cased so that sets of mnemonics compare
    // without regard to case: "&Datei" gives i = 0 and 'd', "Speichern &unter" gives 'u'. A text
    // with no '&', or with one at its very end, gives a null QChar.
    const qsizetype i = text.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < text.size() ? text[i + 1].toLower() : QChar();
}

// Takes its text by value, so removing each '&' leaves the caller's string alone.
QString ohneMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace

// Most tests here build a Programm, trigger its actions by name and then look at windows, files
// and recorded messages. A second Programm in the same test stands for the next start, because
// both use that test's data folder; the first is destroyed before the next one is made.
class Programmmenuetest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // The messages since init() ran for the current test, oldest first. They add up over several
    // Programm objects in one test, so expected counts include those of earlier blocks.
    QList<Meldung::Inhalt> m_meldungen;

    // Looks the action up by object name among the main window's descendants. An unknown name ends
    // the whole test run, so callers use the result without a null check.
    static QAction* aktion(AppController& c, const char* name) {
        auto* a = c.fenster()->findChild<QAction*>(QString::fromLatin1(name));
        if (!a)
            qFatal("no action %s", name);
        return a;
    }
    // The object name of the page in front, such as "zwei" or "drei", which is the same in both
    // languages.
    static QString seite(AppController& c) {
        return c.fenster()->DatenAnsicht->currentWidget()->objectName();
    }
    // Key presses and focus checks need the active window, so this waits for activation and not
    // just for the window to appear.
    static void zeigen(AppController& c) {
        c.fenster()->show();
        c.fenster()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.fenster()));
    }

private slots:
    // Runs once, before the first test. The settings and home folders set here are shared by all
    // tests; only the data folder changes from test to test.
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("HOME", m_home.filePath(QStringLiteral("home")).toUtf8());
        // The import dialog is expected to open in this folder, so it has to exist first.
        QVERIFY(QDir().mkpath(QDir::homePath()));
        Testsprache::einstellen();
    }
    void init() {
        // Runs before each test. The folder is named after the test function, so a database
        // imported or a plan filled in one test isn't found by the next.
        qputenv("XDG_DATA_HOME",
                (m_home.path() + QLatin1Char('/') + QTest::currentTestFunction()).toUtf8());
        m_meldungen.clear();
        // Answers each message in place of a user and keeps its content for the checks.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 1; // "later" where a restart is offered
        });
    }

    void menusAsOnALinuxDesktop() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        // The calculators' entry must be owned by the window menu itself, not merely exist
        // somewhere in the main window.
        QCOMPARE(aktion(c, "koerperrechner")->parent(),
                 c.fenster()->findChild<QMenu*>(QStringLiteral("fenstermenue")));
        QStringList titel;
        const QList<QAction*> menues = c.fenster()->menuBar()->actions();
        // A set drops duplicates: if two of five menus shared a letter it would hold four, and the
        // size comparison below would fail.
        QSet<QChar> buchstaben;
        for (const QAction* m : menues) {
            titel << ohneMnemonic(m->text());
            QVERIFY2(!mnemonic(m->text()).isNull(), qPrintable(m->text()));
            buchstaben << mnemonic(m->text());
            // Every item has a mnemonic of its own within its menu.
            QSet<QChar> eintraege;
            for (const QAction* a : m->menu()->actions()) {
                // Separators have no mnemonic to check, so they are passed over.
                if (a->isSeparator())
                    continue;
                const QChar b = mnemonic(a->text());
                // The letter is looked up before it is added; the other way round, each item would
                // collide with itself.
                QVERIFY2(!b.isNull() && !eintraege.contains(b), qPrintable(a->text()));
                eintraege << b;
            }
        }
        QCOMPARE(buchstaben.size(), menues.size());
        QCOMPARE(titel,
                 jeSprache("Datei Bearbeiten Ansicht Fenster Hilfe", "File Edit View Window Help")
                     .split(QLatin1Char(' ')));

        // The save box's buttons take no menu's letter.
        zeigen(c);
        // Opens the save box first, so that its buttons are there when the letters are compared.
        c.fenster()->sichernBoxknopf->click();
        QVERIFY2(Tastatur::doppelteKuerzel(c.fenster()).isEmpty(),
                 qPrintable(Tastatur::doppelteKuerzel(c.fenster()).join(" | ")));
    }

    // With no row selected the recipe takes all foods of the plan; with a selection it takes just
    // the selected ones.
    void recipesFromThePlanWindowsSelection() {
        Programm programm_c;
        auto* bearbeiten =
            programm_c.browser().fenster()->findChild<QMenu*>(QStringLiteral("bearbeitenmenue"));
        Rezeptbefehle& befehle = programm_c.rezeptbefehle();
        QAction* alsRezept = befehle.alsRezeptSpeichernAktion();
        QVERIFY(bearbeiten->actions().contains(alsRezept));
        QVERIFY(bearbeiten->actions().contains(befehle.rezeptOeffnenAktion()));
        QVERIFY(bearbeiten->actions().contains(befehle.portionFestlegenAktion()));

        // Which foods these are doesn't matter, so the first two of the loaded database serve; the
        // plan then has exactly two rows.
        const QStringList& schluessel = programm_c.lebensmittel().datenbankliste().schluessel;
        programm_c.tagesplan().hinzufuegen(schluessel[0], 60);
        programm_c.tagesplan().hinzufuegen(schluessel[1], 200);
        programm_c.planmodul().showWindow();
        auto* tabelle = programm_c.planmodul().planfenster()->PlanTabelle;
        // Finds the open recipe dialog, counts its ingredient rows and closes it. A result of -1
        // means that none was open, so a command that did nothing fails the comparison. The
        // visibility test passes over a dialog closed in an earlier round that may still exist.
        const auto zutaten = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("rezeptdialog") && w->isVisible()) {
                    // Read before close(), after which the dialog's table may be gone.
                    const int zeilen =
                        w->findChild<QTableWidget*>(QStringLiteral("rezeptzutaten"))->rowCount();
                    w->close();
                    return zeilen;
                }
            return -1;
        };
        // Starts from an empty selection, whatever opening the window may have selected: both
        // foods are expected.
        tabelle->clearSelection();
        alsRezept->trigger();
        QCOMPARE(zutaten(), 2);
        // Row 1 is the second food, so one ingredient is expected.
        tabelle->selectRow(1);
        alsRezept->trigger();
        QCOMPARE(zutaten(), 1);
    }

    void everyCommandHasItsShortcut() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        // Object names of the actions with the shortcut expected for each. An empty QKeySequence
        // is a check too: that entry must have no shortcut.
        const QList<std::pair<const char*, QKeySequence>> eintraege = {
            {"neuesLebensmittel", QKeySequence::New},
            {"lebensmittelLoeschen", QKeySequence::Delete},
            {"anzeigeDrucken", QKeySequence::Print},
            {"datenbankImportieren", QKeySequence()},
            {"fensterSchliessen", QKeySequence(Qt::CTRL | Qt::Key_W)},
            {"beenden", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"suchen", QKeySequence::Find},
            {"lebensmittelInDenPlan", QKeySequence(Qt::CTRL | Qt::Key_Return)},
            {"naechsteSeite", QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
            {"toolbarAnpassen", QKeySequence()},
            {"planOeffnen", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
            {"handbuch", QKeySequence::HelpContents},
            {"hilfe", QKeySequence()},
            {"kennzeichenlegende", QKeySequence()},
            {"ueberTafelrat", QKeySequence()}};
        for (const auto& [name, kurz] : eintraege) {
            const QAction* a = aktion(c, name);
            // Each command listed must be usable right after the start, before the user has done
            // anything.
            QVERIFY2(a->isEnabled(), name);
            QCOMPARE(a->shortcut(), kurz);
        }
        // The standard help key depends on the platform, so F1 is asked for by itself as well.
        QCOMPARE(aktion(c, "handbuch")->shortcut(), QKeySequence(Qt::Key_F1));
        // Quitting and the handbook work from every window.
        QCOMPARE(aktion(c, "beenden")->shortcutContext(), Qt::ApplicationShortcut);
        QCOMPARE(aktion(c, "handbuch")->shortcutContext(), Qt::ApplicationShortcut);

        // Adds the food on display and opens the plan window. The plan of this test's data folder
        // starts empty, so it must then hold exactly that one food.
        aktion(c, "lebensmittelInDenPlan")->trigger();
        const auto* plan = (&programm_c.planmodul());
        QCOMPARE(plannamen(programm_c.tagesplan()), QStringList{c.angezeigterSchluessel()});
        QVERIFY(plan->planfenster()->isVisible());
        // The plan's four mark columns explain their marks.
        const QAbstractItemModel* t = plan->planfenster()->PlanTabelle->model();
        // The mark columns are the last four: with ten columns they would be 6 to 9.
        for (int spalte = t->columnCount() - 4; spalte < t->columnCount(); ++spalte) {
            const QString tipp = t->headerData(spalte, Qt::Horizontal, Qt::ToolTipRole).toString();
            // Both signs must begin a line of the tooltip, which is why the line break is part of
            // the text looked for.
            QVERIFY2(tipp.contains(QStringLiteral("\n+")) && tipp.contains(QStringLiteral("\n-")),
                     qPrintable(tipp));
        }
    }

    void keysReachTheSearchAndThePages() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        zeigen(c);
        Hauptfenster& f = *c.fenster();
        // Focus is put elsewhere first, so that Ctrl+F has to move it.
        f.Tabelle->setFocus();
        QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), f.suchfeld);
        // The search field keeps Ctrl+Shift+Right for itself, but not the next page's key.
        QTest::keyClicks(f.suchfeld, "Apfel");
        // Sent to the search field itself: the page must turn and the typed text must stay as it
        // was.
        QTest::keyClick(f.suchfeld, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(seite(c), QStringLiteral("zwei"));
        QCOMPARE(f.suchfeld->text(), QStringLiteral("Apfel"));
        f.Tabelle->setFocus();
        QTest::keyClick(f.Tabelle, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(seite(c), QStringLiteral("drei"));
        f.lebensmittelmenge[2]->setFocus();
        // A number field may take Page Down as a step of its own value. The amount is noted here
        // and compared after the page has turned, to show that the key did only the one thing.
        const int menge = f.lebensmittelmenge[2]->value();
        QTest::keyClick(f.lebensmittelmenge[2], Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(seite(c), QStringLiteral("vier"));
        QCOMPARE(f.lebensmittelmenge[2]->value(), menge);

        // Ctrl+W closes the window it is pressed in; Ctrl+Q quits from any window.
        c.Planmoduloeffnen();
        QWidget* plan = (&programm_c.planmodul())->planfenster();
        plan->activateWindow();
        // A window's shortcuts work only while it is active, so the key press waits for that.
        QVERIFY(QTest::qWaitForWindowActive(plan));
        QTest::keyClick(plan, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!plan->isVisible());
        // The main window staying open shows that Ctrl+W closed one window and did not quit.
        QVERIFY(f.isVisible());
        // Ctrl+W has closed the plan, so it is opened again to press Ctrl+Q there; the main window
        // going away shows that the key reached the whole program.
        c.Planmoduloeffnen();
        plan->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        QTest::keyClick(plan, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!f.isVisible());
    }

    // "Datei → Datenbank" checks the database the next start loads; an import is chosen by
    // importing, and a built-in database chosen afterwards takes its place.
    void importThenBackToBuiltIn() {
        // A temporary Programm, gone at the end of the statement, gives the number of built-in
        // foods. Measuring it keeps the test valid when the table grows.
        const int eingebaut = Programm().lebensmittel().datenbankliste().schluessel.size();
        {
            Programm programm_c;
            AppController& c = programm_c.browser();
            Programmmenue& menue = programm_c.menue();
            // Nothing to go back to while no database is imported.
            QVERIFY(aktion(c, "datenbankTafeltabelle")->isChecked());
            QVERIFY(!aktion(c, "datenbankImportiert")->isEnabled());
            // Given the path directly, so no file dialog opens.
            menue.importieren(QStringLiteral(TAFELRAT_IMPORT_FIXTURE));
            QCOMPARE(m_meldungen.size(), 1);
            QVERIFY(QFile::exists(Datenordner::importierteDatenbank()));
            QCOMPARE(programm_c.lebensmittel().datenbankliste().schluessel.size(),
                     eingebaut); // takes effect at the next start
            QVERIFY(aktion(c, "datenbankImportiert")->isEnabled());
            QVERIFY(aktion(c, "datenbankImportiert")->isChecked());
        }
        // Another start in the same data folder, which now loads the imported file.
        const int importiert = Programm().lebensmittel().datenbankliste().schluessel.size();
        QVERIFY(importiert > 0);
        // The two databases must differ in size, as the other checks tell them apart by their
        // number of foods alone.
        QVERIFY(importiert != eingebaut);
        {
            Programm programm_c;
            AppController& c = programm_c.browser();
            QVERIFY(aktion(c, "datenbankImportiert")->isChecked());
            // Going back deletes the imported file, and with it the entry for the imported
            // database is disabled again.
            aktion(c, "datenbankTafeltabelle")->trigger();
            QVERIFY(!QFile::exists(Datenordner::importierteDatenbank()));
            QVERIFY(!aktion(c, "datenbankImportiert")->isEnabled());
            QVERIFY(aktion(c, "datenbankTafeltabelle")->isChecked());
            // One message from the import in the first block and one from this choice.
            QCOMPARE(m_meldungen.size(), 2); // the restart offered
        }
        QCOMPARE(Programm().lebensmittel().datenbankliste().schluessel.size(), eingebaut);
    }

    // The Swiss database chosen in the menu: the next start shows its 999 foods, in English
    // under their English names from the file; choosing the own table again brings it back.
    void swissDatabaseChosen() {
        const int eingebaut = Programm().lebensmittel().datenbankliste().schluessel.size();
        {
            Programm programm_c;
            AppController& c = programm_c.browser();
            // The choice is marked in the menu and announced at once, while the running program
            // keeps its foods until the next start.
            aktion(c, "datenbankSchweiz")->trigger();
            QCOMPARE(m_meldungen.size(), 1);
            QVERIFY(m_meldungen[0].text.contains(QStringLiteral("V5.3")));
            QCOMPARE(programm_c.lebensmittel().datenbankliste().schluessel.size(), eingebaut);
            QVERIFY(aktion(c, "datenbankSchweiz")->isChecked());
            // Chosen again, nothing changes and nothing is asked.
            aktion(c, "datenbankSchweiz")->trigger();
            // Still the one message from the first choice.
            QCOMPARE(m_meldungen.size(), 1);
        }
        {
            Programm programm_c;
            AppController& c = programm_c.browser();
            QVERIFY(aktion(c, "datenbankSchweiz")->isChecked());
            const QAbstractItemModel* tabelle = c.fenster()->Tabelle->model();
            QCOMPARE(tabelle->rowCount(), 999);
            QStringList namen;
            // Column 0 holds the name as shown, so this checks the translated names and not the
            // keys.
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile)
                namen << tabelle->index(zeile, 0).data().toString();
            QVERIFY(namen.contains(jeSprache("Apfel, roh", "Apple, fresh")));
            aktion(c, "ueberTafelrat")->trigger();
            // The About box adds its message to the list, so the last one is the one to read.
            QVERIFY(m_meldungen.constLast().informativ.contains(
                QStringLiteral("Bundesamt für Lebensmittelsicherheit und Veterinärwesen BLV")));
            // Chosen inside the block, so that this Programm is gone before the start below counts
            // the foods again.
            aktion(c, "datenbankTafeltabelle")->trigger();
        }
        QCOMPARE(Programm().lebensmittel().datenbankliste().schluessel.size(), eingebaut);
    }

    void importDialogOpensAtHomeThenWhereTheLastFileWas() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        const QString ordner = m_home.filePath(QStringLiteral("home/Downloads"));
        QVERIFY(QDir().mkpath(ordner));
        const QString datei = ordner + QStringLiteral("/schweiz.csv");
        // A copy in a folder of the test's own, different from the home folder, so that a
        // remembered folder can be told from the default.
        QVERIFY(QFile::copy(QStringLiteral(TAFELRAT_IMPORT_FIXTURE), datei));
        // Opens the dialog, notes its folder and picks a file or cancels.
        const auto dialog = [&](const QString& waehlen) {
            QString gesehen;
            // Queued before the action is triggered, because trigger() returns only once the modal
            // dialog has closed. The timer fires in the dialog's own event loop, where the dialog
            // is the active modal widget.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!d)
                    return;
                gesehen = d->directory().absolutePath();
                // An empty path stands for cancelling.
                if (waehlen.isEmpty()) {
                    d->reject();
                } else {
                    d->selectFile(waehlen);
                    // QFileDialog::accept() is protected, so it is called by name through the
                    // meta-object system.
                    QMetaObject::invokeMethod(d, "accept");
                }
            });
            aktion(c, "datenbankImportieren")->trigger();
            // By now the dialog has closed and the folder is noted; it is empty if no file dialog
            // came up, which fails the comparisons.
            return gesehen;
        };
        // The order of these calls matters: cancelling remembers nothing, so the second dialog
        // still opens at home. There a file is picked, and the third opens in that file's folder.
        QCOMPARE(dialog({}), QDir::homePath());
        QCOMPARE(dialog(datei), QDir::homePath());
        QCOMPARE(m_meldungen.size(), 1); // the import's outcome
        QCOMPARE(dialog({}), ordner);
        QCOMPARE(Programmmenue::importordner(), ordner);
    }

    void brokenFileLeavesDatabaseAndSaysWhere() {
        const QString kaputt = m_home.filePath(QStringLiteral("kaputt.csv"));
        QFile f(kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ID,name D\n1,Apfel\n");
        // Closing writes the buffered text to disk before the import reads it.
        f.close();
        Programm programm_c;
        Programmmenue& menue = programm_c.menue();
        menue.importieren(kaputt);
        QCOMPARE(m_meldungen.size(), 1);
        QVERIFY(m_meldungen[0].text.contains(
            jeSprache("bleibt erhalten", "database used so far is kept")));
        // The main text says that the old database stays; the details must not be empty.
        QVERIFY(!m_meldungen[0].informativ.isEmpty());
        // Nothing of the failed import may be left where the next start would look for it.
        QVERIFY(!QFile::exists(Datenordner::importierteDatenbank()));
    }

    void aboutNamesVersionDataSourceAndTheMarksLimits() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        Programmmenue& menue = programm_c.menue();
        // The version belongs to the whole process and must be set before the About box is opened.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        aktion(c, "ueberTafelrat")->trigger();
        menue.importieren(QStringLiteral(TAFELRAT_IMPORT_FIXTURE));
        aktion(c, "ueberTafelrat")->trigger();
        // About, import, About: the two About boxes are messages 0 and 2, and the import's outcome
        // is message 1.
        QCOMPARE(m_meldungen.size(), 3);
        const Meldung::Inhalt eingebaut = m_meldungen[0];
        const Meldung::Inhalt importiert = m_meldungen[2];
        for (const Meldung::Inhalt& m : {eingebaut, importiert}) {
            QCOMPARE(m.text, QStringLiteral("Tafelrat 1.2.3"));
            QVERIFY(m.informativ.contains(
                jeSprache("keine medizinische Beratung", "not medical advice")));
        }
        QVERIFY(eingebaut.informativ.contains(jeSprache("eigene Tafelrat-Tabelle", "own table")));
        QVERIFY(eingebaut.informativ.contains(jeSprache("Datei → Datenbank", "File → Database")));
        // The Swiss data comes with the program and is named either way.
        for (const Meldung::Inhalt& m : {eingebaut, importiert})
            QVERIFY(m.informativ.contains(QStringLiteral("naehrwertdaten.ch")));
        QVERIFY(importiert.informativ.contains(QStringLiteral("V5.3")));
    }

    // F1 opens the handbook in the user's language, with every picture it shows.
    void handbookInTheUsersLanguage() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        zeigen(c);
        QTest::keyClick(c.fenster(), Qt::Key_F1);
        auto* handbuch = c.fenster()->findChild<Handbuchfenster*>();
        // The null check comes first, so a missing window is a failed test and not a crash.
        QVERIFY(handbuch && handbuch->isVisible());
        QCOMPARE(handbuch->windowTitle(), jeSprache("Tafelrat-Handbuch", "Tafelrat Handbook"));
        const QTextDocument* text = handbuch->text()->document();
        // The German headings only in German.
        for (const char* deutsch :
             {"Erste Schritte", "Die Auswertung und ihre Farben", "Die Kennzeichen",
              "Die Körperrechner", "Drucken", "Eigene Tafelrat-Tabelle"})
            QVERIFY2(!Testsprache::englisch() == text->toPlainText().contains(deutsch), deutsch);
        // In English the loop above would also be content with an empty page, since it only asks
        // that German headings be absent. This heading has to be there in either language.
        QVERIFY(text->toPlainText().contains(jeSprache("Erste Schritte", "First steps")));
        // Pictures are fragments with an image format inside the text blocks, so blocks and
        // fragments are both walked through.
        int bilder = 0;
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
            for (auto teil = block.begin(); !teil.atEnd(); ++teil) {
                const QTextCharFormat format = teil.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QString name = format.toImageFormat().name();
                // The document may hand out a picture as QImage or as QPixmap; one of the two must
                // be non-null, and a picture that can't be loaded gives neither.
                const QVariant bild = text->resource(QTextDocument::ImageResource, QUrl(name));
                QVERIFY2(!qvariant_cast<QImage>(bild).isNull() ||
                             !qvariant_cast<QPixmap>(bild).isNull(),
                         qPrintable(name));
                ++bilder;
            }
        // Without a minimum, a handbook that had lost its pictures would pass, as the loop would
        // find nothing to check.
        QVERIFY(bilder >= 6);
        QTest::keyClick(handbuch, Qt::Key_Escape);
        QVERIFY(!handbuch->isVisible());
    }

    void helpAndTheMarksLegend() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        zeigen(c);
        aktion(c, "hilfe")->trigger();
        auto* hilfe = c.fenster()->findChild<Hilfefenster*>();
        QVERIFY(hilfe && hilfe->isVisible());
        QCOMPARE(hilfe->windowTitle(), jeSprache("Tafelrat-Hilfe", "Tafelrat Help"));
        const QString text = hilfe->text()->toPlainText();
        // The shortcut is looked for in the platform's own notation.
        QVERIFY(text.contains(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)));
        QTest::keyClick(hilfe, Qt::Key_Escape);
        QVERIFY(!hilfe->isVisible());

        // The legend comes up in the same help window, so Escape must only have hidden it; the
        // pointer from above is used again.
        aktion(c, "kennzeichenlegende")->trigger();
        QVERIFY(hilfe->isVisible());
        // Read anew, because the window now shows another text.
        const QString legende = hilfe->text()->toPlainText();
        for (const QString& bedeutung :
             {jeSprache("geeignet", "suitable"),
              jeSprache("neutral: in Maßen geeignet", "neutral: fine in moderate amounts"),
              jeSprache("ungeeignet: besser meiden oder selten essen",
                        "unsuitable: better avoided or kept rare")})
            QVERIFY2(legende.contains(bedeutung), qPrintable(bedeutung));
        QVERIFY(hilfe->text()->toPlainText().contains(
            jeSprache("keine medizinische Beratung", "not medical advice")));
    }

    // Qt's own texts (buttons of its dialogs, context menus of text fields) in the user's
    // language, from Qt's translations installed beside the program.
    void qtsOwnTextsInTheUsersLanguage() {
        const QString qtbase =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
        // Qt's source texts are English, so only the German run depends on the translation file.
        if (!Testsprache::englisch() && !QFile::exists(qtbase))
            QSKIP("Qt's German translation is not installed (Debian: qt6-translations-l10n)");
        // Never shown: the standard buttons get their texts when they are created.
        QMessageBox frage(QMessageBox::Question, QString(), QString(),
                          QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(ohneMnemonic(frage.button(QMessageBox::Yes)->text()), jeSprache("Ja", "Yes"));
        QCOMPARE(ohneMnemonic(frage.button(QMessageBox::No)->text()), jeSprache("Nein", "No"));
        QLineEdit feld;
        // Qt hands the menu to the caller, who has to delete it. Declared after the field, it is
        // destroyed before it.
        std::unique_ptr<QMenu> kontext(feld.createStandardContextMenu());
        // The first entry is Undo, whose text may carry its shortcut after a tab: "&Undo\tCtrl+Z"
        // loses the '&' and then everything from the tab on.
        QCOMPARE(ohneMnemonic(kontext->actions().value(0)->text()).section(QLatin1Char('\t'), 0, 0),
                 jeSprache("Rückgängig", "Undo"));
    }
    // The personal values: asked for after the main window shows at the first start only, and
    // from "Bearbeiten" whenever wanted; a program made without showing it asks nothing.
    void persoenlicheAngaben() {
        // The settings are shared by all tests, so they are emptied to get a first start. They lie
        // in the temporary folder, not in the user's own.
        QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")).clear();
        // Gives null as long as the window has no such dialog.
        const auto dialog = [](AppController& c) {
            return c.fenster()->findChild<QDialog*>(QStringLiteral("persoenlicheangaben"));
        };
        {
            Programm p;
            QVERIFY(!dialog(p.browser()));
            // Returns with the dialog still open, so it can be examined without a timer here.
            p.zeigen();
            QDialog* erster = dialog(p.browser());
            QVERIFY(erster && erster->isVisible());
            // Dismissing the dialog counts as having been asked: the next start must not ask
            // again.
            erster->reject();
        }
        Programm p;
        p.zeigen();
        // Either no dialog was made or it isn't shown; both count as not asking.
        QVERIFY(!dialog(p.browser()) || !dialog(p.browser())->isVisible());
        QString gesehen;
        // From the menu the dialog is modal and trigger() waits for it, so the timer queued
        // beforehand notes its name and closes it. If none opens, the name stays empty and the
        // comparison fails.
        QTimer::singleShot(0, [&] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                gesehen = d->objectName();
                qobject_cast<QDialog*>(d)->reject();
            }
        });
        aktion(p.browser(), "persoenlicheAngaben")->trigger();
        QCOMPARE(gesehen, QStringLiteral("persoenlicheangaben"));
    }
};

// Makes the QApplication and runs the private slots in the order they are declared, with
// initTestCase() once at the start and init() before each test.
QTEST_MAIN(Programmmenuetest)
#include "tst_programmmenue.moc"
