/*
 * Turns the hits of the name index into a search result, in the order the index gives them, and
 * notes whether a database food is missing from it.
 */
#include "AehnlicheSuche.h"

namespace Suche {

Treffer aehnlicheSuche(const QString& text, const Namenssuche::Namensindex& index,
                       const Namensliste& datenbank) {
    Treffer t{
        {datenbank.schluessel, datenbank.angezeigt, Suchtreffer::Liste::UnterAngezeigtemNamen}};
    t.liste.text(QStringLiteral("-"));
    const std::vector<Namenssuche::Treffer> gefunden = index.suchen(text);
    t.liste.reserve(1 + qsizetype(gefunden.size()));
    qsizetype ausDerDatenbank = 0;
    for (const Namenssuche::Treffer& treffer : gefunden) {
        const Namenssuche::Eintrag& e = index.eintrag(treffer.stelle);
        if (e.eigenes) {
            t.liste.text(e.schluessel);
        } else {
            t.liste.datenbank(treffer.stelle);
            ++ausDerDatenbank;
        }
    }
    // Own hits are not counted: with 3 database foods, 2 of them hit and 5 own hits, 2 < 3 gives
    // true.
    t.nichtAlleGefunden = ausDerDatenbank < datenbank.schluessel.size();
    return t;
}

} // namespace Suche
