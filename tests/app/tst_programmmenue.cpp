// The menus: choosing the food database and the About box, as a user meets them.
#include "AppController.h"
#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Programmmenue.h"

#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class Programmmenuetest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QList<Meldung::Inhalt> m_meldungen;

private slots:
    void init() {
        qputenv("XDG_DATA_HOME",
                (m_home.path() + QLatin1Char('/') + QTest::currentTestFunction()).toUtf8());
        m_meldungen.clear();
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            m_meldungen << m;
            return 1; // "later" where a restart is offered
        });
    }

    void importThenBackToBuiltIn() {
        const int eingebaut = AppController().Array.size();
        {
            AppController c;
            Programmmenue menue(c);
            menue.importieren(QStringLiteral(TAFELRAT_IMPORT_FIXTURE));
            QCOMPARE(m_meldungen.size(), 1);
            QVERIFY(QFile::exists(Datenordner::importierteDatenbank()));
            QCOMPARE(c.Array.size(), eingebaut); // takes effect at the next start
        }
        const int importiert = AppController().Array.size();
        QVERIFY(importiert > 0);
        QVERIFY(importiert != eingebaut);
        {
            AppController c;
            Programmmenue menue(c);
            c.fenster()->findChild<QAction*>(QStringLiteral("eingebauteDatenbank"))->trigger();
            QVERIFY(!QFile::exists(Datenordner::importierteDatenbank()));
        }
        QCOMPARE(AppController().Array.size(), eingebaut);
    }

    void brokenFileLeavesDatabaseAndSaysWhere() {
        const QString kaputt = m_home.filePath(QStringLiteral("kaputt.csv"));
        QFile f(kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ID,name D\n1,Apfel\n");
        f.close();
        AppController c;
        Programmmenue menue(c);
        menue.importieren(kaputt);
        QCOMPARE(m_meldungen.size(), 1);
        QVERIFY(m_meldungen[0].text.contains(QStringLiteral("bleibt erhalten")));
        QVERIFY(!m_meldungen[0].informativ.isEmpty());
        QVERIFY(!QFile::exists(Datenordner::importierteDatenbank()));
    }

    void aboutNamesTheDataSourceAndTheMarksLimits() {
        AppController c;
        Programmmenue menue(c);
        menue.importieren(QStringLiteral(TAFELRAT_IMPORT_FIXTURE));
        m_meldungen.clear();
        c.fenster()->findChild<QAction*>(QStringLiteral("ueberTafelrat"))->trigger();
        QCOMPARE(m_meldungen.size(), 1);
        QVERIFY(m_meldungen[0].informativ.contains(QStringLiteral("naehrwertdaten.ch")));
        QVERIFY(m_meldungen[0].informativ.contains(QStringLiteral("keine medizinische Beratung")));
    }

    void menuCyclesPages() {
        AppController c;
        Programmmenue menue(c);
        c.fenster()->findChild<QAction*>(QStringLiteral("naechsteSeite"))->trigger();
        QCOMPARE(c.fenster()->DatenAnsicht->currentWidget()->objectName(), QStringLiteral("zwei"));
    }

    void toolbarCommandsAreInTheMenusWithShortcuts() {
        AppController c;
        Programmmenue menue(c);
        const QList<std::pair<const char*, QKeySequence>> eintraege = {
            {"planOeffnen", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
            {"lebensmittelInDenPlan", QKeySequence(Qt::CTRL | Qt::Key_Return)},
            {"anzeigeDrucken", QKeySequence::Print},
            {"neuesLebensmittel", QKeySequence::New},
            {"lebensmittelLoeschen", QKeySequence::Delete},
            {"naechsteSeite", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)},
            {"toolbarAnpassen", QKeySequence()}};
        for (const auto& [name, kurz] : eintraege) {
            const QAction* a = c.fenster()->findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY2(a && a->isEnabled(), name);
            QCOMPARE(a->shortcut(), kurz);
        }
        c.fenster()->findChild<QAction*>(QStringLiteral("lebensmittelInDenPlan"))->trigger();
        QVERIFY(c.planmodul);
        const auto* plan = static_cast<Planmodul*>(c.planmodul);
        QCOMPARE(plan->PlanArray, QStringList{c.unuebersetztername});
        QVERIFY(plan->planfenster()->isVisible());
    }
};

QTEST_MAIN(Programmmenuetest)
#include "tst_programmmenue.moc"
