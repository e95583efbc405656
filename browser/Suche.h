#pragma once

#include "Datenmodul.h"
#include "Naehrwerttafel.h"
#include "Suchtreffer.h"

#include <QStringList>

#include <array>
#include <vector>

// The two searches that fill the table's search column. Plain functions over the name lists, so
// that they can be measured and tested without a window.
namespace Suche {

struct Treffer {
    Suchtreffer liste;
    // Some database food did not contain the text; the browser then returns to the first food.
    bool nichtAlleGefunden = false;
};

// What the profile search compares of a food: its protein, its energy and its marks, each mark
// as "+", "0", "-" or anything else.
struct Profilwerte {
    float protein = 0;
    float kal = 0;
    std::array<quint8, Datenmodul::AnzahlKennzeichen> kennzeichen{};
    bool vorhanden = false; // a key without a food matches nothing
    static Profilwerte von(const Datenmodul& d);
};

// The database keys in display order with their shown names, those case-folded once so that a
// search needs no folding per food, and the foods themselves for the profile search. The folded
// names lie one after the other in one UTF-8 text, so that a search runs through it in one pass.
struct Namensliste {
    QStringList schluessel;
    QStringList angezeigt;
    QByteArray gefaltet;
    // Where each folded name begins in gefaltet, and after the last its end.
    std::vector<quint32> anfang;
    Naehrwerttafel daten;
    // The place of each listed key in daten, -1 for none.
    std::vector<qint32> stelle;
    // What the profile search compares of each listed food, made at its first search rather
    // than at start.
    mutable std::vector<Profilwerte> werte;
};
// For the name search only.
Namensliste namensliste(const QStringList& schluessel, const QStringList& angezeigt);
// For both searches, with the foods of daten. stelle, when given, holds the place of each key
// among the keys of daten (as the database list gives it), so that no food is looked up.
Namensliste namensliste(const QStringList& schluessel, const QStringList& angezeigt,
                        const Naehrwerttafel& daten, const std::vector<qsizetype>& stelle = {});

// What QString::toCaseFolded gives, in a fraction of its time for ASCII text.
QString gefaltet(const QString& text);

// Own foods by name, then database foods by their shown name, each containing the text anywhere
// regardless of case; "-" comes first. An empty text is contained in nothing.
Treffer namenssuche(const QString& text, const QStringList& eigene, const Namensliste& datenbank);

// Protein or energy against a threshold with ">", "<" or "=" (exact); a disabled criterion is
// met by every food, an unknown comparison by none.
struct Schwelle {
    bool aktiv = false;
    QString vergleich;
    float wert = 0;
};
// A disease mark that must equal "+", "0" or "-"; any other text matches nothing.
struct Kennzeichenwahl {
    bool aktiv = false;
    QString wert;
};
struct Suchprofil {
    Schwelle protein;
    std::array<Kennzeichenwahl, Datenmodul::AnzahlKennzeichen> kennzeichen; // record order
    Schwelle kalorien;
};

bool passt(const Suchprofil& profil, const Datenmodul& lebensmittel);

// Own foods, then database foods, each listed under its key; no "-" entry.
Treffer profilsuche(const Suchprofil& profil, const QStringList& eigene,
                    const Lebensmittelverzeichnis& eigeneDaten, const Namensliste& datenbank);

} // namespace Suche
