/*
 * Hands the tabbed data view and the name Tafelrat to the printing code.
 */
#include "AppController.h"

#include "Druckausgabe.h"
#include "Hauptfenster.h"

#include <QTabWidget>

void AppController::drucken() {
    Druckausgabe::ansichtDrucken(m_fenster->DatenAnsicht, QStringLiteral("Tafelrat"));
}
