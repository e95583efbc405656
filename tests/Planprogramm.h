#pragma once

#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Planmodul.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QList>
#include <QStringList>

#include <memory>

// The day's plan as two lists, the keys and the amounts, for comparing with what a test expects.
inline QStringList plannamen(const Tagesplan& plan) {
    QStringList namen;
    for (const Planeintrag& e : plan.eintraege())
        namen << e.schluessel;
    return namen;
}

inline QList<float> planmengen(const Tagesplan& plan) {
    QList<float> mengen;
    for (const Planeintrag& e : plan.eintraege())
        mengen << e.menge;
    return mengen;
}

// The plan window over owners of its own, read from the files and wired as the program does.
struct Planprogramm {
    Lebensmittelbestand bestand;
    Tagebuch tagebuch;
    Tagesplan plan{tagebuch};
    Koerperwerte koerper;
    std::unique_ptr<Planmodul> modul;

    explicit Planprogramm(Lebensmittelverzeichnis datenbank) {
        bestand.setzen(std::move(datenbank),
                       Lebensmittelspeicher::laden(Lebensmittelbestand::eigeneDatei()).daten);
        QObject::connect(&bestand, &Lebensmittelbestand::eigenesEntfernt, &plan,
                         &Tagesplan::lebensmittelEntfernen);
        if (const auto meldung = tagebuch.oeffnen())
            Meldung::zeigen(nullptr, {QMessageBox::Warning, *meldung, {}, {}});
        if (const auto meldung = plan.laden())
            Meldung::zeigen(nullptr, {QMessageBox::Warning, *meldung, {}, {}});
        modul = std::make_unique<Planmodul>(bestand, plan, koerper);
    }
};
