/*
 * Answers all lookups from one constant table: the row for a name, its hourly figure, the names
 * for the box and the energy for a duration. A name from angebot is found again by sportart in
 * either language.
 */
#include "Sport.h"

#include "Ganzzahl.h"

namespace Sport {

namespace {

constexpr Sportart tabelle[] = {
    {"Badminton", "badminton", 240},
    {"Baskettball", "baskettball", 360},
    {"Bergsteigen", "mountain-climbing", 500},
    {"Eishockey", "ice-hockey", 510},
    {"Fußball", "soccer", 450},
    {"Handball", nullptr, 500},
    {"Jogging", nullptr, 440},
    {"Karate", nullptr, 670},
    {"Krafttraining", "weight-lifting", 370},
    {"Radfahren", "bicycling", 300},
    {"Reiten", "horse-riding", 300},
    {"Brustschwimmen", "swimming", 270},
    {"Ski alpin", "skiing", 500},
    {"Squash", nullptr, 510},
    {"Tanzen", "dancing", 200},
    {"Tennis", nullptr, 360},
    {"Tischtennis", "table-tennis", 220},
    {"Volleyball", nullptr, 170},
    {"Wandern", "hiking", 320},
};

} // namespace

std::span<const Sportart> sportarten() {
    return tabelle;
}

std::optional<Sportart> sportart(const QString& name) {
    // The test for a missing English name is needed: fromUtf8 of nullptr gives a null string,
    // which equals an empty one, so the empty choice would otherwise be found as Handball.
    for (const Sportart& s : tabelle)
        if (name == QString::fromUtf8(s.name) ||
            (s.englisch && name == QString::fromUtf8(s.englisch)))
            return s;
    return std::nullopt;
}

std::optional<int> kcalProStunde(const QString& name) {
    if (const auto s = sportart(name))
        return s->kcalProStunde;
    return std::nullopt;
}

QStringList angebot(bool englisch) {
    QStringList namen{QString()};
    for (const Sportart& s : tabelle)
        namen << QString::fromUtf8(englisch && s.englisch ? s.englisch : s.name);
    return namen;
}

int energie(int kcalProStunde, float stunden) {
    // 370 kcal per hour for 0.25 hours make 92.5, which gives 92.
    return abschneiden(float(kcalProStunde) * stunden);
}

} // namespace Sport
