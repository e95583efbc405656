/*
 * Reads an amount typed for a food against the portions in the diary, converting these into the
 * type that Portionen works with.
 */
#include "Portionsmenge.h"

#include "Tagebuch.h"

namespace Portionsmenge {

QList<Portionen::Portion> portionen(const Tagebuch& tagebuch, const QString& schluessel) {
    QList<Portionen::Portion> liste;
    for (const Tagebuch::Portion& p : tagebuch.portionen(schluessel))
        liste.append({p.name, p.gramm});
    return liste;
}

std::variant<Portionen::Menge, QString> lesen(const Tagebuch& tagebuch, const QString& schluessel,
                                              const QString& text) {
    // Parsing and the error message share this one list, so both refer to the same portions.
    const QList<Portionen::Portion> liste = portionen(tagebuch, schluessel);
    auto gelesen = Portionen::lesen(text, liste);
    if (const auto* fehler = std::get_if<Portionen::Ungueltig>(&gelesen))
        return Portionen::meldung(*fehler, liste);
    // std::get throws if the variant holds the error, which has returned above.
    return std::get<Portionen::Menge>(gelesen);
}

} // namespace Portionsmenge
