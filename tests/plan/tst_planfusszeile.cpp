// The totals line beneath the plan table: the sums under their columns, and the labels
// following the columns as the user resizes, moves, hides and scrolls them.
#include "Lebensmittelbestand.h"
#include "Planbewertung.h"
#include "Planfusszeile.h"
#include "Plantabelle.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Puts a totals line beneath a plan table in a shown window and compares its sums and label
// positions with the table's columns. Two foods with round values go through the diary and the
// day's plan into the table model, while the evaluation of the same entries goes to the totals
// line. The header is then changed step by step, each step building on the one before, and the
// labels are measured again.
Lebensmittelverzeichnis datenbank() {
    Lebensmittelverzeichnis v;
    const auto lebensmittel = [&v](const char* name, float kal, float na, float b1) {
        Datenmodul& d = v[QString::fromUtf8(name)];
        d.setName(QString::fromUtf8(name));
        d.setkal(kal);
        d.setna(na);
        d.setb1(b1);
    };
    lebensmittel("Brot", 250, 500, 0.2f);
    lebensmittel("Milch", 64, 50, 0.04f);
    return v;
}

} // namespace

class Planfusszeiletest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    // The label's left edge and width in the table's viewport against its column's.
    static void untereinander(const QTableView& tabelle, const Planfusszeile& zeile,
                              const QString& kennung) {
        // The position in kennungen() is the logical column, which stays the same when the user
        // moves a column; the header is asked by it for the place on screen.
        const int spalte = int(Plantabelle::kennungen().indexOf(kennung));
        const QLabel* label = zeile.feld(kennung);
        QVERIFY(label);
        const QHeaderView* kopf = tabelle.horizontalHeader();
        // Label and viewport are different widgets, so both left edges are mapped into the window
        // before they are compared.
        const int links = label->mapTo(tabelle.window(), QPoint(0, 0)).x();
        const int spaltenanfang =
            tabelle.viewport()
                ->mapTo(tabelle.window(), QPoint(kopf->sectionViewportPosition(spalte), 0))
                .x();
        // Up to 7 pixels of inset on the left and 8 of lost width are allowed, but the label may
        // never be wider than its column.
        QVERIFY2(links >= spaltenanfang && links < spaltenanfang + 8, qPrintable(kennung));
        QVERIFY(label->width() <= kopf->sectionSize(spalte));
        QVERIFY(label->width() >= kopf->sectionSize(spalte) - 8);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void summenUnterDenSpalten() {
        Lebensmittelbestand bestand;
        bestand.setzen(datenbank(), {});
        Tagebuch tagebuch(m_home.filePath(QStringLiteral("tagebuch.sqlite")));
        tagebuch.oeffnen();
        Tagesplan plan(tagebuch);
        plan.hinzufuegen(QStringLiteral("Brot"), 200);
        plan.hinzufuegen(QStringLiteral("Milch"), 250);
        Plantabelle modell(plan, bestand);

        QWidget fenster;
        auto* layout = new QVBoxLayout(&fenster);
        // The layout makes the table a child of fenster, which deletes it. Since fenster is
        // declared after modell, the table goes before the model it shows.
        auto* tabelle = new QTableView;
        // The line is made before the table has its model, as the plan window does.
        auto* zeile = new Planfusszeile(tabelle);
        tabelle->setModel(&modell);
        layout->addWidget(tabelle);
        layout->addWidget(zeile);
        fenster.resize(700, 300);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        // Values are per 100 g: 200 g of Brot and 250 g of Milch give 2 × 250 + 2.5 × 64 = 660
        // kcal, 2 × 500 + 2.5 × 50 = 1125 na and 2 × 0.2 + 2.5 × 0.04 = 0.50 b1.
        zeile->anzeigen(Planbewertung::bewerten(
            plan.eintraege(), [&](const QString& k) { return bestand.lebensmittel(k); }, 2000));
        QCOMPARE(zeile->feld(QStringLiteral("name"))->text(), QStringLiteral("Summe"));
        QCOMPARE(zeile->feld(QStringLiteral("menge"))->text(), QStringLiteral("450,0"));
        QCOMPARE(zeile->feld(QStringLiteral("kal"))->text(), QStringLiteral("660,0"));
        QCOMPARE(zeile->feld(QStringLiteral("na"))->text(), QStringLiteral("1.125,0"));
        QCOMPARE(zeile->feld(QStringLiteral("b1"))->text(), QStringLiteral("0,50"));
        QCOMPARE(zeile->feld(QStringLiteral("uebergewicht"))->text(), QString());
        // No row of the table: its rows stay the entries.
        QCOMPARE(modell.rowCount(), 2);

        for (const char* k : {"name", "menge", "kal"})
            untereinander(*tabelle, *zeile, QLatin1String(k));
        QHeaderView* kopf = tabelle->horizontalHeader();
        const int kal = int(Plantabelle::kennungen().indexOf(QStringLiteral("kal")));
        kopf->resizeSection(0, 220);
        untereinander(*tabelle, *zeile, QStringLiteral("kal"));
        // moveSection wants visual positions. The logical index serves here because no column has
        // been moved yet.
        kopf->moveSection(kal, 0);
        untereinander(*tabelle, *zeile, QStringLiteral("kal"));
        untereinander(*tabelle, *zeile, QStringLiteral("name"));
        // Scrolled fully to the right, the viewport's origin no longer matches the header's, so
        // the labels have to take over the offset.
        tabelle->horizontalScrollBar()->setValue(tabelle->horizontalScrollBar()->maximum());
        untereinander(*tabelle, *zeile, QStringLiteral("vitc"));
        kopf->hideSection(kal);
        QVERIFY(!zeile->feld(QStringLiteral("kal"))->isVisible());
    }
};

QTEST_MAIN(Planfusszeiletest)
#include "tst_planfusszeile.moc"
