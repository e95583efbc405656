/*
 * Builds the list in two passes over places in the index: recent keys in their given order, then
 * the remaining favourites, sorted. Favourites are resolved before both, because a recent food
 * needs its favourite mark when it is added.
 */
#include "Vorschlaege.h"

#include <QSet>

#include <algorithm>

namespace Namenssuche {

std::vector<Vorschlag> ohneText(const Namensindex& index, const QStringList& zuletzt,
                                const QStringList& favoriten, qsizetype hoechstensZuletzt) {
    QSet<qsizetype> favoritenstellen;
    for (const QString& schluessel : favoriten)
        if (const auto stelle = index.stelle(schluessel))
            favoritenstellen.insert(*stelle);

    std::vector<Vorschlag> vorschlaege;
    QSet<qsizetype> gezeigt;
    for (const QString& schluessel : zuletzt) {
        if (qsizetype(vorschlaege.size()) >= hoechstensZuletzt)
            break;
        const auto stelle = index.stelle(schluessel);
        if (!stelle || gezeigt.contains(*stelle))
            continue;
        // Only foods really listed count as shown: with a limit of 1, recent keys A and B and
        // favourite B, B still follows, marked as favourite only.
        gezeigt.insert(*stelle);
        vorschlaege.push_back({*stelle, true, favoritenstellen.contains(*stelle)});
    }

    // The folded name is kept here because faltung makes it anew on each call.
    struct Favorit {
        qsizetype stelle;
        QString grundform;
    };
    std::vector<Favorit> nurFavoriten;
    for (const qsizetype stelle : std::as_const(favoritenstellen))
        if (!gezeigt.contains(stelle))
            nurFavoriten.push_back({stelle, index.faltung(stelle).grundform});
    std::sort(
        nurFavoriten.begin(), nurFavoriten.end(), [&index](const Favorit& a, const Favorit& b) {
            if (const int c = a.grundform.compare(b.grundform))
                return c < 0;
            if (const int c =
                    index.eintrag(a.stelle).angezeigt.compare(index.eintrag(b.stelle).angezeigt))
                return c < 0;
            // The set iterates in no fixed order, so the place settles equal names.
            return a.stelle < b.stelle;
        });
    for (const Favorit& f : nurFavoriten)
        vorschlaege.push_back({f.stelle, false, true});
    return vorschlaege;
}

} // namespace Namenssuche
