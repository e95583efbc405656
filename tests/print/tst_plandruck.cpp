// Printing as a user starts it: the plan window's print button and Ctrl+P with the choice of
// what to print, and the main window's toolbar button and menu entry. Jobs print to PDF, read
// back with pdftotext; with TAFELRAT_DRUCKE set to a folder they are kept there.
#include "AppController.h"
#include "Programm.h"
#include "Druckausgabe.h"
#include "Hauptfenster.h"
#include "Koerperwerte.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "Pdfseiten.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Planprogramm.h"
#include "Programmmenue.h"
#include "Werkzeugleiste.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Runs one program instance through real clicks, key presses and menu actions and checks the text
// of the PDF each job leaves behind. initTestCase() replaces the places where a printer or a user
// would come in: the print hook draws into m_datei and counts the job, the message hook records
// the message and returns m_antwort as the chosen button. init() clears the records and picks a
// file name before each case, so a test sets the answer, starts a job and then compares counts and
// pages. The program and its plan are set up once and shared, so a test that changed the plan
// would affect those after it.
class Plandrucktest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QString m_ordner;
    // Read by the print hook at the moment of each job, so init() can redirect the output without
    // installing the hook again.
    QString m_datei;
    int m_auftraege = 0;
    QList<Meldung::Inhalt> m_meldungen;
    // Index of the button to answer with. init() leaves it alone, so a test that depends on the
    // choice has to set it first.
    int m_antwort = 0;
    std::unique_ptr<Programm> m_programm;
    AppController* m_c = nullptr;

    Planmodul& plan() { return m_programm->planmodul(); }
    // Dereferences without a check, so it may be used only once initTestCase() has opened the plan
    // window.
    Planfenster& planfenster() { return *plan().planfenster(); }

    QStringList seiten() const { return pdfSeiten(m_datei); }

    // Clicks the button the toolbar made for the action of this object name instead of triggering
    // the action, so the button itself is tested too. A failed QVERIFY returns from this helper
    // only; the calling test goes on.
    void werkzeug(const char* kennung) {
        QAction* a = m_c->werkzeugleiste()->findChild<QAction*>(QString::fromLatin1(kennung));
        QVERIFY(a);
        QTest::mouseClick(m_c->werkzeugleiste()->widgetForAction(a), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        // On Linux Qt derives its data and settings paths from these variables, so they must be
        // set before the program is built.
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/daten")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/einstellungen")).toUtf8());
        m_ordner = qEnvironmentVariable("TAFELRAT_DRUCKE", m_home.path());
        // Format and file name have to be set before z paints, since QPrinter does not accept them
        // while a painter is active.
        Druckausgabe::setDirektdruck([this](QPrinter& d, const Druckausgabe::Zeichnung& z) {
            d.setOutputFormat(QPrinter::PdfFormat);
            d.setOutputFileName(m_datei);
            z(d);
            ++m_auftraege;
        });
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return m_antwort;
        });

        m_programm = std::make_unique<Programm>();
        m_c = &m_programm->browser();
        m_c->fenster()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_c->fenster()));
        // A plan of the first three foods of the database, opened from the toolbar, and body
        // values as the calculators set them: 82 kg at light work, a target of 2164 kcal.
        werkzeug("plan1");
        QVERIFY((&m_programm->planmodul()));
        Koerperangaben koerper;
        koerper.gewicht = 82;
        koerper.groesse = 1.78f;
        m_programm->koerperwerte().setzen(koerper);
        QCOMPARE(m_programm->koerperwerte().ziel(), 2164);
        // The printed target is the one the window shows.
        QCOMPARE(planfenster().findChild<QLineEdit*>("Kalorienziel")->text(),
                 QLocale().toString(2164));
        // Needs at least three foods in the database list; the tests later index entries 0 to 2.
        for (int i = 0; i < 3; ++i)
            m_programm->tagesplan().anhaengen(m_programm->lebensmittel().datenbankliste().schluessel[i]);
        // An amount of its own for entry 1; druckenknopf() compares it again after the job to show
        // that printing leaves the plan as it was.
        m_programm->tagesplan().mengeSetzen(1, 250);
        QVERIFY(QTest::qWaitForWindowExposed(&planfenster()));
    }

    void init() {
        m_meldungen.clear();
        m_auftraege = 0;
        // Without a data row the tag is null and fall stays empty, so the function's name is used.
        // "Einfache Liste" gives plan-einfache-liste.pdf.
        const QString fall = QString::fromUtf8(QTest::currentDataTag())
                                 .toLower()
                                 .replace(QLatin1Char(' '), QLatin1Char('-'));
        m_datei =
            QStringLiteral("%1/plan-%2.pdf")
                .arg(m_ordner,
                     fall.isEmpty() ? QString::fromLatin1(QTest::currentTestFunction()) : fall);
        // A PDF kept from an earlier run could otherwise satisfy the checks although nothing was
        // printed.
        QFile::remove(m_datei);
    }

    void druckenknopf_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<bool>("liste");
        QTest::addColumn<QString>("erkennbar");
        QTest::addColumn<QString>("nicht");
        QTest::newRow("Einfache Liste") << 0 << true << "Soll 2164 kcal"
                                        << "VitB6";
        QTest::newRow("Detaillierte Liste") << 1 << true << "VitB6"
                                            << "Soll";
        // Names no text to look for; druckenknopf() checks the tab titles for this case instead.
        QTest::newRow("Grafische Darstellung") << 2 << false << QString() << "Soll 2164";
    }

    void druckenknopf() {
        QFETCH(int, knopf);
        QFETCH(bool, liste);
        QFETCH(QString, erkennbar);
        QFETCH(QString, nicht);
        m_antwort = knopf;
        // The click is handled before mouseClick() returns and both hooks answer directly, so the
        // results can be compared without waiting.
        QTest::mouseClick(planfenster().druckenknopf, Qt::LeftButton);
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen[0].knoepfe, (QStringList{QStringLiteral("Einfache Liste"),
                                                      QStringLiteral("Detaillierte Liste"),
                                                      QStringLiteral("Grafische Darstellung")}));
        QCOMPARE(m_auftraege, 1);
        const QStringList s = seiten();
        QCOMPARE(s.size(), 1);
        QVERIFY(s[0].contains(erkennbar));
        QVERIFY(!s[0].contains(nicht));
        // The lists print the plan's entries with their amounts; the graphics print what the
        // evaluation area shows.
        if (liste) {
            for (int i = 0; i < 3; ++i)
                QVERIFY2(s[0].contains(lokalisiert(plannamen(m_programm->tagesplan())[i]) +
                                       QStringLiteral(" ") +
                                       QString::number(int(planmengen(m_programm->tagesplan())[i])) +
                                       QStringLiteral(" gr")),
                         qPrintable(plannamen(m_programm->tagesplan())[i]));
        } else {
            const QTabWidget* box = planfenster().boxinhalt;
            // With no tabs the loop below would pass without checking anything.
            QVERIFY(box->count() > 0);
            for (int i = 0; i < box->count(); ++i)
                QVERIFY(s[0].contains(box->tabText(i)));
        }
        QCOMPARE(planmengen(m_programm->tagesplan())[1], 250.f);
    }

    void strgPImPlanfenster() {
        m_antwort = 0;
        // Qt delivers shortcuts to the active window, so the plan window must come to the front
        // before the keys are sent.
        planfenster().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&planfenster()));
        QTest::keySequence(&planfenster(), QKeySequence::Print);
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_auftraege, 1);
    }

    void anzeigeAusHauptfenster() {
        const QString angezeigt = m_c->fenster()->feldA->text();
        QVERIFY(!angezeigt.isEmpty());
        werkzeug("drucken");
        QCOMPARE(m_auftraege, 1);
        // value(0) gives an empty string if the PDF has no pages, so the check fails instead of
        // reading past the list.
        QVERIFY(seiten().value(0).contains(angezeigt));

        // Makes the second check read the menu entry's own output and not the file left by the
        // toolbar button.
        QFile::remove(m_datei);
        QAction* eintrag =
            m_c->fenster()->menuBar()->findChild<QAction*>(QStringLiteral("anzeigeDrucken"));
        QVERIFY(eintrag);
        QCOMPARE(eintrag->shortcut(), QKeySequence(QKeySequence::Print));
        eintrag->trigger();
        QCOMPARE(m_auftraege, 2);
        QVERIFY(seiten().value(0).contains(angezeigt));
        // Unlike the plan window, the main window prints at once without asking what to print.
        QVERIFY(m_meldungen.isEmpty());
    }

    // Destroys the program and its windows while the QApplication still exists; m_c points into it
    // and is cleared first.
    void cleanupTestCase() { m_c = nullptr;
        m_programm.reset(); }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A nonzero result ends the run with that exit code before any test starts, as seiten() cannot
    // read the PDFs without pdftotext.
    if (const int ohne = ohnePdftotext())
        return ohne;
    Plandrucktest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_plandruck.moc"
