/*
 * Computes a recipe as a food of its own. berechnen first checks ingredients, portions and weight
 * and returns the first fault it finds; only then does it divide by the weight. The values per 100
 * g come from summe and je100g, and the marks from Kennzeichenregeln::anwenden, which needs those
 * values finished. meldung turns a fault into a sentence and needs the same recipe, since the
 * fault holds only an ingredient's index.
 */
#include "Rezeptrechnung.h"

#include "Mengeneingabe.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace Rezeptrechnung {

namespace {

// Zero grams are allowed, and so is the largest amount itself. NaN and infinity are refused.
bool gueltigeMenge(float gramm) {
    return std::isfinite(gramm) && gramm >= 0 && gramm <= Mengeneingabe::hoechstmenge;
}

// The grams (or mg, as the value's unit) the ingredients bring, summed in their order.
double summe(const Rezept& rezept, auto wertJe100g) {
    double s = 0;
    for (const Zutat& z : rezept.zutaten)
        s += double(wertJe100g(z)) * double(z.menge) / 100.0;
    return s;
}

// 200 g at 50 kcal and 300 g at 100 kcal per 100 g bring 100 + 300 = 400 kcal; cooked down to 400
// g, that is 100 kcal per 100 g. The weight must not be zero, which berechnen ensures.
float je100g(double summe, double gewicht) {
    return float(summe / gewicht * 100.0);
}

} // namespace

std::variant<Ergebnis, Ungueltig> berechnen(const Rezept& rezept) {
    if (rezept.zutaten.empty())
        return Ungueltig{Fehler::KeineZutaten};
    // Checked before anything is summed, as a single NaN or infinite value would spoil the whole
    // result.
    for (size_t i = 0; i < rezept.zutaten.size(); ++i) {
        const Zutat& z = rezept.zutaten[i];
        if (!gueltigeMenge(z.menge))
            return Ungueltig{Fehler::MengeUngueltig, qsizetype(i)};
        bool endlich = true;
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            endlich = endlich && std::isfinite(z.lebensmittel.wert(Datenmodul::Feld(f)));
        if (z.zusatz)
            endlich = endlich && std::isfinite(z.zusatz->zucker) &&
                      std::isfinite(z.zusatz->gesaettigteFettsaeuren) &&
                      std::isfinite(z.zusatz->alkohol);
        if (!endlich)
            return Ungueltig{Fehler::WerteUngueltig, qsizetype(i)};
    }
    // Also keeps the division for the portion's weight from meeting a zero.
    if (rezept.portionen < 1)
        return Ungueltig{Fehler::PortionenUngueltig};

    // With a constant 100 per 100 g, summe yields the plain sum of the amounts: 250 g count as 100
    // × 250 / 100 = 250.
    const double gewicht = rezept.gewichtNachKochen
                               ? double(*rezept.gewichtNachKochen)
                               : summe(rezept, [](const Zutat&) { return 100.0f; });
    // Ingredients that all weigh 0 g pass the checks above and are caught here, when no cooked
    // weight is given.
    if (!std::isfinite(gewicht) || gewicht <= 0 || gewicht > double(Mengeneingabe::hoechstmenge))
        return Ungueltig{Fehler::GewichtUngueltig};
    // Water goes in cooking, the nutrients stay.
    const double trockenmasse = summe(rezept, [](const Zutat& z) {
        const Datenmodul& d = z.lebensmittel;
        return d.protein() + d.fett() + d.kh() + d.bs();
    });
    // Compared as the amounts are typed, in single precision: a weight typed as the sum of the
    // nutrients is not refused for the sum's last digits.
    if (float(gewicht) < float(trockenmasse))
        return Ungueltig{Fehler::GewichtZuKlein};

    Ergebnis e;
    e.gewicht = float(gewicht);
    e.portion = float(gewicht / rezept.portionen);
    e.lebensmittel.setName(rezept.name);
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f) {
        const auto feld = Datenmodul::Feld(f);
        e.lebensmittel.setWert(
            feld,
            je100g(summe(rezept, [feld](const Zutat& z) { return z.lebensmittel.wert(feld); }),
                   gewicht));
    }

    // One ingredient without extra values is enough to make the marks of the whole recipe
    // estimates.
    for (const Zutat& z : rezept.zutaten)
        e.kennzeichenGeschaetzt = e.kennzeichenGeschaetzt || !z.zusatz;
    const auto zusatz = [&rezept, gewicht](auto wert) {
        return je100g(summe(rezept, wert), gewicht);
    };
    // Refers to the food filled by the loop above, so the marks are judged on the recipe's values
    // after rounding to float.
    const Datenmodul& d = e.lebensmittel;
    Kennzeichenregeln::Grundlage g;
    g.gruppe = rezept.gruppe;
    // The rules search this name for purine-rich foods: a dish called "Heringssalat" matches
    // "hering" and gets "-" for gout. The names of the ingredients are not passed on.
    g.name = rezept.name;
    g.kal = d.kal();
    g.protein = d.protein();
    g.fett = d.fett();
    g.kh = d.kh();
    g.bs = d.bs();
    g.chol = d.chol();
    g.na = d.na();
    // An ingredient with 30 g carbohydrate and no extra values counts as 30 g sugars. Alone in a
    // dish of unchanged weight, that is above the 12 g limit and gives "-" for diabetes.
    g.zucker =
        zusatz([](const Zutat& z) { return z.zusatz ? z.zusatz->zucker : z.lebensmittel.kh(); });
    g.gesaettigteFettsaeuren = zusatz([](const Zutat& z) {
        return z.zusatz ? z.zusatz->gesaettigteFettsaeuren : z.lebensmittel.fett();
    });
    g.alkohol = zusatz([](const Zutat& z) { return z.zusatz ? z.zusatz->alkohol : 0.0f; });
    const Kennzeichenregeln::Ergebnis k = Kennzeichenregeln::anwenden(g);
    e.lebensmittel.setuebergewicht(k.uebergewicht);
    e.lebensmittel.setdiabetes(k.diabetes);
    e.lebensmittel.setgicht(k.gicht);
    e.lebensmittel.sethkk(k.hkk);
    return e;
}

// An index of -1 or past the end, or a food without a name, gives an empty name instead of a
// failed access.
QString meldung(const Ungueltig& fehler, const Rezept& rezept) {
    const QString zutat =
        fehler.zutat >= 0 && size_t(fehler.zutat) < rezept.zutaten.size()
            ? rezept.zutaten[size_t(fehler.zutat)].lebensmittel.name().value_or(QString())
            : QString();
    const QString hoechstens = QLocale().toString(double(Mengeneingabe::hoechstmenge), 'f', 0);
    switch (fehler.grund) {
    case Fehler::KeineZutaten:
        return QCoreApplication::translate("Tafelrat", "Das Rezept hat keine Zutaten.");
    case Fehler::MengeUngueltig:
        // Both texts go into one arg call, so that a "%2" within an ingredient's name is not taken
        // for the placeholder.
        return QCoreApplication::translate("Tafelrat",
                                           "Die Menge von „%1“ muss zwischen 0 und %2 g liegen.")
            .arg(zutat, hoechstens);
    case Fehler::WerteUngueltig:
        return QCoreApplication::translate("Tafelrat",
                                           "„%1“ hat Werte, mit denen sich nicht rechnen lässt.")
            .arg(zutat);
    case Fehler::GewichtUngueltig:
        return QCoreApplication::translate(
                   "Tafelrat",
                   "Das Gewicht nach dem Kochen muss größer als 0 und höchstens %1 g sein.")
            .arg(hoechstens);
    case Fehler::GewichtZuKlein:
        return QCoreApplication::translate(
            "Tafelrat", "Das Gewicht nach dem Kochen ist kleiner als das, was die Zutaten an "
                        "Eiweiß, Fett, Kohlenhydraten und Ballaststoffen enthalten.");
    case Fehler::PortionenUngueltig:
        return QCoreApplication::translate("Tafelrat",
                                           "Ein Rezept ergibt mindestens eine Portion.");
    }
    // Reached only with a value outside the enumeration, as each case above returns.
    return QString();
}

} // namespace Rezeptrechnung
