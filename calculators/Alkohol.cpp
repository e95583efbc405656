/*
 * Looks up the alcohol content of a drink in a fixed table and turns an amount into grams, hours
 * of breakdown and a verdict against a daily limit. The functions keep no state: the caller takes
 * the content from gehalt, passes it to gramm, and divides the grams by the result of abbaurate in
 * abbaudauer. The same table feeds the list of names on offer, so a name from angebot can be
 * looked up again as it stands.
 */
#include "Alkohol.h"

namespace Alkohol {

namespace {

// The order counts twice: angebot offers the names in it, and gehalt stops at the first row that
// matches. A null English name means that the German one serves in both languages. The texts must
// be UTF-8, as they are decoded that way for comparison and display.
constexpr Getraenk tabelle[] = {
    {"Malzbier", "malt liquor beer", 0.5f},
    {"Kölsch", nullptr, 4.0f},
    {"Doppelbockbier", nullptr, 6.3f},
    {"Alkoholarmes Bier", "low alcohol beer", 0.5f},
    {"Leichtbier untergärig", "light beer", 2.5f},
    {"Diät-Vollbier", "diet beer", 4.0f},
    {"Altbier", nullptr, 4.0f},
    {"Bockbier", nullptr, 5.5f},
    {"Einfachbier", nullptr, 1.2f},
    {"Exportbier", nullptr, 4.0f},
    {"Lagerbier", "lager beer", 4.0f},
    {"Nährbier", nullptr, 1.3f},
    {"Pils", "pilsner beer", 4.0f},
    {"Weizenbier", nullptr, 4.0f},
    {"Apfelwein", "cider", 4.0f},
    {"Dessertwein", "dessert wine", 11.0f},
    {"Fruchtdessertwein", "fruit dessert wine", 10.7f},
    {"Fruchtwein", "fruit wine", 7.0f},
    {"Glühwein", nullptr, 7.0f},
    {"Portwein", "port", 15.4f},
    {"Madeira", "madeira", 14.2f},
    {"Malaga", "malaga", 9.5f},
    {"Marsala", nullptr, 9.5f},
    {"Reiswein", "rice wine", 11.0f},
    {"Rosewein", "rose wine", 7.9f},
    {"Rotwein trocken leicht", "red wine lightbodied", 7.9f},
    {"Rotwein", "red wine", 9.5f},
    {"Rotwein trocken schwer", "red wine fullbodied", 9.5f},
    {"Sangria", nullptr, 9.1f},
    {"Sherry trocken", "Sherry dry", 13.4f},
    {"Sherry mild", "Sherry medium", 15.7f},
    {"Tokayer", "tokay", 14.2f},
    {"Valpolicella", nullptr, 9.5f},
    {"Weißburgunder", "pinot blanc", 9.5f},
    {"Weißwein trocken", "white wine dry", 8.3f},
    {"Weißwein halbtrocken", "white wine off-dry", 7.9f},
    {"Weißwein lieblich", "white wine sweet", 7.0f},
    {"Asti spumante", nullptr, 6.3f},
    {"Champagner", "champagne", 9.5f},
    {"Sekt trocken", "sparkling wine dry", 8.7f},
    {"Sekt lieblich", "sparkling wine sweet", 9.0f},
    {"Diabetiker Sekt", "sparkling wine diabetic", 9.0f},
    {"Eierlikör", "egg nog", 15.0f},
    {"Anisette", nullptr, 19.8f},
    {"Apfelkorn", nullptr, 15.8f},
    {"Apfelschnaps", nullptr, 16.6f},
    {"Brandy", nullptr, 22.9f},
    {"Aquavit", nullptr, 31.0f},
    {"Arrak", nullptr, 30.0f},
    {"Bacardi", nullptr, 35.6f},
    {"Birnenschnaps", "pear brandy", 31.6f},
    {"Boonekamp", nullptr, 31.6f},
    {"Bommerlunder", nullptr, 30.0f},
    {"Branntwein", nullptr, 27.0f},
    {"Calvados", nullptr, 33.2f},
    {"Campari Bitter", nullptr, 19.7f},
    {"Chantre", nullptr, 28.4f},
    {"Cherry Brandy", nullptr, 19.0f},
    {"Cocos Likör", "coconut liquor", 19.0f},
    {"Cognac", nullptr, 31.5f},
    {"Cointreau", nullptr, 31.6f},
    {"Creme de Cassis", nullptr, 12.6f},
    {"Curacao blue", nullptr, 23.7f},
    {"Curacao triple sec", nullptr, 30.8f},
    {"Doppelkorn", "Doppelkorn (corn schnapps)", 30.0f},
    {"Dry Gin", nullptr, 29.6f},
    {"Edelkirsch", nullptr, 19.8f},
    {"Fruchtlikör", "fruit liqueur", 23.7f},
    {"Gin", nullptr, 35.6f},
    {"Grand Marnier", nullptr, 31.6f},
    {"Grappa", nullptr, 35.6f},
    {"Himbeergeist", "Himbeergeist (raspberry spirits)", 29.6f},
    {"Honiglikör", "honey liqueur", 23.6f},
    {"Kirschlikör", "cherry liqueur", 16.5f},
    {"Kirschwasser", "Kirschwasser (cherry brandy)", 31.6f},
    {"Korn", "corn schnapps", 25.3f},
    {"Kräuterlikör", "herbal liqueur", 32.0f},
    {"Maraschino", nullptr, 23.7f},
    {"Obstler", "Obstler (fruit brandy)", 35.5f},
    {"Orangenlikör", "orange liqueur", 19.0f},
    {"Ouzo", nullptr, 31.6f},
    {"Pfefferminzlikör", "peppermint liqueur", 23.7f},
    {"Pfirsischlikör", "peach liqueur", 14.0f},
    {"Rum braun", "brown rum", 35.0f},
    {"Strohrum", nullptr, 63.2f},
    {"Rum weiß", "white rum", 29.6f},
    {"Samba", nullptr, 16.3f},
    {"Sambucca", nullptr, 31.6f},
    {"Tequilla", nullptr, 30.0f},
    {"Underberg", nullptr, 34.9f},
    {"Wacholder", nullptr, 25.3f},
    {"Weinbrand", nullptr, 30.0f},
    {"Weizenkorn", "Weizenkorn (corn schnapps)", 25.3f},
    {"Williams Christ Birnenschnaps", "Williams Christ (pear brandy)", 29.6f},
    {"Whisky Irish", nullptr, 35.6f},
    {"Whisky Scotch", nullptr, 34.0f},
    {"Wodka", "vodka", 30.0f},
    {"Zwetschgenwasser", "plum spirit", 31.6f},
    {"-", nullptr, 0.0f},
    {" ", nullptr, 0.0f},
};

// The null test has to come before the second comparison, so that a row without an English name is
// not matched through an empty string.
bool heisst(const Getraenk& g, const QString& name) {
    return name == QString::fromUtf8(g.name) ||
           (g.englisch && name == QString::fromUtf8(g.englisch));
}

// The two one-character names are placeholders, not drinks to offer.
bool platzhalter(const Getraenk& g) {
    // Both conditions are needed, and a new drink with content 0 and no English name would vanish
    // from the offer too. Giving it an English name keeps it in.
    return g.gehalt == 0 && !g.englisch;
}

} // namespace

// A view of static data, valid for the whole run. The two placeholder rows are included; angebot
// is what leaves them out.
std::span<const Getraenk> getraenke() {
    return tabelle;
}

// A result of 0 differs from no result: "-" is found with 0 grams, while an unknown name gives
// nullopt, which the calculator takes as a reason to keep its last content.
std::optional<float> gehalt(const QString& name) {
    for (const Getraenk& g : tabelle)
        if (heisst(g, name))
            return g.gehalt;
    return std::nullopt;
}

// These are fixed texts, not computed from the table, so a change to a content there does not
// reach them.
QString protokollzeile(const QString& name) {
    if (name == QStringLiteral("Malzbier") || name == QStringLiteral("malt liquor beer"))
        return QStringLiteral("< 0,5  Alkohol");
    if (name == QStringLiteral("Kölsch"))
        return QStringLiteral("5  Alkohol");
    if (name == QStringLiteral("Doppelbockbier"))
        return QStringLiteral("6  Alkohol");
    return {};
}

QStringList angebot(bool englisch) {
    QStringList namen;
    // In English "Pils" is offered as "pilsner beer", while "Altbier", which has no English name,
    // stays as it is.
    for (const Getraenk& g : tabelle)
        if (!platzhalter(g))
            namen << QString::fromUtf8(englisch && g.englisch ? g.englisch : g.name);
    return namen;
}

float gramm(int ml, float gehalt) {
    // The amount becomes a float before the division, so 50 ml counts as 0.5 and not 0. 500 ml of
    // a drink with content 4 gives 5 x 4 = 20 g.
    return (float(ml) / 100.0f) * gehalt;
}

float abbaurate(float gewichtKg) {
    // Multiplied in double and narrowed once at the end; using 0.1f instead could change the last
    // digit. 80 kg gives 8 g per hour.
    return float(double(gewichtKg) * 0.1);
}

float abbaudauer(float gramm, float abbaurate) {
    // The rate is 0 when the weight passed to abbaurate is 0, as happens while the measures are
    // closed. Otherwise 20 g at 8 g per hour take 2.5 hours.
    return abbaurate == 0 ? 0.0f : gramm / abbaurate;
}

Grenze grenze(float gramm, Geschlecht geschlecht) {
    // A value equal to the limit passes both tests below: 20 g gives unveraendert for a woman but
    // darunter for a man.
    const float limit = geschlecht == Geschlecht::Frau ? 20 : 30;
    if (gramm < limit)
        return Grenze::darunter;
    if (gramm > limit)
        return Grenze::darueber;
    return Grenze::unveraendert;
}

} // namespace Alkohol
