#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>

#include <array>
#include <optional>
#include <vector>

// Weight in kg at the start and after 1, 2, 3 and 4 weeks.
using Wochengewichte = std::array<float, 5>;

// Projects the weight week by week: 7000 kcal of difference between need and intake make 1 kg,
// and the need shrinks or grows in proportion with the weight.
Wochengewichte gewichtsprognose(float startgewicht, int kalorienbedarf, int kalorienzufuhr);

// Weights at body-mass index 20 and 25 for a height in metres.
float unteresBmiGewicht(float groesseMeter);
float oberesBmiGewicht(float groesseMeter);

// Everything the weight chart draws, in points with the origin at the bottom left, y upward.
struct Verlaufsdiagramm {
    struct Strich {
        QLineF linie;
        qreal breite;
        QColor farbe;
    };
    struct Zone {
        QRectF rechteck; // y is the lower edge
        QColor farbe;
    };

    std::array<Zone, 3> zonen;   // upper red, lower red, green, in drawing order
    std::vector<Strich> striche; // weight line, axes, week lines, arrows, in drawing order
    bool hatGewichtslinie = false;
};

Verlaufsdiagramm verlaufsdiagramm(const Wochengewichte& gewichte, float unteresbmigewicht,
                                  float oberesbmigewicht);
