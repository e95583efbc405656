#pragma once

#include "Namensindex.h"
#include "Suche.h"

namespace Suche {

// The name search as the preference "Ähnliche Schreibweisen finden" makes it: "-" first, then the
// foods whose shown names hold the text as Namenssuche forgives and ranks it, own and database
// foods together. `index` holds the database foods at their places in `datenbank`'s lists, then
// the own foods (Namenssuche::bestandsindex).
Treffer aehnlicheSuche(const QString& text, const Namenssuche::Namensindex& index,
                       const Namensliste& datenbank);

} // namespace Suche
