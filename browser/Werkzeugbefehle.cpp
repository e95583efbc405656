// The toolbar's commands, and the hand-over of foods to the plan.
#include "AppController.h"

#include "Hauptfenster.h"
#include "Plandruck.h"
#include "Planmodul.h"
#include "Toolbaranpassung.h"
#include "Werkzeugleiste.h"

// The default arrangement is used only when gespeicherteAnordnung returns no value.
void AppController::setUpToolbar() {
    toolbar = new Werkzeugleiste(m_fenster);
    toolbar->anordnen(Werkzeugleiste::gespeicherteAnordnung().value_or(
        Werkzeugleiste::toolbarDefaultItemIdentifiers()));
    connect(toolbar, &Werkzeugleiste::befehl, this, &AppController::toolbarBefehl);
    m_fenster->addToolBar(toolbar);
}

// Identifiers not listed here, such as "sport", are ignored without a message.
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

// The dialog is created on first use and shown again later, so it needs the toolbar from
// setUpToolbar to exist.
void AppController::runToolbarCustomizationPalette() {
    if (!m_anpassung)
        m_anpassung = new Toolbaranpassung(*toolbar, m_fenster);
    m_anpassung->show();
    m_anpassung->raise();
    m_anpassung->activateWindow();
}

// Creates the plan module on first demand. The member is set before the signal goes out, so a
// receiver that calls back here gets this module instead of creating a second one.
Planzugang& AppController::planmodulHolen() {
    if (!planmodul) {
        auto* p = new Planmodul(Dictionary, this);
        connect(p, &Planmodul::druckenAngefordert, p, [p] { Plandruck::druckenentscheidung(*p); });
        planmodul = p;
        emit planmodulErstellt(p);
    }
    return *planmodul;
}

void AppController::Planmoduloeffnen() {
    planmodulHolen().showWindow();
}

// The name must equal a list entry exactly; search hits are compared by the text they are listed
// under, not by key. If no list holds it, the plan window opens and nothing is handed over.
void AppController::toolbarlebensmittelweitergabe() {
    Planzugang& plan = planmodulHolen();
    plan.showWindow();
    const QString k = unuebersetztername;
    for (const QStringList& liste : {Array, KundenArray, suchArray.alleAngezeigt()})
        for (const QString& eintrag : liste)
            if (eintrag == k)
                plan.nameimportvontoolbar(eintrag);
}
