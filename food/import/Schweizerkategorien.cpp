/*
 * Finds the food group for a Swiss category cell by searching a fixed table from top to bottom.
 * The cell's first path is cut into main and sub-category, and the first row that fits both
 * decides. Where that row says meat, the food's name is looked at as well, to tell offal from
 * muscle meat. The result depends on the two arguments alone.
 */
#include "Schweizerkategorien.h"

#include <QRegularExpression>

#include <array>

namespace Schweizerkategorien {
namespace {

using Kennzeichenregeln::Gruppe;

// Both texts are compared whole and case-sensitively, so a row must spell its category exactly as
// the export does, "Süssigkeiten" with "ss" for example.
struct Zuordnung {
    const char* haupt;
    const char* unter; // nullptr: every sub-category not listed before
    Gruppe gruppe;
};

// Sub-categories first, then the main category's default.
constexpr std::array zuordnungen{
    Zuordnung{"Alkoholfreie Getränke", "Frucht- und Gemüsesäfte", Gruppe::Saefte},
    Zuordnung{"Alkoholfreie Getränke", "Kaffee", Gruppe::KaffeeTee},
    Zuordnung{"Alkoholfreie Getränke", "Tee", Gruppe::KaffeeTee},
    Zuordnung{"Alkoholfreie Getränke", nullptr, Gruppe::Erfrischungsgetraenke},
    Zuordnung{"Alkoholhaltige Getränke", "Bier", Gruppe::Bier},
    Zuordnung{"Alkoholhaltige Getränke", nullptr, Gruppe::WeinSpirituosen},
    Zuordnung{"Brote, Flocken und Frühstückscerealien", "Brote und Brotwaren", Gruppe::Brot},
    Zuordnung{"Brote, Flocken und Frühstückscerealien",
              "Knäckebrote, Zwieback, Crackers und Waffeln", Gruppe::Brot},
    Zuordnung{"Brote, Flocken und Frühstückscerealien", nullptr, Gruppe::Getreide},
    Zuordnung{"Eier", nullptr, Gruppe::Eier},
    Zuordnung{"Fette und Öle", nullptr, Gruppe::Fette},
    Zuordnung{"Fisch", "Meeresfrüchte, Krusten- und Schalentiere", Gruppe::Meeresfruechte},
    Zuordnung{"Fisch", nullptr, Gruppe::Fisch},
    Zuordnung{"Fleisch und Innereien", nullptr, Gruppe::Fleisch},
    Zuordnung{"Fleisch- und Wurstwaren", nullptr, Gruppe::Wurst},
    Zuordnung{"Fleischersatzprodukte", nullptr, Gruppe::Huelsenfruechte},
    Zuordnung{"Früchte", "Fruchtsäfte", Gruppe::Saefte},
    Zuordnung{"Früchte", nullptr, Gruppe::Obst},
    Zuordnung{"Gemüse", "Gemüsesäfte", Gruppe::Saefte},
    Zuordnung{"Gemüse", nullptr, Gruppe::Gemuese},
    Zuordnung{"Gerichte", nullptr, Gruppe::Gerichte},
    Zuordnung{"Getreideprodukte, Hülsenfrüchte und Kartoffeln", "Hülsenfrüchte",
              Gruppe::Huelsenfruechte},
    Zuordnung{"Getreideprodukte, Hülsenfrüchte und Kartoffeln", "Kartoffeln", Gruppe::Kartoffeln},
    Zuordnung{"Getreideprodukte, Hülsenfrüchte und Kartoffeln", "Reis", Gruppe::Getreidebeilagen},
    Zuordnung{"Getreideprodukte, Hülsenfrüchte und Kartoffeln", "Teigwaren",
              Gruppe::Getreidebeilagen},
    Zuordnung{"Getreideprodukte, Hülsenfrüchte und Kartoffeln", "Mais", Gruppe::Getreidebeilagen},
    Zuordnung{"Getreideprodukte, Hülsenfrüchte und Kartoffeln", "Sonstige Getreideprodukte",
              Gruppe::Getreidebeilagen},
    Zuordnung{"Getreideprodukte, Hülsenfrüchte und Kartoffeln", nullptr, Gruppe::Getreide},
    Zuordnung{"Milch und Milchprodukte", "Frischkäse und Quark", Gruppe::Kaese},
    Zuordnung{"Milch und Milchprodukte", "Hartkäse", Gruppe::Kaese},
    Zuordnung{"Milch und Milchprodukte", "Weichkäse", Gruppe::Kaese},
    Zuordnung{"Milch und Milchprodukte", "Käseerzeugnisse", Gruppe::Kaese},
    Zuordnung{"Milch und Milchprodukte", "Rahm und Butter", Gruppe::Fette},
    Zuordnung{"Milch und Milchprodukte", nullptr, Gruppe::Milch},
    Zuordnung{"Nüsse, Samen und Ölfrüchte", nullptr, Gruppe::Nuesse},
    Zuordnung{"Salzige Snacks", "Gesalzene Nüsse, Samen, Kerne", Gruppe::Nuesse},
    Zuordnung{"Salzige Snacks", nullptr, Gruppe::Sonstiges},
    Zuordnung{"Süssigkeiten", nullptr, Gruppe::Suesses},
};

// Finds the listed words only when they stand alone and are capitalised as here: "Leber, roh"
// matches, "Leberwurst" and "Kalbsleber" do not.
bool istInnerei(const QString& name) {
    // Static, so the pattern is compiled once and not for every food. The Unicode option makes \b
    // count umlauts as letters; without it "Herz" would be found in a word like "Herzöl".
    static const QRegularExpression innereien(
        QStringLiteral(
            "\\b(Leber|Niere|Nieren|Milken|Bries|Zunge|Herz|Hirn|Kutteln|Lunge|Kalbsmilch)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    return innereien.match(name).hasMatch();
}

} // namespace

Gruppe gruppe(const QString& kategorien, const QString& name) {
    // Splitting keeps empty parts, so even an empty cell yields one element for front(). The views
    // point into kategorien and copy nothing.
    const QStringView erste = QStringView(kategorien).split(u';').front();
    const qsizetype strich = erste.indexOf(u'/');
    const QStringView haupt = strich < 0 ? erste : erste.left(strich);
    // "Milch und Milchprodukte/Hartkäse;Gerichte" gives the main category "Milch und
    // Milchprodukte" and the sub-category "Hartkäse". Without a '/' the sub-category is empty and
    // only a default row can fit.
    const QStringView unter = strich < 0 ? QStringView() : erste.mid(strich + 1);
    for (const Zuordnung& z : zuordnungen) {
        if (haupt != QString::fromUtf8(z.haupt))
            continue;
        // A row with nullptr passes here for every sub-category, so it must stand after the
        // specific rows of its main category, or those would never be reached.
        if (z.unter && unter != QString::fromUtf8(z.unter))
            continue;
        // Asked only for meat: a sausage with "Zunge" in its name stays in its own group.
        if (z.gruppe == Gruppe::Fleisch && istInnerei(name))
            return Gruppe::Innereien;
        return z.gruppe;
    }
    // Reached only when the main category has no row, as with an empty cell, since each one listed
    // has a default.
    return Gruppe::Sonstiges;
}

} // namespace Schweizerkategorien
