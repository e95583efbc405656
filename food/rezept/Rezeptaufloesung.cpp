/*
 * Sorts recipes so that each comes after those it holds, or reports the cycle that makes this
 * impossible. reihenfolge walks down the ingredients with its own stack and adds a recipe to the
 * result once all its ingredients are seen. Meeting a recipe that is still open means a cycle,
 * which meldung puts into a sentence.
 */
#include "Rezeptaufloesung.h"

#include <QCoreApplication>
#include <QHash>

#include <vector>

namespace Rezeptaufloesung {

namespace {

// Offen: still on the path from the start recipe; Fertig: already in the result. Foods that are no
// recipes get no entry.
enum class Stand { Offen, Fertig };

// A recipe on the way down, and how many of its ingredients are seen.
struct Schritt {
    QString rezept;
    QStringList zutaten;
    qsizetype naechste = 0;
};

} // namespace

std::variant<QStringList, Kreis> reihenfolge(const QString& rezept, const QStringList& zutaten,
                                             const Zutatenliste& zutatenVon) {
    const auto zutatenVonRezept = [&](const QString& schluessel) -> std::optional<QStringList> {
        if (schluessel == rezept)
            return zutaten;
        return zutatenVon(schluessel);
    };
    // Depth first without recursion, so that a long chain of recipes cannot exhaust the stack.
    QHash<QString, Stand> stand;
    std::vector<Schritt> weg;
    QStringList ergebnis;
    weg.push_back({rezept, zutaten});
    stand.insert(rezept, Stand::Offen);
    while (!weg.empty()) {
        // The push_back at the end of the loop may move the steps and leave this reference
        // dangling, so the counter is advanced before it and the reference is not used after it.
        Schritt& oben = weg.back();
        if (oben.naechste == oben.zutaten.size()) {
            stand.insert(oben.rezept, Stand::Fertig);
            ergebnis << oben.rezept;
            weg.pop_back();
            continue;
        }
        const QString zutat = oben.zutaten[oben.naechste++];
        const auto bekannt = stand.constFind(zutat);
        if (bekannt != stand.constEnd()) {
            if (*bekannt == Stand::Fertig)
                continue;
            // Steps before the repeated recipe only lead to the cycle and are left out: path A, B,
            // C meeting B again gives B, C, B.
            Kreis kreis;
            bool imKreis = false;
            for (const Schritt& s : weg) {
                imKreis = imKreis || s.rezept == zutat;
                if (imKreis)
                    kreis.weg << s.rezept;
            }
            kreis.weg << zutat;
            return kreis;
        }
        std::optional<QStringList> unterzutaten = zutatenVonRezept(zutat);
        if (!unterzutaten)
            continue;
        stand.insert(zutat, Stand::Offen);
        weg.push_back({zutat, std::move(*unterzutaten)});
    }
    return ergebnis;
}

QString meldung(const Kreis& kreis) {
    return QCoreApplication::translate("Tafelrat",
                                       "Ein Rezept kann sich nicht selbst enthalten: %1.")
        .arg(kreis.weg.join(QStringLiteral(" → ")));
}

} // namespace Rezeptaufloesung
