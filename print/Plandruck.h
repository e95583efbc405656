#pragma once

#include "Druckplan.h"

class QWidget;

// The plan window's print command and its three jobs. Each job shows the print preview over the
// shared printer (Druckausgabe) and returns when it is closed; cancelling prints nothing.
namespace Plandruck {

// Asks what to print and runs the chosen job.
void druckenentscheidung(const Druckplan& plan, QWidget* fenster);
// The simple list: food, grams and kcal per entry, totals and the need.
void drucken(const Druckplan& plan, QWidget* fenster);
// The detailed list: every nutrient and mark per entry, and the totals.
void drucken3(const Druckplan& plan, QWidget* fenster);
// The evaluation graphics: the view as shown, with its selected tab.
void drucken2(QWidget* boxinhalt);

} // namespace Plandruck
