#pragma once

#include "Namensindex.h"

#include <QStringList>

#include <vector>

// What an add field offers while it is empty: the foods used last and the favourites.
namespace Namenssuche {

struct Vorschlag {
    qsizetype stelle; // the entry's place in the index
    bool zuletzt = false;
    bool favorit = false;
};

// The foods of `zuletzt` (keys, the newest first) as given, at most `hoechstensZuletzt` of them,
// then the favourites (keys) that are not among them, ordered by their shown names with case,
// accents and umlaut dots ignored. Each food comes once, marked as used last and as a favourite
// where it is both; keys the index does not know are left out.
std::vector<Vorschlag> ohneText(const Namensindex& index, const QStringList& zuletzt,
                                const QStringList& favoriten, qsizetype hoechstensZuletzt = 10);

} // namespace Namenssuche
