// The own-food editor as a user meets it: entering a food in the input sheet, correcting the
// display in the save box, deleting, and what the list, the file and the plan then hold.
#include "AppController.h"
#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Planprogramm.h"
#include "Programm.h"
#include "Tastatur.h"
#include "Testlebensmittel.h"
#include "Testsprache.h"
#include "Werkzeugleiste.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using Testsprache::jeSprache;

namespace {

// All four marks are "0", so a test that changes a mark can see the difference.
Datenmodul lebensmittel(const QString& name,
                        std::initializer_list<std::pair<Datenmodul::Feld, float>> werte) {
    return testlebensmittel(name, werte, {"0", "0", "0", "0"});
}

// Rows: 0 Apfel, 1 Milch, 2 Salz.
Lebensmittelverzeichnis datenbank() {
    using D = Datenmodul;
    // The key is the food's own name, which must be present, as the optional is dereferenced
    // unchecked.
    Lebensmittelverzeichnis v;
    for (const Datenmodul& d : {
             lebensmittel("Apfel", {{D::Kal, 52}, {D::Protein, 0.3f}, {D::Kh, 11.4f}}),
             lebensmittel("Milch", {{D::Kal, 64}, {D::Protein, 3.2f}, {D::Fett, 3.5f}}),
             lebensmittel("Salz", {{D::Na, 38758}}),
         })
        v.insert(*d.name(), d);
    return v;
}

// Rows: 0 Apfelkuchen, 1 Zwieback. Apfelkuchen's iron shows rounded, its fibre is 0.
Lebensmittelverzeichnis eigene() {
    using D = Datenmodul;
    Lebensmittelverzeichnis v;
    for (const Datenmodul& d : {
             // Iron is 0.123 so that it differs from the two decimals on display: a save that read
             // the display back would store 0.12 and be noticed.
             lebensmittel("Apfelkuchen", {{D::Kal, 300},
                                          {D::Protein, 3.2f},
                                          {D::Kh, 40.5f},
                                          {D::Fett, 10.9f},
                                          {D::Fe, 0.123f}}),
             lebensmittel("Zwieback", {{D::Kal, 380}, {D::Protein, 10}}),
         })
        v.insert(*d.name(), d);
    return v;
}

// A failing QCOMPARE returns from this helper only; the calling test is marked as failed but runs
// on. The loops run to the enum's counts, so a field added before the count is compared as well.
void vergleichen(const Datenmodul& a, const Datenmodul& b) {
    QCOMPARE(a.name(), b.name());
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
        QCOMPARE(a.wert(Datenmodul::Feld(f)), b.wert(Datenmodul::Feld(f)));
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        QCOMPARE(a.kennzeichen(Datenmodul::Kennzeichen(k)),
                 b.kennzeichen(Datenmodul::Kennzeichen(k)));
}

// What the plan window's foods were told by the browser.
struct Planattrappe {
    // Copies of the foods as they stood when the signal came, so later changes do not alter what
    // is checked.
    QList<Datenmodul> gesichert;
    QStringList geloescht;
};

} // namespace

// Drives the real program through clicks and keys and checks the results in four places: the
// display, the list in memory, the files on disk and what the plan is told. Before each test
// init() writes a known import and own-food file and starts the program; cleanup() ends it. Alerts
// are answered by a callback that records them and returns m_antwort, so a test sets that before
// the step that asks. Restart tests destroy the program and call starten() again on the same
// folder.
class EigenesLebensmitteltest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Alerts since init(), oldest first. The tests check their number as well as their text, so an
    // unexpected extra one fails them.
    QList<Meldung::Inhalt> m_meldungen;
    int m_antwort = 0; // the button the alerts are answered with
    Planattrappe m_plan;
    // Owns the whole program. m_c points into it, so m_c is set to null before the program is
    // reset and is valid again only after starten().
    std::unique_ptr<Programm> m_programm;
    AppController* m_c = nullptr;

    Hauptfenster& f() { return *m_c->fenster(); }
    QTableView* tabelle() { return f().Tabelle; }
    // Takes the column first, the reverse of the model's index(row, column). Column 0 lists the
    // database foods, column 1 the user's own.
    QString zelle(int spalte, int zeile) {
        return tabelle()->model()->index(zeile, spalte).data().toString();
    }
    void klicken(int spalte, int zeile) {
        const QModelIndex i = tabelle()->model()->index(zeile, spalte);
        // A row outside the visible part has its rectangle outside the viewport, and the click
        // would miss it; hence the scrolling first.
        tabelle()->scrollTo(i);
        QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, {},
                          tabelle()->visualRect(i).center());
    }
    // Searches below the main window, which also finds the fields of the input sheet. A wrong name
    // or type ends the run with a message instead of passing on a null pointer.
    template <typename W = QLineEdit> W* feld(const char* name) {
        W* w = f().findChild<W*>(name);
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QString text(const char* name) { return feld(name)->text(); }
    // Replaces a field's text as a user would.
    void tippen(const char* name, const QString& text) {
        QLineEdit* e = feld(name);
        e->setFocus();
        // Real keys instead of setText, so that read-only fields and input checks act as they do
        // for a user.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Presses a toolbar item, by its identifier.
    void werkzeug(const char* kennung) {
        QAction* a = m_c->werkzeugleiste()->findChild<QAction*>(kennung);
        // Returns from this helper only; the calling test continues with the button not pressed.
        QVERIFY(a);
        QTest::mouseClick(m_c->werkzeugleiste()->widgetForAction(a), Qt::LeftButton);
    }
    Planmodul& plan() { return m_programm->planmodul(); }
    // Opens the plan window and notes what its foods are told.
    void planBeobachten() {
        m_c->Planmoduloeffnen();
        Lebensmittelbestand* b = &m_programm->lebensmittel();
        // The food is looked up while the signal is being handled, so the list must already hold
        // the new version when eigenesGeaendert is sent. Foods changed before this helper runs are
        // not noted.
        connect(b, &Lebensmittelbestand::eigenesGeaendert, this,
                [this, b](const QString& name) { m_plan.gesichert << *b->eigenes(name); });
        connect(b, &Lebensmittelbestand::eigenesEntfernt, this,
                [this](const QString& name) { m_plan.geloescht << name; });
    }
    void knopf(const char* name) { QTest::mouseClick(feld<QPushButton>(name), Qt::LeftButton); }
    // Moves the slider by arrow keys, up or down as needed. gramm must lie within the slider's
    // range: beyond its end the value stops changing and the loop would not finish.
    void mengeEinstellen(int gramm) {
        QSlider* s = feld<QSlider>("lebensmittelmenge");
        s->setFocus();
        while (s->value() < gramm)
            QTest::keyClick(s, Qt::Key_Right);
        while (s->value() > gramm)
            QTest::keyClick(s, Qt::Key_Left);
    }
    // Enters a food in the input sheet and takes it over.
    void eingeben(const QString& name, const QString& kcal, const QString& protein) {
        // Sets name, energy and protein and leaves the other fields as they are, so a mark chosen
        // beforehand is saved too. The sheet stays open afterwards.
        m_c->Fenster();
        QVERIFY(f().einfenster->isVisible());
        tippen("EingabeFensterfeldA", name);
        tippen("EingabeFensterfeldB", kcal);
        tippen("EingabeFensterproteinfeld", protein);
        knopf("uebernehmenknopf");
    }
    // Asks for the path on each call, because init() moves the data folder for each test function.
    static QString eigeneDatei() {
        return *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
    }
    // Reads the file anew on each call, so the checks see what was written to disk and not what
    // the program holds in memory.
    static Lebensmittelverzeichnis dateiinhalt() {
        return Lebensmittelspeicher::laden(eigeneDatei()).daten;
    }
    // The same for the file of the plan, to show that a deletion reaches it as well.
    static Lebensmittelverzeichnis planinhalt() {
        return Lebensmittelspeicher::laden(
                   *Datenordner::pathForDataFile(QStringLiteral("plandaten")))
            .daten;
    }
    // The raw bytes show whether a refused input left the file exactly as it was, which comparing
    // the foods read from it could miss.
    static QByteArray dateibytes() {
        QFile d(eigeneDatei());
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }
    static void schreibe(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path()); // the import has a folder of its own
        // The file is closed when the function returns, so its content is complete before the
        // program is started and reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void starten() {
        m_programm = std::make_unique<Programm>();
        m_c = &m_programm->browser();
        f().show();
        // Clicks are aimed at positions in the window, so it has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
    }

private slots:
    void initTestCase() { Testsprache::einstellen(); }

    void init() {
        // One folder for each test function. The rows of a data-driven test share it, which is why
        // the import and the own foods are written afresh below.
        const QString xdg = m_home.path() + QLatin1Char('/') + QTest::currentTestFunction();
        // Has to come before the first path is asked for and before the program starts, or both
        // would use another folder.
        qputenv("XDG_DATA_HOME", xdg.toUtf8());
        qputenv("XDG_CONFIG_HOME", (xdg + QStringLiteral("/config")).toUtf8());
        m_meldungen.clear();
        m_antwort = 0;
        m_plan = {};
        // m_antwort is read when the alert comes, not here, so a test can answer No first and Yes
        // later.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return m_antwort;
        });
        Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        // Both files must be in place before starten(), as the tests expect their foods in the
        // list from the start.
        schreibe(Datenordner::importierteDatenbank(), Lebensmittelarchiv::schreiben(datenbank()));
        QVERIFY(!Lebensmittelspeicher::eigeneSpeichern(eigene()));
        starten();
    }
    void cleanup() {
        // Runs after a failed test too, perhaps between a reset and the next start; then m_c is
        // already null and resetting the empty pointer does nothing.
        if (m_c)
            m_c = nullptr;
        m_programm.reset();
    }

    void aNewFoodStandsLastShowsAt100gAndIsSaved() {
        // Away from 100 on purpose: otherwise the later check that a new food shows at 100 g would
        // prove nothing.
        mengeEinstellen(250);
        klicken(0, 2); // Salz: no protein, so the protein field is hidden
        QVERIFY(feld("proteinfeld")->isHidden());

        m_c->Fenster();
        QCOMPARE(f().einfenster->windowModality(), Qt::WindowModal);
        QComboBox* uebergewicht = feld<QComboBox>("EingabeFensteruebergewicht");
        QCOMPARE(uebergewicht->currentText(), QString()); // a mark may be left empty
        QTest::keyClicks(uebergewicht, "x");              // not a mark
        QCOMPARE(uebergewicht->currentText(), QString());
        // eingeben() below does not touch the marks, so this "+" must arrive in the file together
        // with the food.
        QTest::keyClicks(uebergewicht, "+");
        eingeben("Quark", "70", "12");
        QVERIFY(m_meldungen.isEmpty());
        QVERIFY(f().einfenster->isVisible()); // stays open for the next food

        // A new food goes to the end of the list while the program runs. After the restart at the
        // end of this test the list is sorted by name, and Quark moves to the middle.
        QCOMPARE(m_programm->lebensmittel().eigeneliste(),
                 (QStringList{"Apfelkuchen", "Zwieback", "Quark"}));
        QCOMPARE(zelle(1, 2), QStringLiteral("Quark"));
        QCOMPARE(text("feldA"), QStringLiteral("Quark"));
        QCOMPARE(text("feldB"), QStringLiteral("70"));
        QCOMPARE(text("proteinfeld"), jeSprache("12,0", "12.0"));
        // Salz had hidden the protein field. The display is built anew for Quark, with protein
        // shown and fat, which is 0, hidden.
        QVERIFY(!feld("proteinfeld")->isHidden());
        QVERIFY(feld("fettfeld")->isHidden());
        QCOMPARE(feld<QSlider>("lebensmittelmenge3")->value(), 100);
        QCOMPARE(feld<QLabel>("anzeigelebensmittelmenge")->text(),
                 jeSprache("Inhaltstoffe in 100 gramm", "Contents in 100 g"));
        QVERIFY(feld<QPushButton>("sichernknopf")->isEnabled());

        const Lebensmittelverzeichnis datei = dateiinhalt();
        QCOMPARE(datei.size(), 3);
        QCOMPARE(datei["Quark"].kal(), 70.f);
        QCOMPARE(datei["Quark"].protein(), 12.f);
        QCOMPARE(datei["Quark"].uebergewicht(), std::optional<QString>("+"));
        // A mark left empty in the sheet is stored as an empty text, not as absent.
        QCOMPARE(datei["Quark"].diabetes(), std::optional<QString>(""));

        knopf("schliessenknopf");
        QVERIFY(!f().einfenster->isVisible());
        QCOMPARE(f().einfenster->result(), 1);
        mengeEinstellen(200); // the amount follows the new food
        QCOMPARE(text("feldA"), QStringLiteral("Quark"));
        // 70 kcal in 100 g make 140 in 200 g.
        QCOMPARE(text("feldB"), QStringLiteral("140"));

        // The old program is gone before the new one starts, so what the new one shows can come
        // only from the files.
        m_c = nullptr;
        m_programm.reset();
        starten();
        QCOMPARE(m_programm->lebensmittel().eigeneliste(),
                 (QStringList{"Apfelkuchen", "Quark", "Zwieback"}));
        QCOMPARE(zelle(1, 1), QStringLiteral("Quark"));
    }

    void theSameNameAgainChangesTheOneEntry() {
        eingeben("Quark", "70", "12");
        // The sheet still holds the name Quark, so retyping the two numbers and pressing the
        // button again is a change, not a new food. The comma and the point are both tried as the
        // decimal mark.
        tippen("EingabeFensterfeldB", "80,5");
        tippen("EingabeFensterproteinfeld", "12.5");
        knopf("uebernehmenknopf");
        QVERIFY(m_meldungen.isEmpty());
        // The changed food keeps its place and is not listed twice.
        QCOMPARE(m_programm->lebensmittel().eigeneliste(),
                 (QStringList{"Apfelkuchen", "Zwieback", "Quark"}));
        QCOMPARE(m_programm->lebensmittel().eigene()["Quark"].kal(), 80.5f);
        QCOMPARE(dateiinhalt()["Quark"].protein(), 12.5f);
    }

    void badSheetInputSavesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("protein");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("hinweis");
        // The language is already set here: initTestCase() runs before the data functions.
        const QString keinName = jeSprache("Bitte einen Namen eingeben", "Please enter a name");
        QTest::newRow("no name") << ""
                                 << "12"
                                 << "" << keinName;
        QTest::newRow("blank name") << "  "
                                    << "12"
                                    << "" << keinName;
        // The field is named by its caption, without the mark of its mnemonic.
        QTest::newRow("text for a number")
            << "Quark"
            << "zwoelf"
            << jeSprache("Im Feld „Eiweiß (g)“ steht keine Zahl.",
                         "The field “Protein (g)” does not hold a number.")
            << jeSprache("Bitte eine Zahl eingeben, zum Beispiel 12,5. Es wurde nichts gesichert.",
                         "Please enter a number, for example 12.5. Nothing was saved.");
    }
    void badSheetInputSavesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, protein);
        // Must come before the input, or a wrong message to the plan would go unnoticed.
        planBeobachten();
        const QByteArray vorher = dateibytes();
        eingeben(name, "70", protein);
        QCOMPARE(m_meldungen.size(), 1);
        // Without a name the alert has no main text, just the hint; for a bad number the text
        // names the field and the hint says that nothing was saved.
        QTEST(m_meldungen[0].text, "meldung");
        QTEST(m_meldungen[0].informativ, "hinweis");
        QCOMPARE(m_meldungen[0].knoepfe, QStringList{jeSprache("ok", "OK")});
        QCOMPARE(m_programm->lebensmittel().eigeneliste(),
                 (QStringList{"Apfelkuchen", "Zwieback"}));
        QVERIFY(m_plan.gesichert.isEmpty());
        QCOMPARE(dateibytes(), vorher);
        // Apfel is the food shown at the start.
        QCOMPARE(text("feldA"), QStringLiteral("Apfel")); // the display is untouched
    }

    void keyboardThroughTheSheetAndTheSaveBox() {
        m_c->Fenster();
        QDialog* sheet = f().einfenster;
        sheet->activateWindow();
        // The window system activates windows with a delay, and keyboard focus needs an active
        // window.
        QTRY_VERIFY(sheet->isActiveWindow());
        // Down the form and on to its two buttons, and back; each caption's mnemonic puts the
        // cursor into its field.
        QStringList runde = {"EingabeFensterfeldB"};
        // The expected order is built from the window's own list of nutrients, so the tab order
        // has to follow that list.
        for (const char* stamm : Hauptfenster::naehrstoffe)
            runde << QStringLiteral("EingabeFenster%1feld").arg(QLatin1String(stamm));
        // The round ends at the field it began with, so the name field stands last.
        runde << "EingabeFensteruebergewicht"
              << "EingabeFensterdiabetes"
              << "EingabeFenstergicht"
              << "EingabeFensterhkk"
              << "schliessenknopf"
              << "uebernehmenknopf"
              << "EingabeFensterfeldA";
        QCOMPARE(Tastatur::runde(feld("EingabeFensterfeldA")), runde);
        QCOMPARE(Tastatur::runde(feld("EingabeFensterfeldA"), Qt::Key_Backtab),
                 Tastatur::umgekehrt(runde));
        // When two widgets share a mnemonic, Qt cannot tell which one is meant, and the key would
        // no longer lead straight to its field.
        QVERIFY2(Tastatur::doppelteKuerzel(sheet).isEmpty(),
                 qPrintable(Tastatur::doppelteKuerzel(sheet).join(" | ")));
        QVERIFY2(Tastatur::ohneKuerzel(sheet).isEmpty(),
                 qPrintable(Tastatur::ohneKuerzel(sheet).join(" ")));
        // Ending in the name field.
        const QStringList felder = runde.mid(0, runde.size() - 3) << "EingabeFensterfeldA";
        // The list drops the two buttons and puts the name field last, so the loop leaves the
        // cursor where the typing below begins.
        for (const QString& name : felder) {
            Tastatur::druecken(sheet->findChild<QWidget*>(name));
            QCOMPARE(Tastatur::name(QApplication::focusWidget()), name);
        }

        // Return takes the food over, Escape closes the sheet.
        QTest::keyClicks(QApplication::focusWidget(), "Quark");
        Tastatur::druecken(feld("EingabeFensterfeldB"));
        QTest::keyClicks(QApplication::focusWidget(), "70");
        // Pressed in a number field, not on the button: Return has to work from wherever the user
        // is typing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_programm->lebensmittel().eigeneliste(),
                 (QStringList{"Apfelkuchen", "Zwieback", "Quark"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!sheet->isVisible());

        // In the main window the save box opens and saves by its mnemonics.
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        Tastatur::druecken(feld<QPushButton>("sichernBoxknopf"));
        QTRY_VERIFY(f().sichernBox->isVisible());
        QVERIFY2(Tastatur::doppelteKuerzel(&f()).isEmpty(),
                 qPrintable(Tastatur::doppelteKuerzel(&f()).join(" | ")));
        // The display still shows Quark, the food just taken over, so this correction changes that
        // entry.
        tippen("fettfeld", "1");
        Tastatur::druecken(feld<QPushButton>("sichernknopf"));
        // Waits for the result, as the mnemonic may take effect only after the events are
        // processed.
        QTRY_COMPARE(m_programm->lebensmittel().eigene()["Quark"].fett(), 1.f);
    }

    void correctingInTheSaveBoxSavesTheDisplayInBothCopies() {
        planBeobachten();
        klicken(1, 0); // Apfelkuchen
        QVERIFY(feld("bsfeld")->isHidden());
        // Something else waits in the input sheet; the display is what counts.
        m_c->Fenster();
        // The sheet is closed without taking Quark over. If saving read the sheet instead of the
        // display, the wrong food would be stored.
        tippen("EingabeFensterfeldA", "Quark");
        tippen("EingabeFensterfeldB", "70");
        knopf("schliessenknopf");

        // Leaves the view that holds the fields, so that opening the save box has to bring back
        // "eins".
        m_c->Ansichtdurchwechseln();
        knopf("sichernBoxknopf");
        QVERIFY(f().sichernBox->isVisible());
        QCOMPARE(f().DatenAnsicht->currentWidget()->objectName(), QStringLiteral("eins"));
        QVERIFY(feld<QPushButton>("loeschenknopf")->isEnabled());
        QVERIFY(!feld("bsfeld")->isHidden()); // every field shows, 0 too
        // The fields show different numbers of decimals: fibre one, iron two. Iron's 0.123
        // therefore appears as 0.12.
        QCOMPARE(text("bsfeld"), jeSprache("0,0", "0.0"));
        QCOMPARE(text("fefeld"), jeSprache("0,12", "0.12"));
        tippen("fettfeld", "11,5");
        tippen("uebergewichtfeld", "-");
        knopf("sichernknopf");
        QVERIFY(m_meldungen.isEmpty());

        const Datenmodul browser = m_programm->lebensmittel().eigene()["Apfelkuchen"];
        QCOMPARE(browser.fett(), 11.5f);
        // The iron field was not typed in, so the exact value behind the text is saved.
        QCOMPARE(browser.fe(), 0.123f); // not the rounded 0,12 shown
        QCOMPARE(browser.kal(), 300.f);
        QCOMPARE(browser.uebergewicht(), std::optional<QString>("-"));
        // Exactly one message for one save, and its content equals both the list and the file.
        QCOMPARE(m_plan.gesichert.size(), 1);
        vergleichen(m_plan.gesichert[0], browser);
        vergleichen(dateiinhalt()["Apfelkuchen"], browser);
        QCOMPARE(m_programm->lebensmittel().eigeneliste(),
                 (QStringList{"Apfelkuchen", "Zwieback"}));

        // The same button closes the box. The fields become read-only again, while the ones
        // holding 0 stay visible until another food is loaded.
        knopf("sichernBoxknopf");
        QVERIFY(!f().sichernBox->isVisible());
        QVERIFY(!feld("bsfeld")->isHidden()); // until the next load
        QVERIFY(feld("fettfeld")->isReadOnly());
        klicken(1, 0);
        QVERIFY(feld("bsfeld")->isHidden());
    }

    void savingFromTheDisplayNeedsANameAndNumbers() {
        planBeobachten();
        klicken(0, 1); // Milch, a database food
        knopf("sichernBoxknopf");
        // A database food cannot be deleted, but it can be saved as an own food, as the end of
        // this test shows.
        QVERIFY(!feld<QPushButton>("loeschenknopf")->isEnabled());
        tippen("feldA", "");
        knopf("sichernknopf");
        // The name is put back, so the second alert can be about the number alone.
        tippen("feldA", "Milch");
        tippen("kafeld", "viel");
        knopf("sichernknopf");
        QCOMPARE(m_meldungen.size(), 2);
        QCOMPARE(m_meldungen[0].informativ,
                 jeSprache("Bitte einen Namen eingeben", "Please enter a name"));
        QCOMPARE(m_meldungen[1].text,
                 jeSprache("Im Feld „Kalium (mg)“ steht keine Zahl.",
                           "The field “Potassium (mg)” does not hold a number."));
        // Neither attempt may have stored anything: not in the list, and not in the plan.
        QCOMPARE(m_programm->lebensmittel().eigeneliste().size(), 2);
        QVERIFY(m_plan.gesichert.isEmpty());

        // A database name saved from the display becomes an own food beside it.
        tippen("kafeld", "150");
        knopf("sichernknopf");
        QCOMPARE(m_programm->lebensmittel().eigeneliste(),
                 (QStringList{"Apfelkuchen", "Zwieback", "Milch"}));
        QCOMPARE(m_programm->lebensmittel().eigene()["Milch"].ka(), 150.f);
        // The fat comes from the food on display, so the new own food is a full copy of Milch with
        // the corrected potassium.
        QCOMPARE(m_programm->lebensmittel().eigene()["Milch"].fett(), 3.5f);
        // The database entry of the same name must stay as imported; own foods and database foods
        // are kept apart.
        QCOMPARE(m_programm->lebensmittel().datenbank().value(u"Milch").ka(), 0.f);
    }

    void deletingAsksAndOnlyYesDeletes() {
        planBeobachten();
        klicken(1, 0); // Apfelkuchen
        // m_antwort is still 0, the index of the first button, "Nein".
        m_c->LoescheneigeneLM();
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen[0].text, jeSprache("Achtung !", "Attention!"));
        QCOMPARE(
            m_meldungen[0].informativ,
            jeSprache("Moechten Sie dieses eigene Lebensmittel wirklich dauerhaft loeschen ?  ",
                      "Do you really want to delete this food of your own for good?"));
        // The order matters: the answer is an index into this list, so 0 keeps the food and 1
        // deletes it.
        QCOMPARE(m_meldungen[0].knoepfe, jeSprache("Nein Ja", "No Yes").split(' '));
        QCOMPARE(m_programm->lebensmittel().eigeneliste(),
                 (QStringList{"Apfelkuchen", "Zwieback"}));
        QVERIFY(dateiinhalt().contains("Apfelkuchen"));
        QVERIFY(m_plan.geloescht.isEmpty());

        m_antwort = 1;
        // The delete button belongs to the save box, which therefore has to be opened first.
        knopf("sichernBoxknopf");
        knopf("loeschenknopf");
        QCOMPARE(m_meldungen.size(), 2);
        QCOMPARE(m_programm->lebensmittel().eigeneliste(), QStringList{"Zwieback"});
        // The rows below move up, so Zwieback now stands in the first row.
        QCOMPARE(zelle(1, 0), QStringLiteral("Zwieback"));
        QVERIFY(!dateiinhalt().contains("Apfelkuchen"));
        QCOMPARE(dateiinhalt().size(), 1);
        QCOMPARE(m_plan.geloescht, QStringList{"Apfelkuchen"});
        QCOMPARE(text("feldA"), QStringLiteral("Apfelkuchen")); // until the next load
    }

    void onlyOwnFoodsCanBeDeleted() {
        klicken(0, 1); // Milch
        // The answer would mean yes, so the food is kept because it is refused, not because the
        // question was declined.
        m_antwort = 1;
        m_c->LoescheneigeneLM();
        // One alert and no question after it.
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen[0].text,
                 jeSprache("Achtung !  Sie koennen nur eigene Lebensmittel loeschen !",
                           "Attention! You can delete only foods of your own!"));
        QCOMPARE(m_meldungen[0].informativ,
                 jeSprache("Bitte waehlen Sie zuerst ein eigenes Lebensmittel zum Loeschen aus ",
                           "Please first choose one of your own foods to delete."));
        QCOMPARE(m_meldungen[0].knoepfe, QStringList{jeSprache("ok", "OK")});
        QCOMPARE(m_programm->lebensmittel().eigeneliste(),
                 (QStringList{"Apfelkuchen", "Zwieback"}));
        // All three imported foods are still there.
        QCOMPARE(m_programm->lebensmittel().datenbank().size(), 3);
    }
    // What a user types into the sheet: a point is a decimal mark, a value no food can have is
    // asked about before it is saved, a name with a control character is refused, a key that
    // is no mark changes no mark box.
    void typedInputIsReadByOneRule_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("protein");
        QTest::addColumn<int>("antwort");
        // The number of alerts expected, whether they ask or just inform.
        QTest::addColumn<int>("fragen");
        QTest::addColumn<bool>("gesichert");
        QTest::addColumn<float>("gespeichert");
        QTest::newRow("point as decimal mark") << "Brei"
                                               << "0.125" << 0 << 0 << true << 0.125f;
        QTest::newRow("no thousands separator") << "Brei"
                                                << "1.000" << 0 << 0 << true << 1.f;
        // 150 g of protein cannot be in 100 g of food. Here the first button saves it all the
        // same, while in the next row the second one cancels.
        QTest::newRow("impossible, saved anyway") << "Brei"
                                                  << "150" << 0 << 1 << true << 150.f;
        QTest::newRow("impossible, cancelled") << "Brei"
                                               << "150" << 1 << 1 << false << 0.f;
        // Answered like the row that is saved anyway, yet nothing is stored: a negative value is
        // refused, not asked about.
        QTest::newRow("negative") << "Brei"
                                  << "-5" << 0 << 1 << false << 0.f;
        QTest::newRow("control character") << "Br\u202Eei"
                                           << "5" << 0 << 1 << false << 0.f;
        // One character above the limit of 200.
        QTest::newRow("too long") << QString(201, u'x') << "5" << 0 << 1 << false << 0.f;
    }
    void typedInputIsReadByOneRule() {
        QFETCH(QString, name);
        QFETCH(QString, protein);
        QFETCH(int, antwort);
        QFETCH(int, fragen);
        QFETCH(bool, gesichert);
        QFETCH(float, gespeichert);
        // Has to be set before the button is pressed, since the alert is answered during the
        // click.
        m_antwort = antwort;
        m_c->Fenster();
        // Pasted: a right-to-left override cannot be typed.
        feld("EingabeFensterfeldA")->setText(name);
        tippen("EingabeFensterfeldB", "100");
        tippen("EingabeFensterproteinfeld", protein);
        knopf("uebernehmenknopf");
        QCOMPARE(m_meldungen.size(), fragen);
        // Looks the food up in the file by the name as entered, so a version stored under that
        // name despite the refusal would be found.
        QCOMPARE(dateiinhalt().contains(name), gesichert);
        // A row that is refused has no stored food to compare.
        if (gesichert)
            QCOMPARE(dateiinhalt()[name].protein(), gespeichert);
    }

    void aRefusedKeyChangesNoMark() {
        m_c->Fenster();
        auto* box = feld<QComboBox>("EingabeFensteruebergewicht");
        box->setFocus();
        QTest::keyClicks(box, "x");
        QCOMPARE(box->currentText(), QString());
        // Leaving the box must not bring in a mark either, so the text is checked again after Tab.
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->currentText(), QString());
        tippen("EingabeFensterfeldA", "Brei");
        knopf("uebernehmenknopf");
        // Absent and empty both pass: what matters is that no mark was stored.
        QCOMPARE(dateiinhalt()["Brei"].uebergewicht().value_or(QString()), QString());
    }

    void withThePlanOpenThePlanAndTheFilesFollowTheFoods() {
        klicken(1, 0); // Apfelkuchen
        // Puts the food on display into the day's plan and opens the plan window.
        werkzeug("export");
        QVERIFY(plan().fenster()->isVisible());
        QCOMPARE(plannamen(m_programm->tagesplan()), QStringList{"Apfelkuchen"});
        // Belongs to the running program, so it may be used only until the restart further down.
        const QAbstractItemModel* plantabelle = plan().planfenster()->PlanTabelle->model();

        werkzeug("neu");
        QVERIFY(f().einfenster->isVisible());
        // The sheet is already open from the toolbar; opening it again inside eingeben() does no
        // harm.
        eingeben("Quark", "70", "12");
        knopf("schliessenknopf");
        vergleichen(*m_programm->lebensmittel().eigenes("Quark"),
                    m_programm->lebensmittel().eigene()["Quark"]);

        // Corrected in the save box while the sheet still holds Quark: the plan gets what the
        // browser saves.
        klicken(1, 0);
        // Opened for the correction and closed again below, so that the box is shut before the
        // deletion.
        knopf("sichernBoxknopf");
        tippen("fettfeld", "11,5");
        knopf("sichernknopf");
        knopf("sichernBoxknopf");
        // A copy, so the comparisons below do not depend on later changes to the list.
        const Datenmodul korrigiert = m_programm->lebensmittel().eigene()["Apfelkuchen"];
        QCOMPARE(korrigiert.fett(), 11.5f);
        vergleichen(*m_programm->lebensmittel().eigenes("Apfelkuchen"), korrigiert);
        vergleichen(dateiinhalt()["Apfelkuchen"], korrigiert);
        // The row in the plan shows the corrected fat at once, without the food being exported
        // again.
        QCOMPARE(plantabelle->index(0, 5).data().toString(), jeSprache("11,5", "11.5"));

        werkzeug("loeschen"); // answered "Nein"
        // The first alert of this test: entering Quark and correcting Apfelkuchen raised none.
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen[0].knoepfe, jeSprache("Nein Ja", "No Yes").split(' '));
        QCOMPARE(plannamen(m_programm->tagesplan()), QStringList{"Apfelkuchen"});
        // After a No the food has to remain in the plan's file as well as in the own foods.
        QVERIFY(planinhalt().contains("Apfelkuchen"));
        QVERIFY(dateiinhalt().contains("Apfelkuchen"));

        m_antwort = 1;
        werkzeug("loeschen");
        QCOMPARE(m_meldungen.size(), 2);
        QCOMPARE(m_programm->lebensmittel().eigeneliste(), (QStringList{"Zwieback", "Quark"}));
        // Deleting an own food also takes it out of the plan, in memory, in the open table and in
        // the file.
        QVERIFY(plannamen(m_programm->tagesplan()).isEmpty());
        QCOMPARE(plantabelle->rowCount(), 0);
        QVERIFY(!m_programm->lebensmittel().eigene().contains("Apfelkuchen"));
        QVERIFY(!dateiinhalt().contains("Apfelkuchen"));
        QVERIFY(planinhalt().isEmpty());

        // Restarting shows that the deletion was written to disk and that neither the plan nor the
        // own foods bring Apfelkuchen back.
        m_c = nullptr;
        m_programm.reset();
        starten();
        // Sorted by name after loading; before the restart Quark stood last, in the order of
        // entry.
        QCOMPARE(m_programm->lebensmittel().eigeneliste(), (QStringList{"Quark", "Zwieback"}));
        werkzeug("plan1");
        QVERIFY(plannamen(m_programm->tagesplan()).isEmpty());
        QCOMPARE(m_programm->lebensmittel().eigene().keys(), (QStringList{"Quark", "Zwieback"}));
        // The value typed into the sheet has survived the correction and deletion of the other
        // food and the restart.
        QCOMPARE(m_programm->lebensmittel().eigene()["Quark"].protein(), 12.f);
    }
};

// Creates the application object that the widgets need, unlike a test without windows.
QTEST_MAIN(EigenesLebensmitteltest)
#include "tst_eigeneslebensmittel.moc"
