#include "Kennzeichenregeln.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace Kennzeichenregeln {

namespace {

using namespace Qt::StringLiterals;

const QString geeignet = u"+"_s;
const QString neutral = u"0"_s;
const QString ungeeignet = u"-"_s;

constexpr std::array<std::pair<Gruppe, const char*>, 25> gruppennamen{{
    {Gruppe::Brot, "Brot"},
    {Gruppe::Getreide, "Getreide"},
    {Gruppe::Getreidebeilagen, "Getreidebeilagen"},
    {Gruppe::Kartoffeln, "Kartoffeln"},
    {Gruppe::Huelsenfruechte, "Huelsenfruechte"},
    {Gruppe::Gemuese, "Gemuese"},
    {Gruppe::Obst, "Obst"},
    {Gruppe::Nuesse, "Nuesse"},
    {Gruppe::Milch, "Milch"},
    {Gruppe::Kaese, "Kaese"},
    {Gruppe::Eier, "Eier"},
    {Gruppe::Fleisch, "Fleisch"},
    {Gruppe::Innereien, "Innereien"},
    {Gruppe::Wurst, "Wurst"},
    {Gruppe::Fisch, "Fisch"},
    {Gruppe::Meeresfruechte, "Meeresfruechte"},
    {Gruppe::Fette, "Fette"},
    {Gruppe::Suesses, "Suesses"},
    {Gruppe::Erfrischungsgetraenke, "Erfrischungsgetraenke"},
    {Gruppe::Saefte, "Saefte"},
    {Gruppe::KaffeeTee, "KaffeeTee"},
    {Gruppe::Bier, "Bier"},
    {Gruppe::WeinSpirituosen, "WeinSpirituosen"},
    {Gruppe::Gerichte, "Gerichte"},
    {Gruppe::Sonstiges, "Sonstiges"},
}};

// From this much alcohol on (g per 100 g) a food counts as an alcoholic drink; alcohol-free
// beer stays below it.
constexpr float alkoholSchwelle = 1.0f;

// More sodium than this (1.5 g salt per 100 g, "high in salt" on front-of-pack labels) and a
// food is suitable for nobody: every mark is at best neutral.
constexpr float vielNatrium = 600;

// Rice, pasta, grains and pulses take up about one and a half times their weight of water when
// cooked: 100 g dry rice make about 250 g cooked rice.
constexpr float quellfaktor = 2.5f;

bool alkoholisch(const Grundlage& g) {
    return g.alkohol >= alkoholSchwelle;
}

bool salzig(const Grundlage& g) {
    return g.na > vielNatrium;
}

// Saturated fatty acids that count: much of them, and more than a third of the fat (butter,
// cheese, fatty meat and sausage, coconut fat; not olive or rapeseed oil).
bool vielGesaettigt(const Grundlage& g) {
    return g.gesaettigteFettsaeuren > 5 && g.gesaettigteFettsaeuren * 3 > g.fett;
}

QString hoechstensNeutral(const QString& kennzeichen) {
    return kennzeichen == geeignet ? neutral : kennzeichen;
}

QString uebergewicht(const Grundlage& g) {
    if (alkoholisch(g))
        return ungeeignet;
    if (istGetraenk(g.gruppe)) {
        if (g.kal <= 10)
            return geeignet;
        return g.kal <= 30 ? neutral : ungeeignet;
    }
    if (g.kal > 250) {
        // Wholegrain flour, flakes and crispbread: energy-dense as sold, but lean and filling.
        const bool ballaststoffreichUndMager = g.bs >= 6 && g.fett <= 10;
        return ballaststoffreichUndMager ? neutral : ungeeignet;
    }
    if (g.kal > 150)
        return neutral;
    return g.zucker <= 12 ? geeignet : neutral;
}

QString diabetes(const Grundlage& g) {
    if (alkoholisch(g))
        return ungeeignet;
    if (istGetraenk(g.gruppe) && g.zucker > 5)
        return ungeeignet;
    // Processed meat raises the risk of type-2 diabetes and its complications.
    if (g.gruppe == Gruppe::Wurst)
        return ungeeignet;
    if (g.zucker > 12) {
        // Whole fruit in normal portions is recommended; dried and sweetened fruit is not.
        const bool ganzesObst = g.gruppe == Gruppe::Obst && g.zucker <= 20;
        return ganzesObst ? neutral : ungeeignet;
    }
    const bool wenigVerfuegbareKohlenhydrate = g.kh <= 10 || g.bs >= 6;
    if (g.zucker <= 6 && wenigVerfuegbareKohlenhydrate && !vielGesaettigt(g))
        return geeignet;
    return neutral;
}

QString gicht(const Grundlage& g) {
    if (purinreich(g) || g.gruppe == Gruppe::Bier)
        return ungeeignet;
    if (alkoholisch(g))
        return ungeeignet;
    // Fructose raises uric acid; sweet drinks bring the most of it.
    if (istGetraenk(g.gruppe) && g.zucker > 5)
        return ungeeignet;
    switch (g.gruppe) {
    case Gruppe::Fleisch:
    case Gruppe::Wurst:
    case Gruppe::Fisch:
    case Gruppe::Huelsenfruechte:
        return neutral;
    case Gruppe::Gerichte:
    case Gruppe::Sonstiges:
        if (g.protein >= 8)
            return neutral;
        break;
    default:
        break;
    }
    return g.zucker > 20 ? neutral : geeignet;
}

QString hkk(const Grundlage& g) {
    if (alkoholisch(g) || salzig(g) || g.chol > 150)
        return ungeeignet;
    if (vielGesaettigt(g))
        return ungeeignet;
    const bool wenigGesaettigt =
        g.gesaettigteFettsaeuren <= 1.5f || g.gesaettigteFettsaeuren * 4 <= g.fett;
    const float zuckerGrenze = istGetraenk(g.gruppe) ? 5 : 20;
    if (g.na <= 120 && g.chol <= 60 && g.zucker <= zuckerGrenze && wenigGesaettigt)
        return geeignet;
    return neutral;
}

bool trockeneBeilage(const Grundlage& g) {
    if (g.gruppe != Gruppe::Getreidebeilagen && g.gruppe != Gruppe::Huelsenfruechte)
        return false;
    // Dry matter: what is not water. Fat-rich pastry filed with the grains is no staple.
    const float trockenmasse = g.protein + g.fett + g.kh + g.bs;
    return trockenmasse >= 70 && g.fett <= 20;
}

} // namespace

std::optional<Gruppe> gruppeAusName(const QString& name) {
    for (const auto& [gruppe, text] : gruppennamen) {
        if (name == QLatin1StringView(text))
            return gruppe;
    }
    return std::nullopt;
}

QString gruppenname(Gruppe g) {
    for (const auto& [gruppe, text] : gruppennamen) {
        if (gruppe == g)
            return QString::fromLatin1(text);
    }
    return {};
}

bool istGetraenk(Gruppe g) {
    switch (g) {
    case Gruppe::Erfrischungsgetraenke:
    case Gruppe::Saefte:
    case Gruppe::KaffeeTee:
    case Gruppe::Bier:
    case Gruppe::WeinSpirituosen:
        return true;
    default:
        return false;
    }
}

bool purinreich(const Grundlage& g) {
    if (g.gruppe == Gruppe::Innereien || g.gruppe == Gruppe::Meeresfruechte)
        return true;
    // Oils pressed from wheat germ or fish carry no purines.
    if (g.gruppe == Gruppe::Fette)
        return false;
    static const QRegularExpression namen(
        QStringLiteral("hering|matjes|bückling|rollmops|sardin|sardell|anchovi|sprott|makrele|"
                       "forelle|thunfisch|\\bthon|kaviar|rogen|"
                       "garnele|crevette|krabbe|scampi|hummer|languste|muscheln?\\b|austern?\\b|"
                       "tintenfisch|kalmar|calamar|oktopus|"
                       "hefe\\b|hefeextrakt|hefeflocken|fleischextrakt|"
                       "(fleisch|rinder|hühner|geflügel|knochen)brühe|bouillon, (fleisch|geflügel)|"
                       "weizenkeim"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return namen.match(g.name).hasMatch();
}

Grundlage wieVerzehrt(const Grundlage& g) {
    if (!trockeneBeilage(g))
        return g;
    Grundlage gegart = g;
    for (float* wert :
         {&gegart.kal, &gegart.protein, &gegart.fett, &gegart.kh, &gegart.zucker,
          &gegart.gesaettigteFettsaeuren, &gegart.alkohol, &gegart.bs, &gegart.chol, &gegart.na})
        *wert /= quellfaktor;
    return gegart;
}

Ergebnis anwenden(const Grundlage& grundlage) {
    const Grundlage g = wieVerzehrt(grundlage);
    // Salt: less than 5 g a day for everyone, and high blood pressure comes with overweight,
    // diabetes and gout often.
    if (salzig(g))
        return {hoechstensNeutral(uebergewicht(g)), hoechstensNeutral(diabetes(g)),
                hoechstensNeutral(gicht(g)), hkk(g)};
    return {uebergewicht(g), diabetes(g), gicht(g), hkk(g)};
}

} // namespace Kennzeichenregeln
