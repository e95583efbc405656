// The toolbar's commands, and the hand-over of foods to the plan.
#include "AppController.h"

#include "Hauptfenster.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Plandruck.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Tagesplan.h"

#include "Toolbaranpassung.h"
#include "Werkzeugleiste.h"
#include <QSettings>

void AppController::setUpToolbar() {
    toolbar = new Werkzeugleiste(m_fenster);
    // The arrangement saved by the customisation dialog wins; the defaults serve only when none is
    // stored.
    toolbar->anordnen(Werkzeugleiste::gespeicherteAnordnung().value_or(
        Werkzeugleiste::toolbarDefaultItemIdentifiers()));
    connect(toolbar, &Werkzeugleiste::befehl, this, &AppController::toolbarBefehl);
    m_fenster->addToolBar(toolbar);
}

// Maps an item's identifier to its command; an identifier not named here does nothing.
void AppController::toolbarBefehl(const QString& kennung) {
    if (kennung == QLatin1String("plan1"))
        Planmoduloeffnen();
    else if (kennung == QLatin1String("drucken"))
        drucken();
    else if (kennung == QLatin1String("export"))
        toolbarlebensmittelweitergabe();
    else if (kennung == QLatin1String("bildschirm"))
        Ansichtdurchwechseln();
    else if (kennung == QLatin1String("neu"))
        Fenster();
    else if (kennung == QLatin1String("loeschen"))
        LoescheneigeneLM();
    else if (kennung == QLatin1String("customize"))
        runToolbarCustomizationPalette();
}

void AppController::runToolbarCustomizationPalette() {
    // The dialog is created once and shown again later; raising and activating bring it forward
    // when it is already open.
    if (!m_anpassung)
        m_anpassung = new Toolbaranpassung(*toolbar, m_fenster);
    m_anpassung->show();
    m_anpassung->raise();
    m_anpassung->activateWindow();
}

// Builds the plan's stock, day plan, body values and module together at the first call; later
// calls return the same module. Callers that use m_tagesplan must come through here first.
Planmodul& AppController::planmodulHolen() {
    if (!planmodul) {
        m_planbestand = new Lebensmittelbestand(this);
        m_planbestand->setzen(Dictionary, KundenDictionary);
        m_tagesplan = new Tagesplan(this);
        // An own food removed from the stock is thereby taken out of the day plan too.
        connect(m_planbestand, &Lebensmittelbestand::eigenesEntfernt, m_tagesplan,
                &Tagesplan::lebensmittelEntfernen);
        if (const auto meldung = m_tagesplan->laden())
            Meldung::zeigen(m_fenster, {QMessageBox::Warning, *meldung, {}, {}});
        m_koerper = new Koerperwerte(this);
        QSettings einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
        m_koerper->laden(einstellungen);
        auto* p = new Planmodul(*m_planbestand, *m_tagesplan, *m_koerper, this);
        // With p as context the connection ends with the module. The print data is gathered at
        // each request, so it shows the plan as it then stands.
        connect(p, &Planmodul::druckenAngefordert, p, [this, p] {
            Druckplan druckplan;
            for (const Planeintrag& e : m_tagesplan->eintraege()) {
                // Both lists grow together: the same index means one entry's key and its amount.
                druckplan.PlanArray << e.schluessel;
                druckplan.mengenarray << e.menge;
            }
            druckplan.Dictionary = &m_planbestand->datenbank();
            druckplan.KundenDictionary = &m_planbestand->eigene();
            druckplan.uebergabekal = m_koerper->ziel();
            druckplan.boxinhalt = p->planfenster()->boxinhalt;
            Plandruck::druckenentscheidung(druckplan, p->fenster());
        });
        // Set before the signal, so that a receiver calling planmodulHolen gets this module
        // instead of building a second.
        planmodul = p;
        emit planmodulErstellt(p);
    }
    return *planmodul;
}

void AppController::Planmoduloeffnen() {
    planmodulHolen().showWindow();
}

void AppController::toolbarlebensmittelweitergabe() {
    // Must come first, since it creates m_tagesplan when the plan has not been opened yet.
    planmodulHolen().showWindow();
    const QString k = unuebersetztername;
    // Search hits are compared by their listed text. The loops do not stop at a match, so a name
    // found in Array and again among the hits is appended twice.
    for (const QStringList& liste : {Array, KundenArray, suchArray.alleAngezeigt()})
        for (const QString& eintrag : liste)
            if (eintrag == k)
                m_tagesplan->anhaengen(eintrag);
}
