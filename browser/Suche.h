#pragma once

#include "Datenmodul.h"
#include "Suchtreffer.h"

#include <QStringList>

#include <array>

// The two searches that fill the table's search column. Plain functions over the name lists, so
// that they can be measured and tested without a window.
namespace Suche {

struct Treffer {
    Suchtreffer liste;
    // Some database food did not contain the text; the browser then returns to the first food.
    bool nichtAlleGefunden = false;
};

// The database keys in display order with their shown names, and those case-folded once so
// that a search needs no folding per food.
struct Namensliste {
    QStringList schluessel;
    QStringList angezeigt;
    QStringList gefaltet;
};
Namensliste namensliste(const QStringList& schluessel, const QStringList& angezeigt);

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
                    const Lebensmittelverzeichnis& eigeneDaten, const Namensliste& datenbank,
                    const Lebensmittelverzeichnis& datenbankDaten);

} // namespace Suche
