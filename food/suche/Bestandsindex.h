#pragma once

#include "Namensindex.h"

class Lebensmittelbestand;

namespace Namenssuche {

// The index over the foods of the store: the database foods in the order of its name list
// (place i of the index is place i of Lebensmittelbestand::datenbankliste), then the own foods in
// their listed order.
Namensindex bestandsindex(const Lebensmittelbestand& bestand);

} // namespace Namenssuche
