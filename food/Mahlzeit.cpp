/*
 * Turns a Mahlzeit into its shown name, a stored number into a Mahlzeit, and a time of day into
 * the meal it falls in.
 */
#include "Mahlzeit.h"

#include "Lokalisierung.h"

#include <QCoreApplication>

#include <array>

namespace {

// Indexed by the enum's value, so the order must follow Mahlzeit. The texts are only marked here;
// mahlzeitName translates them at each call.
const std::array<const char*, anzahlMahlzeiten> namen = {
    QT_TRANSLATE_NOOP("Tafelrat", "Frühstück"), QT_TRANSLATE_NOOP("Tafelrat", "Mittagessen"),
    QT_TRANSLATE_NOOP("Tafelrat", "Abendessen"), QT_TRANSLATE_NOOP("Tafelrat", "Zwischenmahlzeit")};

} // namespace

QString mahlzeitName(Mahlzeit mahlzeit) {
    return lokalisiert(QString::fromUtf8(namen[size_t(mahlzeit)]));
}

std::optional<Mahlzeit> mahlzeitAusZahl(int zahl) {
    if (zahl < 0 || zahl >= anzahlMahlzeiten)
        return std::nullopt;
    return Mahlzeit(zahl);
}

Mahlzeit mahlzeitZurZeit(QTime zeit) {
    // Each bound belongs to the next meal: 10:30 gives Mittagessen, while 00:15 is still
    // Fruehstueck.
    if (zeit < QTime(10, 30))
        return Mahlzeit::Fruehstueck;
    if (zeit < QTime(14, 30))
        return Mahlzeit::Mittagessen;
    if (zeit < QTime(17, 30))
        return Mahlzeit::Zwischenmahlzeit;
    if (zeit < QTime(22, 0))
        return Mahlzeit::Abendessen;
    return Mahlzeit::Zwischenmahlzeit;
}
