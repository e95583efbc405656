#pragma once

#include "Datenmodul.h"
#include "Planmodulprint.h"
#include "Tagesplan.h"

#include <QList>

class Koerperwerte;
class Lebensmittelbestand;
class QWidget;

// What the print jobs read: the plan's entries as they are at the print command, where their
// foods are looked up, the energy target the plan is measured against and the evaluation area.
// The jobs change nothing.
struct Druckplan {
    QList<Planeintrag> eintraege;
    const Lebensmittelbestand* bestand = nullptr;
    // kcal per day, printed as the target.
    int ziel = 0;
    // Printed by the graphic job.
    QWidget* boxinhalt = nullptr;

    // The food of entry i, or nullptr when it is found nowhere.
    const Datenmodul* lebensmittel(int i) const;
    QStringList schluessel() const;
};

// The plan to print from the owners of the entries, the foods and the body values.
Druckplan druckplan(const Tagesplan& plan, const Lebensmittelbestand& bestand,
                    const Koerperwerte& koerper, QWidget* boxinhalt);

// The amounts as printed, in whole grams.
QList<int> ganzeMengen(const Druckplan& plan);
// The energy of each entry in whole kcal; an entry whose food is found nowhere has 0.
QList<int> kalorienuebergabe(const Druckplan& plan);
// The nutrients and marks of each entry for the detailed list; an entry whose food is found
// nowhere has zeros and empty marks.
Planmodulprint::Detaillisten detaillisten(const Druckplan& plan);
