#pragma once

#include "Datenmodul.h"
#include "Planmodulprint.h"

#include <QList>
#include <QStringList>

class QWidget;

// What the print jobs read from the plan window; they change nothing.
struct Druckplan {
    // The entries in plan order: food names and amounts in grams.
    QStringList PlanArray;
    QList<float> mengenarray;
    // Where the foods are looked up: the database first, then the own foods.
    const Lebensmittelverzeichnis* Dictionary = nullptr;
    const Lebensmittelverzeichnis* KundenDictionary = nullptr;
    // The daily energy target in kcal, printed as the need.
    int uebergabekal = 0;
    // The evaluation area, printed by the graphic job.
    QWidget* boxinhalt = nullptr;

    // The food of entry i, or nullptr when neither dictionary has it.
    const Datenmodul* lebensmittel(int i) const;
};

// The amounts as printed, in whole grams.
QList<int> ganzeMengen(const Druckplan& plan);
// The energy of each entry in whole kcal; an entry whose food is found nowhere has 0.
QList<int> kalorienuebergabe(const Druckplan& plan);
// The nutrients and marks of each entry for the detailed list; an entry whose food is found
// nowhere has zeros and empty marks.
Planmodulprint::Detaillisten detaillisten(const Druckplan& plan);
