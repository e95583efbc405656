#pragma once

#include "Datenmodul.h"

#include <QString>

// What the food browser may do with the plan window: show it, hand a food over, and keep the
// plan's copy of the own foods in step with its own.
class Planzugang {
public:
    virtual ~Planzugang() = default;

    virtual void showWindow() = 0;
    // Appends the food with the default amount; a food already in the plan moves to the end.
    virtual void nameimportvontoolbar(const QString& schluessel) = 0;
    // An own food was saved: the plan's copy takes this record and is written.
    virtual void umschreibungMitName(const Datenmodul& r) = 0;
    // An own food was deleted: it leaves the plan's copy, and the plan if it stands there.
    virtual void loeschenvonkundeneintraegen(const QString& name) = 0;
};
