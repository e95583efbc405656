#pragma once

#include "Datenmodul.h"
#include "Gewichtsprognose.h"
#include "Planbewertung.h"

#include <QString>

#include <array>

class FaceView;
class GewichtsverlaufView;
class NahrstoffraumView;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class WertungView;

// The evaluation area of the plan window: the shares of the daily need with their rating bars and
// the overall judgement, the disease-mark counts, the energy split and the weight projection, as
// pages of a tab view. It shows what it is given and keeps the shown numbers that the projection
// reads back.
class Planauswertung {
public:
    // Builds the pages into the tab view, which owns them.
    explicit Planauswertung(QTabWidget* boxinhalt);
    Planauswertung(const Planauswertung&) = delete;
    Planauswertung& operator=(const Planauswertung&) = delete;

    // Percentages, bars, counts, energy split, face and the plan's energy.
    void anzeigen(const Planbewertung::Ergebnis& ergebnis);
    void kalorienbedarfAnzeigen(int kcal);
    // The target the energy share is measured against: the need, less a fifth with reduction.
    void kalorienzielAnzeigen(int kcal);
    void tageAnzeigen(float tage);
    void bmiAnzeigen(float bmi);
    // Days, weight change, both indices and the weight chart.
    void prognoseAnzeigen(const Gewichtsprognose::Verlust& verlust);

    // The shown values the projection computes from.
    int kalorienbedarf() const { return m_kalorienbedarf; }
    int kalorienerrechnet() const { return m_kalorienerrechnet; }
    bool planLeer() const { return m_planLeer; }
    float tage() const { return m_tage; }

    // By record field: energy first, then the sixteen nutrients.
    std::array<QLineEdit*, Datenmodul::AnzahlFelder> gesamtfelder{};
    // Beside each share: the plan's sum and the need, "1.289 von 2.428 kcal".
    std::array<QLabel*, Datenmodul::AnzahlFelder> gesamtabsolut{};
    std::array<WertungView*, Datenmodul::AnzahlFelder> gesamtviews{};
    // By mark (overweight, diabetes, gout, HKK), then "+", "0", "-".
    std::array<std::array<QLineEdit*, 3>, Datenmodul::AnzahlKennzeichen> kennzeichenfelder{};
    FaceView* planbeurteilungfaceview = nullptr;
    NahrstoffraumView* kreisansicht = nullptr;
    QLineEdit* Kalorienbedarf = nullptr;
    QLineEdit* Kalorienziel = nullptr;
    QLineEdit* Kalorienerrechnet = nullptr;
    QLineEdit* Tage = nullptr;
    QLineEdit* Wunschaenderung = nullptr; // a wanted weight change in kg
    QLineEdit* Gewichtsverlust = nullptr;
    QLineEdit* BMI = nullptr;
    QLineEdit* BMIneu = nullptr;
    GewichtsverlaufView* gewichtview = nullptr;

private:
    QWidget* seiteTagesbedarf();
    QWidget* seiteKennzeichen();
    QWidget* seiteEnergieverteilung();
    QWidget* seiteGewichtsprognose();

    int m_kalorienbedarf = 0;
    int m_kalorienerrechnet = 0;
    bool m_planLeer = true;
    float m_tage = 7;
};

// Number texts of the evaluation in the user's locale. A percentage shows one decimal where it
// has a fraction; days likewise with two.
QString prozentText(float prozent);
QString tageText(float tage);
// Two decimals, for weight changes and indices; a value that shows as zero has no sign.
QString zweiStellen(float wert);
// A sum beside its need with the field's unit, "1.289 von 2.428 kcal".
QString absolutText(Datenmodul::Feld feld, double summe, double bedarf);
// What each colour of a field's bar means, one line per band: "Grün: genug (70 bis 100 %)".
QString farblegende(Datenmodul::Feld feld);
