// The main window's toolbar: its items at first start, the customisation dialog, and the
// arrangement the user chose coming back at the next start.
#include "AppController.h"
#include "Hauptfenster.h"
#include "Meldung.h"
#include "Programm.h"
#include "Tastatur.h"
#include "Testsprache.h"
#include "Toolbaranpassung.h"
#include "Werkzeugleiste.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using Testsprache::jeSprache;

namespace {

// Keeps the order and the repeats of the list, so comparing the result also checks where an item
// stands and how many spaces there are, not just which items exist.
QStringList kennungen(const QList<QAction*>& actions) {
    QStringList k;
    for (const QAction* a : actions)
        k << a->objectName();
    return k;
}

// Reads the identifier from Qt::UserRole and not the visible text, so the result does not depend
// on the language and can be compared with the toolbar's own identifiers.
QStringList kennungen(const QListWidget* liste) {
    QStringList k;
    for (int i = 0; i < liste->count(); ++i)
        k << liste->item(i)->data(Qt::UserRole).toString();
    return k;
}

// Takes the first row with this identifier, so for a repeated "space" it is the frontmost one. A
// failed check leaves only this helper, and the calling test goes on.
void waehlen(QListWidget* liste, const QString& kennung) {
    const int zeile = int(kennungen(liste).indexOf(kennung));
    QVERIFY2(zeile >= 0, qPrintable(kennung));
    // The click below aims at viewport coordinates, so a row that is scrolled out of sight has to
    // be brought in first.
    liste->scrollToItem(liste->item(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(zeile)).center());
}

} // namespace

// Every test builds its own Programm, which stands for one start of the application. m_home holds
// the preferences and data of the whole run and goes away with the test object.
class Werkzeugleistentest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    // Opens the dialog the way a user does, by clicking the button the toolbar made for
    // "customize". The window must be shown before, and the arrangement must still hold that item.
    // Returns null if no dialog is visible afterwards.
    static Toolbaranpassung* anpassungOeffnen(AppController& c) {
        QAction* a = c.werkzeugleiste()->findChild<QAction*>("customize");
        QTest::mouseClick(c.werkzeugleiste()->widgetForAction(a), Qt::LeftButton);
        auto* d = c.fenster()->findChild<Toolbaranpassung*>();
        return d && d->isVisible() ? d : nullptr;
    }

private slots:
    void initTestCase() {
        // Before anything reads the preferences, which keep their location for the process.
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        Testsprache::einstellen();
        // Messages put to this function get the answer 0 without any input.
        Meldung::setAntwortgeber([](const Meldung::Inhalt&) { return 0; });
    }
    // Runs before each test. The data directory carries the test's name, so what one test stores
    // is not found by the next, while several starts within one test share it.
    void init() {
        qputenv("XDG_DATA_HOME",
                (m_home.path() + QLatin1Char('/') + QTest::currentTestFunction()).toUtf8());
        // Without a stored arrangement the toolbar starts with its default items, which most
        // expectations below build on.
        QSettings(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat")).remove("mainToolbar");
    }

    void firstStartShowsTheDefaultItems() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        QCOMPARE(c.werkzeugleiste()->objectName(), QStringLiteral("mainToolbar"));
        // Spaces are actions of the toolbar as well and are named like the others, so the six
        // "space" entries and the flexible one count here.
        QCOMPARE(kennungen(c.werkzeugleiste()->actions()),
                 (QStringList{"plan1", "space", "drucken", "space", "export", "space", "bildschirm",
                              "space", "neu", "space", "loeschen", "space", "flexibleSpace",
                              "customize"}));
        const QList<std::pair<const char*, QString>> beschriftungen = {
            {"plan1", jeSprache("Planmodul", "Plan")},
            {"drucken", jeSprache("Drucken", "Print")},
            {"export", jeSprache("LM anPlanmodul", "Food to plan")},
            {"bildschirm", jeSprache("Ansicht", "View")},
            {"neu", jeSprache("Neues LM", "New food")},
            {"loeschen", jeSprache("LM loeschen", "Delete food")},
            {"customize", jeSprache("Anpassen", "Customise")}};
        for (const auto& [kennung, text] : beschriftungen) {
            const QAction* a = c.werkzeugleiste()->findChild<QAction*>(kennung);
            QCOMPARE(a->text(), text);
            QVERIFY2(!a->icon().isNull(), kennung);
            QVERIFY(a->isEnabled());
        }
        // The button shows a shorter text than the tooltip. The dialog's list uses the long
        // wording too.
        QCOMPARE(c.werkzeugleiste()->findChild<QAction*>("export")->toolTip(),
                 jeSprache("Lebensmittel an Planmodul", "Food to the plan"));
    }

    void pageItemShowsTheNextPage() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        // Triggering the action needs no visible button, so the window is not shown here.
        c.werkzeugleiste()->findChild<QAction*>("bildschirm")->trigger();
        QCOMPARE(c.fenster()->DatenAnsicht->currentWidget()->objectName(), QStringLiteral("zwei"));
    }

    void dialogOffersExactlyTheAllowedItems() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        c.fenster()->show();
        Toolbaranpassung* d = anpassungOeffnen(c);
        QVERIFY(d);
        // Each identifier is offered once, in the order of its first appearance among the default
        // items: "space" stands second here although the toolbar holds it six times.
        QCOMPARE(kennungen(d->verfuegbar),
                 (QStringList{"plan1", "space", "drucken", "export", "bildschirm", "neu",
                              "loeschen", "flexibleSpace", "customize"}));
        QStringList namen;
        for (int i = 0; i < d->verfuegbar->count(); ++i)
            namen << d->verfuegbar->item(i)->text();
        // The names follow the order of the identifiers checked above, so a new item needs its
        // entry at the same place in both lists and in both languages.
        QCOMPARE(namen, jeSprache("Planmodul|Leerraum|Drucken|Lebensmittel an Planmodul|Ansicht|"
                                  "Neues LM|LM loeschen|Flexibler Leerraum|Toolbar anpassen",
                                  "Plan|Space|Print|Food to the plan|View|New food|Delete food|"
                                  "Flexible space|Customise toolbar")
                            .split('|'));
        QCOMPARE(kennungen(d->aktuell), Werkzeugleiste::toolbarDefaultItemIdentifiers());
        QCOMPARE(d->windowTitle(), jeSprache("Toolbar anpassen", "Customise toolbar"));
        // Opening it again shows the same dialog.
        QCOMPARE(anpassungOeffnen(c), d);
        // Counts the dialogs below the window, which would also find a second one hidden behind
        // the first.
        QCOMPARE(c.fenster()->findChildren<Toolbaranpassung*>().size(), 1);
    }

    void changedArrangementSurvivesARestart() {
        QStringList erwartet;
        {
            // The braces end this Programm before the next one begins, so the second block sees
            // only what was stored, as after a real restart.
            Programm programm_c;
            AppController& c = programm_c.browser();
            c.fenster()->show();
            Toolbaranpassung* d = anpassungOeffnen(c);
            waehlen(d->aktuell, "neu");
            // Removing "neu" leaves the spaces on both sides of it, which is why two of them stand
            // next to each other after "bildschirm" in the expected list.
            QTest::mouseClick(d->entfernen, Qt::LeftButton);
            waehlen(d->aktuell, "plan1");
            // Both clicks move the same item, so the selection has to travel with it: "plan1" goes
            // from index 0 to 1 and then to 2, behind "drucken".
            QTest::mouseClick(d->nachUnten, Qt::LeftButton);
            QTest::mouseClick(d->nachUnten, Qt::LeftButton);
            // Now after "drucken": add a flexible space behind it.
            waehlen(d->verfuegbar, "flexibleSpace");
            // The new item goes behind the one selected in the right-hand list, still "plan1", and
            // so lands at index 3.
            QTest::mouseClick(d->hinzufuegen, Qt::LeftButton);
            erwartet = QStringList{"space",    "drucken", "plan1",         "flexibleSpace", "space",
                                   "export",   "space",   "bildschirm",    "space",         "space",
                                   "loeschen", "space",   "flexibleSpace", "customize"};
            QCOMPARE(kennungen(d->aktuell), erwartet);
            // The toolbar follows each change at once, while the dialog is still open and "fertig"
            // has not been pressed.
            QCOMPARE(kennungen(c.werkzeugleiste()->actions()), erwartet);
        }
        {
            Programm programm_c;
            AppController& c = programm_c.browser();
            QCOMPARE(kennungen(c.werkzeugleiste()->actions()), erwartet);
            c.fenster()->show();
            // Going back to the defaults has to be stored as well. The third start below would
            // otherwise bring back the arrangement from the first block.
            QTest::mouseClick(anpassungOeffnen(c)->standard, Qt::LeftButton);
            QCOMPARE(c.werkzeugleiste()->anordnung(),
                     Werkzeugleiste::toolbarDefaultItemIdentifiers());
        }
        Programm programm_c;
        AppController& c = programm_c.browser();
        QCOMPARE(c.werkzeugleiste()->anordnung(), Werkzeugleiste::toolbarDefaultItemIdentifiers());
    }

    void keyboardThroughTheDialog() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        c.fenster()->show();
        Toolbaranpassung* d = anpassungOeffnen(c);
        d->activateWindow();
        // Activation arrives through the event loop, and the keyboard focus checked below needs an
        // active window.
        QTRY_VERIFY(d->isActiveWindow());
        // With an item chosen on either side, every button is a stop, left to right, then the
        // row below; the labels' mnemonics lead into the lists.
        waehlen(d->verfuegbar, "space");
        // "drucken" stands at index 2, away from both ends, so it can move up and down. "space"
        // may be repeated, so adding it is possible too. With other choices a button could be
        // closed and drop out of the round.
        waehlen(d->aktuell, "drucken");
        const QStringList runde = {"hinzufuegen", "entfernen", "nachOben", "nachUnten",
                                   "aktuell",     "standard",  "fertig",   "verfuegbar"};
        // The round starts behind the list given and ends when it comes back to it, so
        // "verfuegbar" is the last name.
        QCOMPARE(Tastatur::runde(d->verfuegbar), runde);
        QCOMPARE(Tastatur::runde(d->verfuegbar, Qt::Key_Backtab), Tastatur::umgekehrt(runde));
        QVERIFY2(Tastatur::doppelteKuerzel(d).isEmpty(),
                 qPrintable(Tastatur::doppelteKuerzel(d).join(" | ")));
        QVERIFY2(Tastatur::ohneKuerzel(d).isEmpty(),
                 qPrintable(Tastatur::ohneKuerzel(d).join(" ")));
        for (QWidget* liste : {d->aktuell, d->verfuegbar}) {
            Tastatur::druecken(liste);
            QCOMPARE(QApplication::focusWidget(), liste);
        }
        // A button's mnemonic presses it: "drucken" moves one back.
        Tastatur::druecken(d->nachUnten);
        // From index 2 to 3. Qt answers a button's mnemonic with an animated click that is
        // released a moment later, so the check has to wait for it.
        QTRY_COMPARE(c.werkzeugleiste()->anordnung().indexOf("drucken"), 3);

        // Return in a list is "Fertig"; so is Escape.
        QTest::keyClick(d->verfuegbar, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(anpassungOeffnen(c), d);
        // The dialog was hidden and shown again, so it has to become active once more before the
        // application has a focus widget to send Escape to.
        d->activateWindow();
        QTRY_VERIFY(d->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    }

    void anItemStandsOnceOnlySpacesRepeat() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        c.fenster()->show();
        Toolbaranpassung* d = anpassungOeffnen(c);
        waehlen(d->verfuegbar, "drucken");
        // "drucken" is already on the toolbar, so it cannot be added a second time.
        QVERIFY(!d->hinzufuegen->isEnabled());
        waehlen(d->aktuell, "drucken");
        QTest::mouseClick(d->entfernen, Qt::LeftButton);
        // After the removal the item is chosen anew on the left, and now the button has to open.
        waehlen(d->verfuegbar, "drucken");
        QVERIFY(d->hinzufuegen->isEnabled());
        waehlen(d->verfuegbar, "space");
        const qsizetype vorher = c.werkzeugleiste()->anordnung().count("space");
        QTest::mouseClick(d->hinzufuegen, Qt::LeftButton);
        // No new choice between the clicks: adding a space must leave it selected and the button
        // open.
        QTest::mouseClick(d->hinzufuegen, Qt::LeftButton);
        QCOMPARE(c.werkzeugleiste()->anordnung().count("space"), vorher + 2);
    }

    void savedSportAndUnknownItemsAreShown() {
        // Has to be stored before Programm is built, because the toolbar takes its arrangement at
        // the start.
        Werkzeugleiste::anordnungSpeichern({"sport", "gibtsnicht", "plan1"});
        Programm programm_c;
        AppController& c = programm_c.browser();
        QCOMPARE(kennungen(c.werkzeugleiste()->actions()),
                 (QStringList{"sport", "gibtsnicht", "plan1"}));
        const QAction* sport = c.werkzeugleiste()->findChild<QAction*>("sport");
        QCOMPARE(sport->text(), QStringLiteral("Sport"));
        QVERIFY(!sport->icon().isNull());
        // An unknown identifier keeps its place in the arrangement and gets an action without text
        // or icon; it is not dropped.
        const QAction* unbekannt = c.werkzeugleiste()->findChild<QAction*>("gibtsnicht");
        QVERIFY(unbekannt->text().isEmpty());
        QVERIFY(unbekannt->icon().isNull());
        c.fenster()->show();
        // The saved arrangement has no "customize" item to click, so the dialog is opened through
        // the controller.
        c.runToolbarCustomizationPalette();
        auto* d = c.fenster()->findChild<Toolbaranpassung*>();
        // "sport" is not among the items on offer, yet the right-hand list shows it because it is
        // in the arrangement.
        QVERIFY(!kennungen(d->verfuegbar).contains("sport"));
        QCOMPARE(kennungen(d->aktuell).first(), QStringLiteral("sport"));
    }
};

QTEST_MAIN(Werkzeugleistentest)
#include "tst_werkzeugleiste.moc"
