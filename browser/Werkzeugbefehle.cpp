// The toolbar's commands, and the hand-over of foods to the plan.
#include "AppController.h"

#include "Hauptfenster.h"
#include "Lebensmittelbestand.h"
#include "Plandruck.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Toolbaranpassung.h"
#include "Uebergabewerte.h"
#include "Werkzeugleiste.h"

void AppController::setUpToolbar() {
    toolbar = new Werkzeugleiste(m_fenster);
    toolbar->anordnen(Werkzeugleiste::gespeicherteAnordnung().value_or(
        Werkzeugleiste::toolbarDefaultItemIdentifiers()));
    connect(toolbar, &Werkzeugleiste::befehl, this, &AppController::toolbarBefehl);
    m_fenster->addToolBar(toolbar);
}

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
    if (!m_anpassung)
        m_anpassung = new Toolbaranpassung(*toolbar, m_fenster);
    m_anpassung->show();
    m_anpassung->raise();
    m_anpassung->activateWindow();
}

Planzugang& AppController::planmodulHolen() {
    if (!planmodul) {
        auto* p = new Planmodul(Dictionary, this);
        connect(p, &Planmodul::druckenAngefordert, p, [p] {
            // Until the plan window reads the owners, the print is handed its entries and foods.
            Lebensmittelbestand bestand;
            bestand.setzen(p->Dictionary, p->KundenDictionary);
            Druckplan plan{{}, &bestand, Uebergabewerte::uebergabekal, p->planfenster()->boxinhalt};
            for (qsizetype i = 0; i < p->PlanArray.size(); ++i)
                plan.eintraege << Planeintrag{p->PlanArray[i], p->mengenarray.value(i)};
            Plandruck::druckenentscheidung(plan, p->fenster());
        });
        planmodul = p;
        emit planmodulErstellt(p);
    }
    return *planmodul;
}

void AppController::Planmoduloeffnen() {
    planmodulHolen().showWindow();
}

void AppController::toolbarlebensmittelweitergabe() {
    Planzugang& plan = planmodulHolen();
    plan.showWindow();
    const QString k = unuebersetztername;
    for (const QStringList& liste : {Array, KundenArray, suchArray.alleAngezeigt()})
        for (const QString& eintrag : liste)
            if (eintrag == k)
                plan.nameimportvontoolbar(eintrag);
}
