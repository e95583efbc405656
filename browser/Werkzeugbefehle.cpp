// The toolbar's commands, and the hand-over of foods to the plan.
#include "AppController.h"

#include "Hauptfenster.h"
#include "Lebensmittelbestand.h"
#include "Tagesplan.h"
#include "Toolbaranpassung.h"
#include "Werkzeugleiste.h"

void AppController::setUpToolbar() {
    m_werkzeugleiste = new Werkzeugleiste(m_fenster);
    m_werkzeugleiste->anordnen(Werkzeugleiste::gespeicherteAnordnung().value_or(
        Werkzeugleiste::toolbarDefaultItemIdentifiers()));
    connect(m_werkzeugleiste, &Werkzeugleiste::befehl, this, &AppController::toolbarBefehl);
    m_fenster->addToolBar(m_werkzeugleiste);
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
        m_anpassung = new Toolbaranpassung(*m_werkzeugleiste, m_fenster);
    m_anpassung->show();
    m_anpassung->raise();
    m_anpassung->activateWindow();
}

void AppController::Planmoduloeffnen() {
    emit planfensterGewuenscht();
}

void AppController::toolbarlebensmittelweitergabe() {
    emit planfensterGewuenscht();
    const QString k = m_angezeigterSchluessel;
    for (const QStringList& liste :
         {datenbankschluessel(), m_bestand.eigeneliste(), m_suchtreffer.alleAngezeigt()})
        for (const QString& eintrag : liste)
            if (eintrag == k)
                m_plan.anhaengen(eintrag);
}
