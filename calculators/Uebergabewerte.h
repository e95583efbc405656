#pragma once

// The body values handed over by the body calculators, held once for the whole process and
// shared by every plan controller. All 0 at start.
struct Uebergabewerte {
    // Daily energy target in kcal (the need, reduced where the user chose weight reduction).
    static int uebergabekal;
    // Daily energy need in kcal without reduction.
    static int uebergabekalunbereinigt;
    // Body height in metres and body weight in kg.
    static float uebergabegroesse;
    static float uebergabegewicht;
};
