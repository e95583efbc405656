// Start-up and the main window, as a user meets them.
#include "AppController.h"
#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Koerperwerte.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "Programm.h"
#include "Testsprache.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Drives the whole program as a user would, checking the start, the foods kept on disk and the
// messages raised. Each slot builds its own Programm, and init() must move XDG_DATA_HOME first, so
// that foods saved by one slot do not reach the next. Messages do not wait for a click: the
// answerer set in init() collects them in m_meldungen, where the slots count and read them. A
// restart is played by letting one Programm end and building another in the same slot.
class Starttest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QList<Meldung::Inhalt> m_meldungen;

    // Files must be written before the Programm that shall find them is built. QVERIFY returns
    // only from this helper: a failed open marks the test as failed, but the calling slot still
    // runs on.
    static void schreibe(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path()); // the import has a folder of its own
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Asked anew on each call instead of being stored, because init() gives every slot another
    // data folder.
    static QString eigeneDatei() {
        return *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
    }

private slots:
    void initTestCase() {
        // One configuration folder serves all slots; only the data folder changes from slot to
        // slot.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        Testsprache::einstellen();
    }
    void init() {
        // The running slot's name becomes the folder, so ownFoodsComeBackAfterRestart works in a
        // folder of that name below m_home.
        const QString xdg = m_home.path() + QLatin1Char('/') + QTest::currentTestFunction();
        qputenv("XDG_DATA_HOME", xdg.toUtf8());
        // The test object lives through all slots; without this the message counts would include
        // those of earlier slots.
        m_meldungen.clear();
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
    }

    // The daily-need page says what each share is of, after the person's reference values.
    void dailyNeedFollowsTheReferenceValues() {
        Programm programm;
        Hauptfenster& f = *programm.browser().fenster();
        // Builds the label's object name from the stem, "ma" giving "matagesbedarfabsolut", and
        // reads the text afresh on each call. The same lambda therefore shows the state before and
        // after the reference values change.
        const auto absolut = [&f](const char* stamm) {
            return f.findChild<QLabel*>(QStringLiteral("%1tagesbedarfabsolut").arg(stamm))->text();
        };
        const QString von =
            Testsprache::englisch() ? QStringLiteral(" of ") : QStringLiteral(" von ");
        QVERIFY2(absolut("ma").endsWith(von + QStringLiteral("350 mg")), qPrintable(absolut("ma")));
        QVERIFY2(absolut("fe").endsWith(von + QStringLiteral("12 mg")), qPrintable(absolut("fe")));
        // A woman of 30 under the D-A-CH values: magnesium 300 mg, iron 15 mg, vitamin C 95 mg.
        Koerperangaben frau = programm.koerperwerte().angaben();
        frau.geschlecht = Geschlecht::Frau;
        frau.alter = 30;
        frau.referenzwahl = Referenzwerte::Wahl::NachAlterUndGeschlecht;
        // Nothing is told to the window here: the labels have to follow the new values by
        // themselves, magnesium going from 350 to 300 mg.
        programm.koerperwerte().setzen(frau);
        QVERIFY2(absolut("ma").endsWith(von + QStringLiteral("300 mg")), qPrintable(absolut("ma")));
        QVERIFY2(absolut("fe").endsWith(von + QStringLiteral("15 mg")), qPrintable(absolut("fe")));
        QVERIFY2(absolut("vitc").endsWith(von + QStringLiteral("95 mg")),
                 qPrintable(absolut("vitc")));
    }

    void startShowsFirstFoodAndCount() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        Hauptfenster& f = *c.fenster();
        // Ends the slot on an empty list, since front() below needs at least one key.
        QVERIFY(!programm_c.lebensmittel().datenbankliste().schluessel.isEmpty());
        // The label is compared in the default locale's format, so a count above 999 may carry a
        // group separator.
        QCOMPARE(f.LManzahl->text(),
                 QLocale().toString(programm_c.lebensmittel().datenbank().size()));
        QCOMPARE(f.Tabelle->model()->rowCount(),
                 programm_c.lebensmittel().datenbankliste().schluessel.size());
        // With nothing selected, value(0) yields an invalid index whose row is -1, so the
        // comparison fails instead of reading past the list.
        QCOMPARE(f.Tabelle->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(f.feldA->text(),
                 lokalisiert(programm_c.lebensmittel().datenbankliste().schluessel.front()));
        QCOMPARE(f.DatenAnsicht->currentWidget()->objectName(), QStringLiteral("eins"));
        QVERIFY(f.direkteuebernahme->isChecked());
        QCOMPARE(c.aktiveListe(), 0);
        QCOMPARE(c.geklickteSpalte(), -1);
        QVERIFY(m_meldungen.isEmpty());
        QVERIFY(f.findChild<QWidget*>(QStringLiteral("vitcfeldeinaus")));
        QVERIFY(f.findChild<QWidget*>(QStringLiteral("proteineinaus")));
    }

    void selectedRowIsNotHighlighted() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        QTableView* t = c.fenster()->Tabelle;
        // Striped rows would give rows 0 and 1 different backgrounds whatever the selection does.
        t->setAlternatingRowColors(false);
        c.fenster()->resize(1000, 700);
        c.fenster()->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.fenster()));
        const QImage bild = t->viewport()->grab().toImage();
        // visualRect() counts in logical pixels, the grabbed image in device pixels: at a ratio of
        // 2 a centre of (150, 10) is read at (300, 20).
        const auto farbe = [&](int zeile) {
            return bild.pixelColor(t->visualRect(t->model()->index(zeile, 2)).center() *
                                   bild.devicePixelRatio());
        };
        // Row 0 must really be selected, or equal colours would prove nothing.
        QCOMPARE(t->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(farbe(0), farbe(1));
    }

    void cyclingPagesComesRoundInFive() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        QTabWidget* ansicht = c.fenster()->DatenAnsicht;
        QStringList gesehen;
        // The page is noted after each step, so the fifth entry shows the return to the page the
        // program starts on.
        for (int i = 0; i < 5; ++i) {
            c.Ansichtdurchwechseln();
            gesehen << ansicht->currentWidget()->objectName();
        }
        QCOMPARE(gesehen, (QStringList{"zwei", "drei", "vier", "fünf", "eins"}));
    }

    void emptyDatabaseAlertsOnceAndCountsZero() {
        Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        // An archive of no foods is readable, unlike the plain text the next test writes, so it
        // leads to an empty database and not to the built-in one.
        schreibe(Datenordner::importierteDatenbank(), Lebensmittelarchiv::schreiben({}));
        Programm programm_c;
        AppController& c = programm_c.browser();
        QCOMPARE(c.fenster()->LManzahl->text(), QStringLiteral("0"));
        // Checked before indexing: a failed comparison leaves the slot, so m_meldungen[0] is not
        // reached on an empty list.
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen[0].text, QStringLiteral("Keine Lebensmittel gefunden!"));
        QCOMPARE(m_meldungen[0].knoepfe, QStringList{QStringLiteral("ok")});
    }

    void unreadableImportIsSetAsideAndToldOnce() {
        // The temporary Programm is gone at the end of this statement, before the bad file is
        // written. Its count is the yardstick for the built-in foods.
        const int eingebaut = Programm().lebensmittel().datenbankliste().schluessel.size();
        const QString datei = Datenordner::importierteDatenbank();
        schreibe(datei, "keine Datenbank");
        {
            // The inner block ends this run, so that programm_neu further down is a true second
            // start.
            Programm programm_c;
            QCOMPARE(programm_c.lebensmittel().datenbankliste().schluessel.size(), eingebaut);
            QCOMPARE(m_meldungen.size(), 1);
            QVERIFY(m_meldungen[0].informativ.contains(datei));
        }
        // The names go with their database: the whole folder is kept.
        const QString aufbewahrt = Datenordner::ordner() + QStringLiteral("Import.unlesbar-") +
                                   QDate::currentDate().toString(Qt::ISODate);
        QVERIFY(m_meldungen[0].informativ.contains(aufbewahrt));
        QVERIFY(!QFile::exists(datei));
        QFile kopie(aufbewahrt + QStringLiteral("/DatabaseIII.daten"));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), QByteArray("keine Datenbank"));
        // The next start uses the built-in foods without a word.
        Programm programm_neu;
        QCOMPARE(programm_neu.lebensmittel().datenbankliste().schluessel.size(), eingebaut);
        QCOMPARE(m_meldungen.size(), 1);
    }

    void closingMainWindowQuitsWithOtherWindowsOpen() {
        QApplication::setQuitOnLastWindowClosed(false);
        Programm programm_c;
        AppController& c = programm_c.browser();
        c.fenster()->show();
        QMainWindow andere;
        andere.show();
        // Queued so that the close happens once exec() is running; quitting before the loop starts
        // would not end it.
        QTimer::singleShot(0, c.fenster(), &QWidget::close);
        // If closing does not end the loop, this does after five seconds with code 1, so the test
        // fails instead of hanging.
        QTimer::singleShot(5000, qApp, [] { QApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void ownFoodsComeBackAfterRestart() {
        {
            Programm programm_c;
            Datenmodul d;
            d.setName(QStringLiteral("Omas Kuchen"));
            d.setkal(410);
            // An empty optional is the sign of a successful save.
            QCOMPARE(programm_c.lebensmittel().eigenesSichern(d), std::nullopt);
        }
        Programm programm_neu;
        QCOMPARE(programm_neu.lebensmittel().eigeneliste(),
                 QStringList{QStringLiteral("Omas Kuchen")});
        QCOMPARE(programm_neu.lebensmittel().eigene()[QStringLiteral("Omas Kuchen")].kal(), 410.0f);
        QVERIFY(m_meldungen.isEmpty());
    }

    void unreadableOwnFoodsAreKeptAndToldOnce() {
        schreibe(eigeneDatei(), "keine Lebensmittel");
        Programm programm_c;
        QVERIFY(programm_c.lebensmittel().eigeneliste().isEmpty());
        QCOMPARE(m_meldungen.size(), 1);
        QVERIFY(!QFile::exists(eigeneDatei()));
        // entryList() gives bare names, which is why the folder is put in front again below.
        const QStringList aufbewahrt =
            QDir(Datenordner::ordner()).entryList({QStringLiteral("*.unlesbar-*")});
        QCOMPARE(aufbewahrt.size(), 1);
        QVERIFY(m_meldungen[0].text.contains(aufbewahrt[0]));
        // Saving now cannot destroy the kept file.
        Datenmodul d;
        d.setName(QStringLiteral("Brei"));
        QCOMPARE(programm_c.lebensmittel().eigenesSichern(d), std::nullopt);
        QVERIFY(QFile::exists(Datenordner::ordner() + aufbewahrt[0]));
    }

    void failedSaveIsShownAndKeepsFoods() {
        Programm programm_c;
        AppController& c = programm_c.browser();
        // Done after the start, which is thus not disturbed. A folder cannot be opened for writing
        // as a file, so the save must fail.
        QVERIFY(QDir().mkpath(eigeneDatei())); // a folder where the file belongs
        // Through the input sheet, as the user saves a food.
        Hauptfenster& f = *c.fenster();
        c.Fenster();
        f.EingabeFensterfeldA->setText(QStringLiteral("Brei"));
        f.EingabeFensterfeldB->setText(QStringLiteral("90"));
        QTest::mouseClick(f.uebernehmenknopf, Qt::LeftButton);
        QCOMPARE(m_meldungen.size(), 1);
        QVERIFY(m_meldungen[0].informativ.contains(eigeneDatei()));
        // The food stays in memory although it could not be written.
        QVERIFY(programm_c.lebensmittel().eigene().contains(QStringLiteral("Brei")));
    }
};

// The widgets need an application object, which this macro creates before running the slots.
QTEST_MAIN(Starttest)
#include "tst_start.moc"
