#pragma once

// How the body calculators hand their values to the plan.
class Planuebergabe {
public:
    virtual ~Planuebergabe() = default;

    // Daily energy target (with a chosen weight reduction) and the unreduced need, in kcal.
    virtual void anthrouebergabe(int kal) = 0;
    virtual void anthrouebergabe2(int kal) = 0;
    // Body weight in kg and height in metres; the plan shows the body-mass index from them.
    virtual void anthrouebergabegewicht(float kg) = 0;
    virtual void anthrouebergabegroesse(float meter) = 0;
};
