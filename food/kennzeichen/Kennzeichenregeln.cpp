#include "Kennzeichenregeln.h"

#include <array>
#include <utility>

namespace Kennzeichenregeln {

namespace {

using namespace Qt::StringLiterals;

const QString geeignet = u"+"_s;
const QString neutral = u"0"_s;
const QString ungeeignet = u"-"_s;

constexpr std::array<std::pair<Gruppe, const char*>, 24> gruppennamen{{
    {Gruppe::Brot, "Brot"},
    {Gruppe::Getreide, "Getreide"},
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

bool alkoholisch(const Grundlage& g) {
    return g.alkohol >= alkoholSchwelle;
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
        // Wholegrain and dried legumes: energy-dense as sold, but lean and filling.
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
    const float zuckerGrenze = istGetraenk(g.gruppe) ? 5 : 12;
    if (g.zucker > zuckerGrenze)
        return ungeeignet;
    const bool ballaststoffreich = g.bs >= 6;
    if (g.kh > 45 && g.bs < 5)
        return ungeeignet;
    if (g.zucker <= 6 && (g.kh <= 10 || ballaststoffreich))
        return geeignet;
    return neutral;
}

QString gicht(const Grundlage& g) {
    switch (g.gruppe) {
    case Gruppe::Innereien:
    case Gruppe::Meeresfruechte:
    case Gruppe::Bier:
        return ungeeignet;
    default:
        break;
    }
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
    if (alkoholisch(g) || g.na > 600 || g.chol > 150)
        return ungeeignet;
    // Saturated fat counts when there is much of it and it dominates the fat: olive oil has more
    // than butter has of some, but a small share of its fat.
    const bool vielGesaettigt =
        g.gesaettigteFettsaeuren > 5 && g.gesaettigteFettsaeuren * 3 > g.fett;
    if (vielGesaettigt)
        return ungeeignet;
    const bool wenigGesaettigt =
        g.gesaettigteFettsaeuren <= 1.5f || g.gesaettigteFettsaeuren * 4 <= g.fett;
    const float zuckerGrenze = istGetraenk(g.gruppe) ? 5 : 20;
    if (g.na <= 120 && g.chol <= 60 && g.zucker <= zuckerGrenze && wenigGesaettigt)
        return geeignet;
    return neutral;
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

Ergebnis anwenden(const Grundlage& g) {
    return {uebergewicht(g), diabetes(g), gicht(g), hkk(g)};
}

} // namespace Kennzeichenregeln
