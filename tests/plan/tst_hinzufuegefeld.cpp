// The plan window's add field through the program as it is wired, with the built-in database:
// a day planned by keyboard alone, every food in at most three actions (type, Tab and an amount
// or not, Return), the amounts in grams or portions, refused amounts, favourites and the foods
// offered while the field is empty, and own foods found as soon as they are saved.
#include "Datenordner.h"
#include "Hinzufuegefeld.h"
#include "Lebensmittelbestand.h"
#include "Meldung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Planprogramm.h"
#include "Programm.h"
#include "Tagebuch.h"
#include "Testsprache.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using Testsprache::jeSprache;

class Hinzufuegefeldtest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    std::unique_ptr<Programm> m_programm;
    QList<Meldung::Inhalt> m_meldungen;

    Hinzufuegefeld& feld() { return *m_programm->planmodul().hinzufuegefeld(); }
    Planfenster& fenster() { return *m_programm->planmodul().planfenster(); }
    QWidget* fokus() { return QApplication::focusWidget(); }
    QListWidget* treffer() {
        return fenster().findChild<QListWidget*>(QStringLiteral("hinzufuegetreffer"));
    }

    // One food as a user adds it: types the text where the focus is, then Tab and the amount
    // when one is given, then Return.
    void eingeben(const QString& text, const QString& menge) {
        QTest::keyClicks(fokus(), text);
        if (!menge.isEmpty()) {
            QTest::keyClick(fokus(), Qt::Key_Tab);
            QTest::keyClicks(fokus(), menge);
        }
        QTest::keyClick(fokus(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        Testsprache::einstellen();
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& inhalt) {
            m_meldungen << inhalt;
            return 0;
        });
    }
    void init() {
        m_meldungen.clear();
        m_programm = std::make_unique<Programm>();
        m_programm->zeigen();
        m_programm->planmodul().showWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster()));
    }
    void cleanup() {
        m_programm.reset();
        QFile::remove(Datenordner::plan());
        QFile::remove(Lebensmittelbestand::eigeneDatei());
        QFile::remove(Datenordner::tagebuch());
    }

    // The breakfast, lunch and dinner of a day, in the words a user of each language types.
    void planDurchTastatur() {
        QCOMPARE(fokus(), feld().namensfeld());
        struct Lebensmittel {
            const char* deutsch;
            const char* english;
            const char* menge;
            const char* schluessel;
            float gramm;
        };
        const Lebensmittel tag[] = {
            {"haferfl", "oat fl", "60", "Haferflocken", 60},
            {"kuhmilch 3", "whole milk", "200 g", "Kuhmilch 3,5 % Fett", 200},
            {"apfel, r", "apple, r", "", "Apfel, roh", 100},
            {"vollkornbrot", "wholemeal bread", "150", "Vollkornbrot", 150},
            {"gouda", "gouda", "30", "Gouda 48 % Fett i. Tr.", 30},
            {"lachs", "atlantic s", "150", "Lachs", 150},
            {"pellkart", "potatoes boiled", "250", "Pellkartoffeln", 250},
            {"brokkoli, g", "broccoli, c", "200", "Brokkoli, gekocht", 200},
        };
        QStringList schluessel;
        QList<float> mengen;
        for (const Lebensmittel& l : tag) {
            eingeben(jeSprache(l.deutsch, l.english), QString::fromUtf8(l.menge));
            schluessel << QString::fromUtf8(l.schluessel);
            mengen << l.gramm;
            QCOMPARE(plannamen(m_programm->tagesplan()), schluessel);
            QCOMPARE(planmengen(m_programm->tagesplan()), mengen);
            // The new row is selected and the next food can be typed at once.
            const QModelIndexList auswahl = fenster().PlanTabelle->selectionModel()->selectedRows();
            QCOMPARE(auswahl.size(), 1);
            QCOMPARE(auswahl.front().row(), schluessel.size() - 1);
            QCOMPARE(fokus(), feld().namensfeld());
            QVERIFY(feld().namensfeld()->text().isEmpty());
        }
        QVERIFY(m_meldungen.isEmpty());
    }

    void hitsAreRankedAndForgiving_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erster");
        QTest::newRow("umlaut typed plain") << jeSprache("walnuss", "walnut") << "Walnüsse";
        QTest::newRow("case and blanks") << jeSprache("  LACHS ", "  ATLANTIC SALMON ") << "Lachs";
        QTest::newRow("name start before word start") << jeSprache("butter", "butter") << "Butter";
    }
    void hitsAreRankedAndForgiving() {
        QFETCH(QString, text);
        QTest::keyClicks(feld().namensfeld(), text);
        QVERIFY(treffer()->isVisible());
        QVERIFY(treffer()->count() > 0);
        QTEST(treffer()->item(0)->data(Qt::UserRole).toString(), "erster");
    }

    // Down chooses the second hit; Return adds that one.
    void arrowsChoose() {
        QTest::keyClicks(feld().namensfeld(), jeSprache("brot", "bread"));
        QVERIFY(treffer()->count() > 1);
        const QString zweiter = treffer()->item(1)->data(Qt::UserRole).toString();
        QTest::keyClick(feld().namensfeld(), Qt::Key_Down);
        QTest::keyClick(feld().namensfeld(), Qt::Key_Return);
        QCOMPARE(plannamen(m_programm->tagesplan()), QStringList{zweiter});
        QVERIFY(!treffer()->isVisible());
    }

    void amountsInPortions_data() {
        QTest::addColumn<QString>("menge");
        QTest::addColumn<float>("gramm");
        QTest::newRow("portions, plural") << jeSprache("2 Scheiben", "2 slices") << 90.f;
        QTest::newRow("a decimal portion") << jeSprache("1,5 Scheibe", "1.5 slice") << 67.5f;
        QTest::newRow("grams") << "250 g" << 250.f;
    }
    void amountsInPortions() {
        QFETCH(QString, menge);
        QVERIFY(!m_programm->tagebuch().portionSetzen(QStringLiteral("Vollkornbrot"),
                                                      {jeSprache("Scheibe", "slice"), 45}));
        eingeben(jeSprache("vollkornbrot", "wholemeal bread"), menge);
        QCOMPARE(plannamen(m_programm->tagesplan()), QStringList{QStringLiteral("Vollkornbrot")});
        QTEST(m_programm->tagesplan().eintraege().front().menge, "gramm");
    }

    // An amount that is none is told; nothing is added and the field keeps what was typed.
    void badAmountIsRefused_data() {
        QTest::addColumn<QString>("menge");
        QTest::newRow("no number") << "viel";
        QTest::newRow("negative") << "-5";
        QTest::newRow("too large") << "100001";
        QTest::newRow("unknown portion") << jeSprache("2 Becher", "2 cups");
    }
    void badAmountIsRefused() {
        QFETCH(QString, menge);
        eingeben(jeSprache("apfel", "apple"), menge);
        QTRY_COMPARE(m_meldungen.size(), 1);
        QVERIFY(m_programm->tagesplan().eintraege().isEmpty());
        QCOMPARE(feld().mengenfeld()->text(), menge);
        QCOMPARE(fokus(), feld().mengenfeld());
    }

    void unknownNameIsTold() {
        eingeben(QStringLiteral("xyzzy"), {});
        QTRY_COMPARE(m_meldungen.size(), 1);
        QVERIFY(m_programm->tagesplan().eintraege().isEmpty());
    }

    // An empty amount is the food's amount in the plan, else 100 g.
    void emptyAmountIsTheLastOne() {
        eingeben(jeSprache("apfel", "apple"), QStringLiteral("150"));
        eingeben(jeSprache("lachs", "salmon"), {});
        eingeben(jeSprache("apfel", "apple"), {});
        QCOMPARE(planmengen(m_programm->tagesplan()), (QList<float>{100, 150}));
    }

    // The star marks the chosen hit; an empty field then offers it, and the foods used last.
    void favouritesAndRecentWhileEmpty() {
        Tagebuch& tagebuch = m_programm->tagebuch();
        QVERIFY(!tagebuch
                     .einfuegen(QDate::currentDate(), Mahlzeit::Fruehstueck, -1,
                                QStringLiteral("Haferflocken"), 60)
                     .fehler);
        QTest::keyClicks(feld().namensfeld(), jeSprache("lachs", "atlantic"));
        QVERIFY(feld().favoritknopf()->isEnabled());
        QTest::mouseClick(feld().favoritknopf(), Qt::LeftButton);
        QCOMPARE(tagebuch.favoriten(), QStringList{QStringLiteral("Lachs")});
        QCOMPARE(fokus(), feld().namensfeld());

        QTest::keyClick(feld().namensfeld(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld().namensfeld(), Qt::Key_Backspace);
        QVERIFY(treffer()->isVisible());
        QStringList angeboten;
        for (int i = 0; i < treffer()->count(); ++i)
            angeboten << treffer()->item(i)->data(Qt::UserRole).toString();
        QCOMPARE(angeboten, (QStringList{QStringLiteral("Haferflocken"), QStringLiteral("Lachs")}));
        QVERIFY(treffer()->item(1)->text().startsWith(QStringLiteral("★")));
        // The food used last comes with its amount.
        QCOMPARE(feld().mengenfeld()->placeholderText(), QLocale().toString(60) + u" g"_qs);
        QTest::keyClick(feld().namensfeld(), Qt::Key_Return);
        QCOMPARE(planmengen(m_programm->tagesplan()), QList<float>{60});
    }

    void ownFoodFoundOnceSaved() {
        QTest::keyClicks(feld().namensfeld(), QStringLiteral("omas kurbis"));
        QCOMPARE(treffer()->count(), 0);
        feld().namensfeld()->clear();
        Datenmodul suppe;
        suppe.setName(QStringLiteral("Omas Kürbissuppe"));
        QVERIFY(!m_programm->lebensmittel().eigenesSichern(suppe));
        eingeben(QStringLiteral("omas kurbis"), QStringLiteral("300"));
        QCOMPARE(plannamen(m_programm->tagesplan()),
                 QStringList{QStringLiteral("Omas Kürbissuppe")});
    }
};

QTEST_MAIN(Hinzufuegefeldtest)
#include "tst_hinzufuegefeld.moc"
