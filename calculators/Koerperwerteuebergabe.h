#pragma once

#include "Planuebergabe.h"

// Takes the body calculators' values when no plan window is connected to them: it only sets the
// process-wide body values, which every plan window reads at its next evaluation.
class Koerperwerteuebergabe : public Planuebergabe {
public:
    void anthrouebergabe(int kal) override;
    void anthrouebergabe2(int kal) override;
    void anthrouebergabegewicht(float kg) override;
    void anthrouebergabegroesse(float meter) override;
};
