/*
 * Loads the stored foods, body values, diary and day's plan, then builds the windows and menus
 * over them and connects the two. The order in the constructor matters: load warnings need the
 * browser's window as parent, and the undo and recipe commands go into a menu that must already be
 * there. Wishes such as opening or printing the plan travel as signals; printing is answered here
 * because it draws on several data owners at once.
 */
#include "Programm.h"

#include "Aenderungsprotokoll.h"
#include "AnthroController.h"
#include "AppController.h"
#include "Hauptfenster.h"
#include "Meldung.h"
#include "Persoenlicheangaben.h"
#include "Plandruck.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Programmmenue.h"
#include "Rechnermenue.h"
#include "Reste.h"
#include "Rezeptbefehle.h"
#include "Rezeptbuch.h"
#include "Schrittaktionen.h"
#include "Tagebuchmodul.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTableView>

// The plan is built on the diary, which the header declares first. The modules are declared after
// the data they are given, so they are destroyed before it.
Programm::Programm(QObject* parent) : QObject(parent), m_tagesplan(m_tagebuch) {
    Reste::entfernen();
    // True for any English locale, en_GB as well as en_US. QLocale() is the default locale, so a
    // change to it must come before this object is made.
    m_lebensmittel.laden(QLocale().language() == QLocale::English);
    // Collected, as there is no window yet to show them over.
    QStringList startmeldungen;
    QSettings einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
    if (const auto meldung = m_koerperwerte.laden(einstellungen))
        startmeldungen << *meldung;
    if (const auto meldung = m_tagebuch.oeffnen())
        startmeldungen << *meldung;
    if (const auto meldung = m_tagesplan.laden())
        startmeldungen << *meldung;
    // Records every change from here on; it also takes a deleted own food out of the plan.
    m_protokoll =
        std::make_unique<Aenderungsprotokoll>(m_schritte, m_tagesplan, m_lebensmittel, m_tagebuch);

    m_browser = std::make_unique<AppController>(m_lebensmittel, m_tagesplan, m_koerperwerte);
    // Told at once, as the browser tells the foods it could not read: before the window shows.
    for (const QString& meldung : std::as_const(startmeldungen))
        Meldung::zeigen(m_browser->fenster(), {QMessageBox::Warning, meldung, {}, {}});
    // Must come before schritteEinhaengen(), which looks up the "Bearbeiten" menu made in this
    // constructor.
    m_menue = std::make_unique<Programmmenue>(*m_browser);
    const Schrittaktionen schrittaktionen =
        Schrittaktionen::anlegen(m_schritte, m_browser->fenster());
    m_menue->schritteEinhaengen(schrittaktionen.rueckgaengig, schrittaktionen.wiederholen);
    // The two-argument arg() fills both places in one pass, so a "%2" within a file name stays as
    // it is.
    connect(m_protokoll.get(), &Aenderungsprotokoll::speichernFehlgeschlagen, this,
            [this](const QString& datei, const QString& warum) {
                Meldung::zeigen(m_browser->fenster(),
                                {QMessageBox::Critical,
                                 QCoreApplication::translate(
                                     "Tafelrat", "Die Änderung konnte nicht gesichert werden."),
                                 QStringLiteral("%1\n%2").arg(datei, warum),
                                 {}});
            });
    m_planmodul = std::make_unique<Planmodul>(m_lebensmittel, m_tagesplan, m_koerperwerte);
    m_planmodul->tagebuchVerwenden(m_tagebuch);
    m_planmodul->schritteVerwenden(m_schritte);
    m_planmodul->nebenFenster(m_browser->fenster(), m_browser->fenster()->suchfeld);
    m_rechner = std::make_unique<AnthroController>(m_koerperwerte);
    rechnerInsMenue(m_browser->fenster()->menuBar(), *m_rechner);
    m_tagebuchmodul = std::make_unique<Tagebuchmodul>(m_tagebuch, m_lebensmittel, m_koerperwerte);
    tagebuchInsMenue(m_browser->fenster()->menuBar(), *m_tagebuchmodul);
    connect(m_browser.get(), &AppController::planfensterGewuenscht, m_planmodul.get(),
            &Planmodul::showWindow);
    connect(m_planmodul.get(), &Planmodul::druckenAngefordert, this, &Programm::drucken);
    // Needs the browser's window and the menu, both made above.
    rezepteEinrichten();
    connect(m_menue.get(), &Programmmenue::persoenlicheAngabenGewuenscht, this,
            [this] { Persoenlicheangaben(m_koerperwerte, false, m_browser->fenster()).exec(); });
}

// Defined here, where the types that the header only forward-declares are complete, as the
// unique_ptr members need them for deleting.
Programm::~Programm() = default;

void Programm::zeigen() {
    m_browser->fenster()->show();
    QSettings einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
    Persoenlicheangaben::beimErstenStart(m_koerperwerte, einstellungen, m_browser->fenster());
}

void Programm::drucken() {
    Planfenster* fenster = m_planmodul->planfenster();
    Plandruck::druckenentscheidung(
        druckplan(m_tagesplan, m_lebensmittel, m_koerperwerte, fenster->boxinhalt), fenster);
}

void Programm::rezepteEinrichten() {
    m_rezeptbuch = std::make_unique<Rezeptbuch>(m_tagebuch, m_lebensmittel);
    m_rezeptbefehle = std::make_unique<Rezeptbefehle>(*m_rezeptbuch, m_tagebuch, m_lebensmittel,
                                                      m_tagesplan, m_browser->fenster());
    // Handed over as functions, so that selection and displayed food are looked up at the time of
    // the call.
    m_rezeptbefehle->setPlanauswahl([this] { return planauswahl(); });
    m_rezeptbefehle->setAngezeigtesLebensmittel(
        [this] { return m_browser->angezeigterSchluessel(); });
    m_menue->rezepteEinhaengen({m_rezeptbefehle->alsRezeptSpeichernAktion(),
                                m_rezeptbefehle->rezeptOeffnenAktion(),
                                m_rezeptbefehle->portionFestlegenAktion()});
}

QList<int> Programm::planauswahl() const {
    QList<int> zeilen;
    const Planfenster* fenster = m_planmodul->planfenster();
    const auto* tabelle =
        fenster ? fenster->findChild<QTableView*>(QStringLiteral("PlanTabelle")) : nullptr;
    // A table without a model has no selection model either.
    if (!tabelle || !tabelle->selectionModel())
        return zeilen;
    // Only rows selected across all their columns count. The list is not sorted here.
    for (const QModelIndex& zeile : tabelle->selectionModel()->selectedRows())
        zeilen << zeile.row();
    return zeilen;
}
