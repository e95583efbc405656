/*
 * Connects the plan, the foods and the body values with the plan window. User edits go to the
 * plan, and its change signal, like those of the other two sources, leads back to nachAenderung(),
 * which computes the whole display anew. The signals are connected in the constructor, but they
 * have no effect on the display until fenster() has made the window and its evaluation. Alerts are
 * queued through spaeterMelden() so that they don't open in the middle of a change.
 */
#include "Planmodul.h"

#include "Hinzufuegefeld.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Mengeneingabe.h"
#include "Planauswertung.h"
#include "Planfenster.h"
#include "Plantabelle.h"
#include "Portionsmenge.h"
#include "Schrittaktionen.h"
#include "Tagesplan.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTimer>

#include <algorithm>

Planmodul::Planmodul(Lebensmittelbestand& bestand, Tagesplan& plan, Koerperwerte& koerper,
                     QObject* parent)
    : QObject(parent), m_bestand(bestand), m_plan(plan), m_koerper(koerper),
      m_tabelle(new Plantabelle(plan, bestand, this)) {
    // einfuegen is overloaded, so qOverload has to name the version whose parameters match the
    // signal.
    connect(m_tabelle, &Plantabelle::einfuegenGewuenscht, &m_plan,
            qOverload<const QString&, Mahlzeit, int>(&Tagesplan::einfuegen));
    connect(m_tabelle, &Plantabelle::mengeEingegeben, this, &Planmodul::mengeEingegeben);
    connect(&m_plan, &Tagesplan::geaendert, this, &Planmodul::nachAenderung);
    connect(&m_bestand, &Lebensmittelbestand::eigenesGeaendert, this, &Planmodul::nachAenderung);
    connect(&m_bestand, &Lebensmittelbestand::eigenesEntfernt, this, &Planmodul::nachAenderung);
    connect(&m_koerper, &Koerperwerte::geaendert, this, &Planmodul::nachAenderung);
    connect(&m_plan, &Tagesplan::speichernFehlgeschlagen, this,
            [this](const QString& datei, const QString& warum) {
                spaeterMelden({QMessageBox::Critical,
                               QCoreApplication::translate(
                                   "Tafelrat", "Der Tagesplan konnte nicht gesichert werden."),
                               QStringLiteral("%1\n%2").arg(datei, warum),
                               {}});
            });
}

Planmodul::~Planmodul() {
    // The window is created without a parent, so nothing else in Qt's object tree deletes it. If
    // it was never opened the pointer is null and the delete does nothing.
    delete m_fenster;
}

// Builds the window once; later calls return the same one. The order counts: the model must be set
// before the columns are measured, and the evaluation must exist before nachAenderung() fills it.
// The diary and the undo stack are looked at during this first call, which is why they have to be
// handed over earlier.
QWidget* Planmodul::fenster() {
    if (!m_fenster) {
        m_fenster = new Planfenster;
        m_fenster->PlanTabelle->setModel(m_tabelle);
        QHeaderView* kopf = m_fenster->PlanTabelle->horizontalHeader();
        // Fits the sections to their contents once and leaves them resizable. The steps below only
        // widen them: each takes the larger of the fitted width and its own minimum.
        kopf->resizeSections(QHeaderView::ResizeToContents);
        // Wide enough for the names, the meals and for the values of a large amount.
        kopf->resizeSection(0, std::max(kopf->sectionSize(0), 200));
        const int mahlzeitspalte =
            int(Plantabelle::kennungen().indexOf(QStringLiteral("mahlzeit")));
        // Measures every meal name, not just those in today's plan, so the column need not grow
        // when another meal is chosen. If the widest name takes 90 pixels, the column gets at
        // least 106.
        int mahlzeitbreite = 0;
        for (int m = 0; m < anzahlMahlzeiten; ++m)
            mahlzeitbreite =
                std::max(mahlzeitbreite,
                         m_fenster->fontMetrics().horizontalAdvance(mahlzeitName(Mahlzeit(m))));
        kopf->resizeSection(mahlzeitspalte,
                            std::max(kopf->sectionSize(mahlzeitspalte), mahlzeitbreite + 16));
        const int wertbreite =
            m_fenster->fontMetrics().horizontalAdvance(QStringLiteral("00000,0")) + 12;
        // Starts at 1 because the name column has its own minimum above. If the sample text
        // measures 49 pixels, the minimum is 61, and a column already 80 wide keeps its 80.
        for (int s = 1; s < m_tabelle->columnCount(); ++s)
            if (s != mahlzeitspalte)
                kopf->resizeSection(s, std::max(kopf->sectionSize(s), wertbreite));
        verbinden();
        // Gives the table the present weight of an entry's named portion, looked up in the diary
        // at each call. The result is empty when the food has no portion of that name.
        if (m_tagebuch)
            m_tabelle->setPortionsgewicht([this](const Planeintrag& eintrag) {
                std::optional<float> gramm;
                for (const Portionen::Portion& p :
                     Portionsmenge::portionen(*m_tagebuch, eintrag.schluessel))
                    if (p.name == eintrag.portion)
                        gramm = p.gramm;
                return gramm;
            });
        eingabeEinrichten();
        platzEinrichten();
        tageVerbinden();
        auswertungEinrichten();
        // Changes signalled before this point were dropped for want of an evaluation, so the first
        // display is computed here.
        nachAenderung();
    }
    return m_fenster;
}

void Planmodul::verbinden() {
    Planfenster& f = *m_fenster;
    connect(f.Lebensmittelentfernen, &QPushButton::clicked, this,
            &Planmodul::ausgewaehltesEntfernen);
    connect(f.entfernenAktion, &QAction::triggered, this, &Planmodul::ausgewaehltesEntfernen);
    connect(f.tabgroesseaendern, &QSlider::valueChanged, this, &Planmodul::tabgroesseaendern);
    connect(f.druckenknopf, &QPushButton::clicked, this, &Planmodul::druckenAngefordert);
    connect(f.druckenAktion, &QAction::triggered, this, &Planmodul::druckenAngefordert);
    if (m_schritte) {
        // In the table's menu, first, as in the main window's "Bearbeiten".
        const Schrittaktionen schritte = Schrittaktionen::anlegen(*m_schritte, m_fenster);
        // value(0) gives null for an empty list, and inserting before null appends. Otherwise the
        // menu begins with undo, redo and a separator, followed by the action that was first
        // before.
        QAction* erstes = f.PlanTabelle->actions().value(0);
        f.PlanTabelle->insertActions(erstes, {schritte.rueckgaengig, schritte.wiederholen});
        auto* trenner = new QAction(f.PlanTabelle);
        trenner->setSeparator(true);
        f.PlanTabelle->insertAction(erstes, trenner);
    }
}

void Planmodul::showWindow() {
    QWidget* w = fenster();
    w->show();
    // show() alone does not bring a window forward that is already open behind another one.
    w->raise();
    w->activateWindow();
    // The add field exists only if a diary was given before the window was made.
    if (m_hinzufuegefeld)
        m_hinzufuegefeld->bereit();
}

// Turns the text typed in an amount cell into a change of the plan. With a diary the text may name
// a portion; without one it is read as plain grams. Refused text leaves the plan as it was and
// queues an alert with the reason.
void Planmodul::mengeEingegeben(int zeile, const QString& text) {
    // The row is checked because it indexes the entries directly below.
    if (m_tagebuch && zeile >= 0 && zeile < m_plan.eintraege().size()) {
        // Grams or one of the food's named portions ("2 Scheiben").
        const auto gelesen =
            Portionsmenge::lesen(*m_tagebuch, m_plan.eintraege()[zeile].schluessel, text);
        if (const auto* warum = std::get_if<QString>(&gelesen)) {
            spaeterMelden(
                {QMessageBox::Warning,
                 QCoreApplication::translate("Tafelrat", "Die Menge wurde nicht geändert."),
                 *warum,
                 {}});
            return;
        }
        const auto& menge = std::get<Portionen::Menge>(gelesen);
        // The portion's name is stored along with the grams; the lookup set up in fenster() later
        // compares it with the names in the diary. For plain grams no name is passed.
        m_plan.mengeSetzen(zeile, menge.gramm,
                           menge.portion ? std::optional(menge.portion->name) : std::nullopt);
        return;
    }
    const auto gelesen = Mengeneingabe::lesen(text);
    if (const auto* fehler = std::get_if<Mengeneingabe::Fehler>(&gelesen)) {
        QString warum;
        // There is no default branch, so a compiler can warn when a new kind of error is added;
        // without its own case the alert would give no reason.
        switch (*fehler) {
        case Mengeneingabe::Fehler::KeineZahl:
            warum = QCoreApplication::translate("Tafelrat",
                                                "„%1“ ist keine Zahl. Bitte die Menge in Gramm "
                                                "eingeben, zum Beispiel 12,5.")
                        .arg(text);
            break;
        case Mengeneingabe::Fehler::Negativ:
            warum = QCoreApplication::translate("Tafelrat", "Eine Menge kann nicht negativ sein.");
            break;
        case Mengeneingabe::Fehler::ZuGross:
            warum = QCoreApplication::translate("Tafelrat",
                                                "Die Menge ist zu groß; höchstens %1 g sind "
                                                "möglich.")
                        .arg(QLocale().toString(double(Mengeneingabe::hoechstmenge), 'f', 0));
            break;
        }
        spaeterMelden({QMessageBox::Warning,
                       QCoreApplication::translate("Tafelrat", "Die Menge wurde nicht geändert."),
                       warum,
                       {}});
        return;
    }
    m_plan.mengeSetzen(zeile, std::get<float>(gelesen));
}

void Planmodul::ausgewaehltesEntfernen() {
    if (!m_fenster)
        return;
    // From the bottom up, so that the rows still to go keep their numbers.
    QList<int> zeilen = ausgewaehlteZeilen();
    // Sorting through reverse iterators gives descending order: rows 2, 7 and 5 are removed as 7,
    // 5, 2.
    std::sort(zeilen.rbegin(), zeilen.rend());
    for (const int zeile : std::as_const(zeilen))
        m_plan.entfernen(zeile);
}

void Planmodul::tabgroesseaendern(int groesse) {
    // Reached from the window's own slider, so the window exists and needs no check.
    QTableView* t = m_fenster->PlanTabelle;
    // A header does not let sections shrink below its minimum size, so the minimum is lowered
    // first. It is never raised here: with a minimum of 23, a size of 18 lowers it to 18, and a
    // later size of 40 leaves it there.
    for (QHeaderView* kopf : {t->verticalHeader(), t->horizontalHeader()})
        kopf->setMinimumSectionSize(std::min(groesse, kopf->minimumSectionSize()));
    t->verticalHeader()->setDefaultSectionSize(groesse);
    // Every column after the name, the amount and the meal.
    for (int spalte = 3; spalte < m_tabelle->columnCount(); ++spalte)
        t->setColumnWidth(spalte, groesse);
}

// Runs after every evaluation, so it has to stay silent about keys it has already reported.
void Planmodul::unbekannteMelden() {
    QStringList neu;
    for (const Planeintrag& e : m_plan.eintraege())
        if (!m_bestand.lebensmittel(e.schluessel) && !m_unbekanntGemeldet.contains(e.schluessel))
            neu << e.schluessel;
    if (neu.isEmpty())
        return;
    // Noted before the alert is shown, since the alert is deferred: another change in the meantime
    // would otherwise queue the same keys again.
    m_unbekanntGemeldet << neu;
    spaeterMelden(
        {QMessageBox::Information,
         QCoreApplication::translate("Tafelrat", "Einige Lebensmittel des Tagesplans stehen in "
                                                 "keiner Datenbank."),
         QCoreApplication::translate("Tafelrat", "%1: sie sind als „(unbekannt)“ markiert und "
                                                 "zählen in der Auswertung mit 0.")
             .arg(neu.join(QStringLiteral(", "))),
         {}});
}

void Planmodul::spaeterMelden(const Meldung::Inhalt& inhalt) {
    // A zero timer fires once control is back in the event loop. `inhalt` is captured by copy
    // because the caller's object is gone by then, and `this` as context drops the alert if the
    // controller is destroyed first.
    QTimer::singleShot(0, this, [this, inhalt] { Meldung::zeigen(m_fenster, inhalt); });
}
