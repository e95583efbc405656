/*
 * Builds the name search's index from the stock's database foods, followed by the user's own
 * foods.
 */
#include "Bestandsindex.h"

#include "Lebensmittelbestand.h"

namespace Namenssuche {

Namensindex bestandsindex(const Lebensmittelbestand& bestand) {
    const Lebensmittelspeicher::Datenbankliste& liste = bestand.datenbankliste();
    QList<Eintrag> eintraege;
    eintraege.reserve(liste.schluessel.size() + bestand.eigeneliste().size());
    // A database food without a displayed name at its position is shown under its key. Own foods
    // use one name for both.
    for (qsizetype i = 0; i < liste.schluessel.size(); ++i)
        eintraege.append(
            {liste.schluessel[i], liste.angezeigt.value(i, liste.schluessel[i]), false});
    for (const QString& name : bestand.eigeneliste())
        eintraege.append({name, name, true});
    return Namensindex(std::move(eintraege));
}

} // namespace Namenssuche
