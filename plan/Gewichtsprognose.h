#pragma once

// What eating the plan every day does to the body weight: 7000 kcal of difference between the
// daily need and the plan's energy make 1 kg.
namespace Gewichtsprognose {

struct Eingabe {
    int kalorienbedarf = 0;    // kcal per day
    int kalorienerrechnet = 0; // the plan's kcal per day
    // An empty plan projects no change: its intake counts as the need.
    bool planLeer = false;
    float gewicht = 0; // kg
    float groesse = 0; // metres
};

struct Verlust {
    float tage = 0;            // the days as entered, made positive
    float gewichtsverlust = 0; // kg over the whole days; negative for a loss
    float bmi = 0;
    float bmineu = 0; // after the change
    // What the weight chart is given, in its order.
    int diagrammgewicht = 0; // whole kg
    int diagrammbedarf = 0;
    int diagrammzufuhr = 0;
    float diagrammgroesse = 0;
};

// The change over a number of days; a negative number counts as positive.
Verlust verlustberechnen(float tage, const Eingabe& e);

// The days a wanted change in kg takes, or 0 when need and intake are equal. The direction
// follows need and intake, not the sign of the change.
float tageberechnen(float aenderung, const Eingabe& e);

} // namespace Gewichtsprognose
