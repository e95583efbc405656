/*
 * Offers three print jobs for the plan and runs the chosen one. The two list jobs first convert
 * the plan into amounts per entry, then give Druckausgabe a callback that lays out a
 * Planmodulprint for the printer it receives and paints it. The graphics job hands its widget
 * straight to Druckausgabe. No state is kept between calls.
 */
#include "Plandruck.h"

#include "Druckausgabe.h"
#include "Lokalisierung.h"
#include "Meldung.h"
#include "Planmodulprint.h"

#include <QCoreApplication>
#include <QTabWidget>

#include <QPrinter>

namespace Plandruck {
namespace {

// The full sheet, margins included, in points, because Planmodulprint lays out its strip in points
// on whole sheets and fits them into the printable area only when painting.
QSizeF papier(const QPrinter& drucker) {
    return drucker.paperRect(QPrinter::Point).size();
}

} // namespace

void druckenentscheidung(const Druckplan& plan, QWidget* fenster) {
    const int wahl = Meldung::zeigen(
        fenster, {QMessageBox::Question,
                  QCoreApplication::translate("Tafelrat", "Drucken"),
                  QCoreApplication::translate("Tafelrat", "Was moechten Sie drucken ? "),
                  {QCoreApplication::translate("Tafelrat", "Einfache Liste"),
                   QCoreApplication::translate("Tafelrat", "Detaillierte Liste"),
                   QCoreApplication::translate("Tafelrat", "Grafische Darstellung")}});
    // The value is the position of the button in the list above, so the cases have to follow that
    // order.
    switch (wahl) {
    case 0:
        drucken(plan, fenster);
        break;
    case 1:
        drucken3(plan, fenster);
        break;
    case 2:
        // Without a view to print, this choice does nothing.
        if (plan.boxinhalt)
            drucken2(plan.boxinhalt);
        break;
    default: // the alert was closed without a choice
        break;
    }
}

void drucken(const Druckplan& plan, QWidget* fenster) {
    const QList<int> mengen = ganzeMengen(plan);
    const QList<int> kals = kalorienuebergabe(plan);
    Druckausgabe::ausgeben(
        fenster, QCoreApplication::translate("Tafelrat", "Einfache Liste"), [&](QPrinter& d) {
            // Laid out inside the callback because the row height depends on the paper of the
            // printer passed in.
            Planmodulprint(plan.PlanArray, mengen, kals, plan.uebergabekal, papier(d)).drucken(d);
        });
}

void drucken3(const Druckplan& plan, QWidget* fenster) {
    const QList<int> mengen = ganzeMengen(plan);
    const QList<int> kals = kalorienuebergabe(plan);
    const Planmodulprint::Detaillisten werte = detaillisten(plan);
    Druckausgabe::ausgeben(
        fenster, QCoreApplication::translate("Tafelrat", "Detaillierte Liste"), [&](QPrinter& d) {
            // The extra argument selects the constructor of the detailed list.
            Planmodulprint(plan.PlanArray, mengen, kals, plan.uebergabekal, werte, papier(d))
                .drucken(d);
        });
}

void drucken2(QWidget* boxinhalt) {
    Druckausgabe::ansichtDrucken(boxinhalt,
                                 QCoreApplication::translate("Tafelrat", "Grafische Darstellung"));
}

} // namespace Plandruck
