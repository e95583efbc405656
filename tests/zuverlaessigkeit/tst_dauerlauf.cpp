// A long run of random user operations, checked against a plain model of what the stores must
// hold: foods added to the plan by drop and from the toolbar, amounts typed, entries removed, own
// foods saved and deleted, searches, and restarts, after each of which the files and what the
// program reads from them are exactly the model. Seeded (TAFELRAT_SEED), so that a failure
// replays; TAFELRAT_OPERATIONEN sets the number of operations.
#include "AppController.h"
#include "Datenordner.h"
#include "Hauptfenster.h"
#include "Importinstallation.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Mengeneingabe.h"
#include "Planfenster.h"
#include "Planprogramm.h"
#include "Programm.h"
#include "Testdaten.h"
#include "Testheim.h"

#include <QLoggingCategory>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTest>

using namespace Testdaten;

namespace {

// An unset or empty variable gives the default. Text that is no number gives 0, since toUInt()
// returns 0 when it fails, and the run then uses seed 0.
quint32 startwert() {
    const QByteArray s = qgetenv("TAFELRAT_SEED");
    return s.isEmpty() ? 20240602u : s.toUInt();
}

// Unset, unreadable, zero and negative values all lead to 10000, because the Qt call returns 0 for
// the first two.
int operationen() {
    const int n = qEnvironmentVariableIntValue("TAFELRAT_OPERATIONEN");
    return n > 0 ? n : 10000;
}

// What the stores must hold.
struct Modell {
    QMap<QString, float> eigene;       // own food → energy
    // Kept apart from the map, whose keys are sorted: a new food is appended here, and the order
    // changes to that of neustart() at a restart.
    QStringList eigeneReihe;           // as the own-food column lists them
    QList<QPair<QString, float>> plan; // in the plan's order

    // The diary keeps the plan's order.
    void neustart() { eigeneReihe = Lebensmittelspeicher::eigeneReihenfolge(eigene.keys()); }
    // Returns the row or -1. The operations keep a name in the plan at most once, so the first
    // match is the only one.
    qsizetype imPlan(const QString& name) const {
        for (qsizetype i = 0; i < plan.size(); ++i)
            if (plan[i].first == name)
                return i;
        return -1;
    }
};

} // namespace

// m_antwort is the button index given to the next alert. It must be set before the operation that
// asks, since the answer is fetched while that operation runs.
class Dauerlauftest : public QObject {
    Q_OBJECT
    int m_antwort = 0;

private slots:
    // Runs once for the whole test. An alert with fewer than two buttons, such as a failed save,
    // ends the process at once through qFatal.
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("tafelrat.browser.info=false"));
        Meldung::setAntwortgeber([this](const Meldung::Inhalt& m) {
            if (m.knoepfe.size() < 2) // only the question whether to delete is expected
                qFatal("unexpected alert: %s %s", qPrintable(m.text), qPrintable(m.informativ));
            return m_antwort;
        });
    }

    // Each pass draws one operation, applies it to the program and to the model, and then compares
    // the two. The first mismatch ends the run.
    void zufaelligeBedienungGegenModell() {
        // On a file system in memory where the machine allows one: the run saves some ten
        // thousand times.
        Testheim heim(64 * 1024 * 1024);
        QVERIFY(heim.gueltig());
        QCOMPARE(Importinstallation::einrichten(datenbank(), {}), std::nullopt);
        const QStringList datenbankNamen = datenbank().keys();
        // A pool of just twelve names makes the run overwrite, delete and create the same foods
        // again and again.
        QStringList eigeneNamen;
        for (int i = 0; i < 12; ++i)
            eigeneNamen << QStringLiteral("Eigenes %1").arg(i);

        const quint32 seed = startwert();
        qInfo("seed %u, %d operations", seed, operationen());
        // All random choices come from this one generator. Adding, removing or reordering a draw
        // changes every later operation of a given seed, so old seeds no longer replay the same
        // run.
        QRandomGenerator zufall(seed);
        Modell modell;
        // Held by pointer so that a restart can destroy the program and build a new one in the
        // middle of the loop.
        auto programm = std::make_unique<Programm>();
        AppController* browser = nullptr;
        Planmodul* fenster = nullptr;
        Tagesplan* plan = nullptr;
        // The three pointers lead into *programm and dangle once it is reset, so this must run
        // after each new Programm.
        auto planHolen = [&] {
            browser = &programm->browser();
            browser->Planmoduloeffnen();
            fenster = &programm->planmodul();
            plan = &programm->tagesplan();
        };
        planHolen();

        int neustarts = 0;
        QString schritt;
        // A failing QCOMPARE returns from this lambda alone and not from the test, which is why
        // the loop asks currentTestFailed() after the call.
        auto pruefen = [&] {
            const Lebensmittelbestand& bestand = programm->lebensmittel();
            QCOMPARE(bestand.eigeneliste(), modell.eigeneReihe);
            QCOMPARE(bestand.eigene().keys(), modell.eigene.keys());
            for (auto it = modell.eigene.cbegin(); it != modell.eigene.cend(); ++it)
                QCOMPARE(bestand.eigenes(it.key())->kal(), it.value());
            QStringList namen;
            QList<float> mengen;
            for (const auto& e : std::as_const(modell.plan)) {
                namen << e.first;
                mengen << e.second;
            }
            QCOMPARE(plannamen(*plan), namen);
            QCOMPARE(planmengen(*plan), mengen);
        };

        for (int n = 0; n < operationen(); ++n) {
            // The bands give 20 % drops, 10 % toolbar, 15 % amounts, 10 % removals, 20 % own
            // foods, 10 % deletions, 12 % searches and 3 % restarts. With an empty plan, 30 to 54
            // fall through to saving an own food; without own foods, 75 to 84 fall through to a
            // search.
            const int art = zufall.bounded(100);
            const auto alleNamen = datenbankNamen + modell.eigene.keys();
            if (art < 20) {
                const QString name = alleNamen[zufall.bounded(int(alleNamen.size()))];
                // The upper bound is exclusive, so the row runs from 0 to the plan's size, the
                // latter meaning behind the last entry.
                const int zeile = zufall.bounded(int(modell.plan.size()) + 1);
                schritt = QStringLiteral("drop %1 at %2").arg(name).arg(zeile);
                plan->einfuegen(name, zeile);
                // Looked up before the insertion, as afterwards the new entry could be found
                // instead of the old one.
                const qsizetype frueher = modell.imPlan(name);
                modell.plan.insert(zeile, {name, 100.0f});
                // A repeated drop moves the entry and resets its amount to 100. Dropping A at 2 in
                // A, B, C gives A, B, A, C, and row 0 goes. Dropping C at 0 gives C, A, B, C: the
                // old row 2 has moved to 3.
                if (frueher >= 0)
                    modell.plan.removeAt(frueher >= zeile ? frueher + 1 : frueher);
            } else if (art < 30) {
                const QString name = alleNamen[zufall.bounded(int(alleNamen.size()))];
                schritt = QStringLiteral("toolbar %1").arg(name);
                plan->anhaengen(name);
                // The toolbar moves a food already in the plan to the end, again with an amount of
                // 100.
                if (const qsizetype frueher = modell.imPlan(name); frueher >= 0)
                    modell.plan.removeAt(frueher);
                modell.plan.append({name, 100.0f});
            } else if (art < 45 && !modell.plan.isEmpty()) {
                const int zeile = zufall.bounded(int(modell.plan.size()));
                // Tenths from 0.0 to 99999.9, typed with a decimal comma: 1234.5 becomes "1234,5".
                const double menge = zufall.bounded(1000000) / 10.0;
                const QString text = QString::number(menge, 'f', 1).replace(u'.', u',');
                schritt = QStringLiteral("amount %1 in row %2").arg(text).arg(zeile);
                // std::get throws if the reader returns anything but a number, so a refused amount
                // cannot pass unnoticed.
                QVERIFY(plan->mengeSetzen(zeile, std::get<float>(Mengeneingabe::lesen(text))));
                modell.plan[zeile].second = float(menge);
            } else if (art < 55 && !modell.plan.isEmpty()) {
                const int zeile = zufall.bounded(int(modell.plan.size()));
                schritt = QStringLiteral("remove row %1").arg(zeile);
                // Goes through the window's own table and button, so the selection handling is
                // tested as well.
                fenster->planfenster()->PlanTabelle->selectRow(zeile);
                fenster->planfenster()->Lebensmittelentfernen->click();
                modell.plan.removeAt(zeile);
            } else if (art < 75) {
                const QString name = eigeneNamen[zufall.bounded(int(eigeneNamen.size()))];
                const int kal = zufall.bounded(900);
                schritt = QStringLiteral("own food %1 with %2 kcal").arg(name).arg(kal);
                eingeben(*browser, name, QString::number(kal));
                // Must precede the assignment below, which would create the key. A food saved
                // again keeps its place in the list.
                if (!modell.eigene.contains(name))
                    modell.eigeneReihe << name;
                modell.eigene[name] = float(kal);
            } else if (art < 85 && !modell.eigene.isEmpty()) {
                const int zeile = zufall.bounded(int(modell.eigeneReihe.size()));
                const QString name = modell.eigeneReihe[zeile];
                m_antwort = zufall.bounded(4) == 0 ? 0 : 1; // now and then "Nein"
                schritt = QStringLiteral("delete %1, answer %2").arg(name).arg(m_antwort);
                // The row is selected first, then loaded, then deleted, as a user would do it; the
                // question is answered with m_antwort.
                browser->fenster()->Tabelle->selectRow(zeile);
                browser->LadeneigeneLM();
                browser->LoescheneigeneLM();
                // Deleting an own food takes it out of the plan too. With answer 0 nothing may
                // change.
                if (m_antwort == 1) {
                    modell.eigene.remove(name);
                    modell.eigeneReihe.removeOne(name);
                    if (const qsizetype i = modell.imPlan(name); i >= 0)
                        modell.plan.removeAt(i);
                }
            } else if (art < 97) {
                // "s 1" matches "Eigenes 1", "Eigenes 10" and "Eigenes 11", "zz" matches no own
                // food, and "apf" and "BROT" differ in case from the database names. Just the own
                // foods among the hits are compared.
                const QStringList teile = {"Eigen", "apf", "e", "s 1", "zz", "BROT"};
                const QString text = teile[zufall.bounded(int(teile.size()))];
                schritt = QStringLiteral("search %1").arg(text);
                browser->suchen(text);
                const QStringList treffer = browser->suchtreffer().alleSchluessel();
                for (const QString& eigenes : std::as_const(modell.eigeneReihe))
                    QCOMPARE(treffer.contains(eigenes),
                             eigenes.contains(text, Qt::CaseInsensitive));
            } else {
                schritt = QStringLiteral("restart");
                // The program must be gone before the files are read, so that they are judged as a
                // closed program leaves them.
                plan = nullptr;
                browser = nullptr;
                programm.reset();
                // What the files hold, read as a start reads them.
                const auto eigene = Lebensmittelspeicher::laden(
                    *Datenordner::pathForDataFile(QStringLiteral("customdaten")));
                const auto gespeicherterPlan = Lebensmittelspeicher::laden(
                    *Datenordner::pathForDataFile(QStringLiteral("plandaten")));
                QVERIFY(!eigene.fehler && !gespeicherterPlan.fehler);
                QCOMPARE(eigene.daten.keys(), modell.eigene.keys());
                // Equal size plus a match for each name proves equal content, since names do not
                // repeat. The order is left to pruefen() after the new start.
                QCOMPARE(gespeicherterPlan.daten.size(), modell.plan.size());
                // In the plan file the amount is stored in the record's kal field.
                for (const auto& [name, menge] : std::as_const(modell.plan))
                    QCOMPARE(gespeicherterPlan.daten.value(name).kal(), menge);
                // Needed before pruefen(), because a new start lists the own foods in the stored
                // order and no longer in the order they were entered.
                modell.neustart();
                programm = std::make_unique<Programm>();
                planHolen();
                ++neustarts;
            }
            pruefen();
            // The operation's number, its description and the seed are what is needed to replay
            // the failure.
            if (QTest::currentTestFailed()) {
                qWarning("operation %d (%s) with seed %u", n, qPrintable(schritt), seed);
                return;
            }
        }
        qInfo("%d operations, %d restarts, no mismatch", operationen(), neustarts);
    }
};

QTEST_MAIN(Dauerlauftest)
#include "tst_dauerlauf.moc"
