// Start-up and the main window, as a user meets them.
#include "AppController.h"
#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"
#include "Meldung.h"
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
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Starts whole AppController objects on a temporary home and checks what a user would find: the
// window, the messages and the files on disk. init() gives each test an empty data folder named
// after it and collects messages in m_meldungen. A test therefore writes its files first, builds
// the controller next and looks at the outcome last. A restart is played by building another
// controller on the same folder once the first is gone. The configuration folder is set once and
// shared by the whole run.
class Starttest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Emptied before each test, not between two controllers of one test, so a count that stays at
    // 1 after a second start means that start was silent.
    QList<Meldung::Inhalt> m_meldungen;

    // A failed QVERIFY ends this helper but not the calling test.
    static void schreibe(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path()); // the import has a folder of its own
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The path follows XDG_DATA_HOME, so it is asked for anew each time instead of being kept
    // across tests.
    static QString eigeneDatei() {
        return *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
    }

private slots:
    void initTestCase() {
        // Set before the language and before any controller, so the run does not read or change
        // the settings of the person running it.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        Testsprache::einstellen();
    }
    void init() {
        const QString xdg = m_home.path() + QLatin1Char('/') + QTest::currentTestFunction();
        qputenv("XDG_DATA_HOME", xdg.toUtf8());
        m_meldungen.clear();
        // Answers with 0 at once, so a message cannot hold up the run.
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 0;
        });
    }

    void startShowsFirstFoodAndCount() {
        AppController c;
        Hauptfenster& f = *c.fenster();
        QVERIFY(!c.Array.isEmpty());
        // The label uses the group separators of the locale, so the expected number has to be
        // formatted the same way.
        QCOMPARE(f.LManzahl->text(), QLocale().toString(c.Dictionary.size()));
        QCOMPARE(f.Tabelle->model()->rowCount(), c.Array.size());
        // With no selection, value(0) gives an invalid index with row -1, so the check fails
        // instead of reading past an empty list.
        QCOMPARE(f.Tabelle->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(f.feldA->text(), lokalisiert(c.Array.front()));
        QCOMPARE(f.DatenAnsicht->currentWidget()->objectName(), QStringLiteral("eins"));
        QVERIFY(f.direkteuebernahme->isChecked());
        QCOMPARE(c.welcheTabelleAktiv, 0);
        // A static member, shared by the controllers of the whole process; a new start must find
        // it at -1.
        QCOMPARE(AppController::geklickteSpalte, -1);
        QVERIFY(m_meldungen.isEmpty());
        QVERIFY(f.findChild<QWidget*>(QStringLiteral("vitcfeldeinaus")));
        QVERIFY(f.findChild<QWidget*>(QStringLiteral("proteineinaus")));
    }

    void selectedRowIsNotHighlighted() {
        AppController c;
        QTableView* t = c.fenster()->Tabelle;
        // With alternating colours rows 0 and 1 would differ anyway, and the comparison would say
        // nothing about the selection.
        t->setAlternatingRowColors(false);
        c.fenster()->resize(1000, 700);
        c.fenster()->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.fenster()));
        const QImage bild = t->viewport()->grab().toImage();
        // visualRect() counts in logical pixels and the image in device pixels: at a ratio of 2,
        // the centre (50, 10) is pixel (100, 20).
        const auto farbe = [&](int zeile) {
            return bild.pixelColor(t->visualRect(t->model()->index(zeile, 2)).center() *
                                   bild.devicePixelRatio());
        };
        // Without a selected row 0 the colour comparison would pass and prove nothing.
        QCOMPARE(t->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(farbe(0), farbe(1));
    }

    void cyclingPagesComesRoundInFive() {
        AppController c;
        QTabWidget* ansicht = c.fenster()->DatenAnsicht;
        QStringList gesehen;
        // The start page is "eins", so the first step shows "zwei" and the fifth comes back to
        // "eins".
        for (int i = 0; i < 5; ++i) {
            c.Ansichtdurchwechseln();
            gesehen << ansicht->currentWidget()->objectName();
        }
        QCOMPARE(gesehen, (QStringList{"zwei", "drei", "vier", "fünf", "eins"}));
    }

    void emptyDatabaseAlertsOnceAndCountsZero() {
        Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        // A readable archive without foods: it counts as an import and is not replaced by the
        // built-in foods, unlike the unreadable one in the next test.
        schreibe(Datenordner::importierteDatenbank(), Lebensmittelarchiv::schreiben({}));
        AppController c;
        QCOMPARE(c.fenster()->LManzahl->text(), QStringLiteral("0"));
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(m_meldungen[0].text, QStringLiteral("Keine Lebensmittel gefunden!"));
        QCOMPARE(m_meldungen[0].knoepfe, QStringList{QStringLiteral("ok")});
    }

    void unreadableImportIsSetAsideAndToldOnce() {
        // This temporary controller starts without an import, which gives the number of built-in
        // foods. It is gone at the end of the statement, before the broken file is written.
        const int eingebaut = AppController().Array.size();
        const QString datei = Datenordner::importierteDatenbank();
        schreibe(datei, "keine Datenbank");
        {
            // The block ends this controller before the later start, so that one is a true
            // restart.
            AppController c;
            QCOMPARE(c.Array.size(), eingebaut);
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
        // The kept copy must hold the very bytes of the unreadable file, so nothing is lost.
        QCOMPARE(kopie.readAll(), QByteArray("keine Datenbank"));
        // The next start uses the built-in foods without a word.
        AppController neu;
        QCOMPARE(neu.Array.size(), eingebaut);
        QCOMPARE(m_meldungen.size(), 1);
    }

    void closingMainWindowQuitsWithOtherWindowsOpen() {
        // Switches off Qt's own quitting, so the end of exec() can come only from the main
        // window's close or the timeout below. The setting holds for the whole process.
        QApplication::setQuitOnLastWindowClosed(false);
        AppController c;
        c.fenster()->show();
        QMainWindow andere;
        andere.show();
        // Fires once exec() is running; a direct close() would come before there is an event loop
        // to quit.
        QTimer::singleShot(0, c.fenster(), &QWidget::close);
        // Ends a hanging run after five seconds with code 1, which the comparison below tells
        // apart from the normal 0.
        QTimer::singleShot(5000, qApp, [] { QApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void ownFoodsComeBackAfterRestart() {
        {
            // The block destroys the first controller, so the food can reach the second one only
            // through the file.
            AppController c;
            Datenmodul d;
            d.setName(QStringLiteral("Omas Kuchen"));
            d.setkal(410);
            c.KundenDictionary.insert(QStringLiteral("Omas Kuchen"), d);
            QVERIFY(c.eigeneLebensmittelSpeichern());
        }
        AppController neu;
        // KundenArray was not touched above; the new controller has to build it from the saved
        // foods.
        QCOMPARE(neu.KundenArray, QStringList{QStringLiteral("Omas Kuchen")});
        QCOMPARE(neu.KundenDictionary[QStringLiteral("Omas Kuchen")].kal(), 410.0f);
        QVERIFY(m_meldungen.isEmpty());
    }

    void unreadableOwnFoodsAreKeptAndToldOnce() {
        schreibe(eigeneDatei(), "keine Lebensmittel");
        AppController c;
        QVERIFY(c.KundenArray.isEmpty());
        QCOMPARE(m_meldungen.size(), 1);
        QVERIFY(!QFile::exists(eigeneDatei()));
        // The date in the name is left open by the pattern, and exactly one kept file is expected.
        const QStringList aufbewahrt =
            QDir(Datenordner::ordner()).entryList({QStringLiteral("*.unlesbar-*")});
        QCOMPARE(aufbewahrt.size(), 1);
        QVERIFY(m_meldungen[0].text.contains(aufbewahrt[0]));
        // Saving now cannot destroy the kept file.
        QVERIFY(c.eigeneLebensmittelSpeichern());
        QVERIFY(QFile::exists(Datenordner::ordner() + aufbewahrt[0]));
    }

    void failedSaveIsShownAndKeepsFoods() {
        AppController c;
        // Done after the start, so the controller has loaded its foods undisturbed and just the
        // save fails.
        QVERIFY(QDir().mkpath(eigeneDatei())); // a folder where the file belongs
        Datenmodul d;
        d.setName(QStringLiteral("Brei"));
        c.KundenDictionary.insert(QStringLiteral("Brei"), d);
        QVERIFY(!c.eigeneLebensmittelSpeichern());
        QCOMPARE(m_meldungen.size(), 1);
        QVERIFY(m_meldungen[0].informativ.contains(eigeneDatei()));
        // A failed save must leave the foods in memory, so the user can try again.
        QVERIFY(c.KundenDictionary.contains(QStringLiteral("Brei")));
    }
};

// Widgets need an application object, which this main creates before the tests run.
QTEST_MAIN(Starttest)
#include "tst_start.moc"
