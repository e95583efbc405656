#pragma once

#include "Gewichtsverlaufrechnung.h"
#include "Uebersichtsrechnung.h"

class Koerperwerte;
class Lebensmittelbestand;
class Tagebuch;

// What the diary's windows and its report read from the owners: the diary, the foods and the
// body values. They keep references; every window holds one and asks it anew after a change.
struct Tagebuchquellen {
    Tagebuch& tagebuch;
    const Lebensmittelbestand& lebensmittel;
    const Koerperwerte& koerper;

    Planbewertung::Nachschlagen nachschlagen() const;
    // The name a food is shown under; its key for a food no longer known.
    QString anzeigename(const QString& schluessel) const;
    // The days von to bis evaluated against the target, from one read of the diary.
    Uebersichtsrechnung::Uebersicht uebersicht(QDate von, QDate bis) const;

    struct Gewichtsverlauf {
        QList<Gewichtsverlaufrechnung::Punkt> gemessen;
        QList<Gewichtsverlaufrechnung::Punkt> prognose;
    };
    // The weights measured in the period, and the projection from the weight at its start with
    // the need and the period's average intake.
    Gewichtsverlauf gewichtsverlauf(const Uebersichtsrechnung::Uebersicht& uebersicht) const;
};
