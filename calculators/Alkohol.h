#pragma once

#include "Koerperwerte.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// Grams of alcohol in an amount of a drink and the hours the body needs to break them down.
namespace Alkohol {

struct Getraenk {
    const char* name;     // German name, UTF-8
    const char* englisch; // English name, or nullptr where the drink has none of its own
    float gehalt;         // grams of alcohol per 100 ml
};

// Every drink the calculator knows, in the order the names are tried.
std::span<const Getraenk> getraenke();

// Content of the drink with this German or English name, compared as whole strings with case
// and accents. No content for any other name.
std::optional<float> gehalt(const QString& name);

// The diagnostic line a few drinks leave in the log, or an empty text.
QString protokollzeile(const QString& name);

// The names the drink box offers: the English ones in an English interface where a drink has
// one, else the German ones.
QStringList angebot(bool englisch);

// amount / 100 x content, in single precision.
float gramm(int ml, float gehalt);
// Grams broken down per hour: 0.1 g per kg of body weight.
float abbaurate(float gewichtKg);
// Hours to break the grams down; 0 when the rate is 0.
float abbaudauer(float gramm, float abbaurate);

// How the grams compare with the daily limit of the sex: 20 g for a woman, 30 g for a man. Grams
// exactly at the limit leave the colour as it was.
enum class Grenze { darunter, darueber, unveraendert };
Grenze grenze(float gramm, Geschlecht geschlecht);

// The amount field turns red above this many millilitres (exactly this many keeps its colour).
inline constexpr int mengengrenzeMl = 600;

} // namespace Alkohol
