#pragma once

#include "Energiebedarf.h"
#include "Referenzwerte.h"

#include <QObject>
#include <QString>

#include <optional>

class QSettings;

enum class Geschlecht { Mann, Frau };
enum class Arbeit { Leicht, Mittelschwer, Schwer };

// What the person entered in the body calculators: the measures, the energy inputs and the
// sport. Starting values where nothing is kept.
struct Koerperangaben {
    float gewicht = 80;   // kg
    float groesse = 1.8f; // m
    float huefte = 86;    // cm
    float taille = 71;    // cm
    bool metrisch = true;
    Geschlecht geschlecht = Geschlecht::Mann;
    int alter = 25; // years
    Arbeit arbeit = Arbeit::Leicht;
    bool reduktion = false;
    // The sport chosen (its key in the sport table, empty for none), its kcal per hour and the
    // hours.
    QString sport;
    int sportkalProStunde = 0;
    float sportstunden = 0;
    // Which daily needs the shares are measured against, and the values typed per nutrient for
    // Referenzwerte::Wahl::Eigene (0 where none was typed).
    Referenzwerte::Wahl referenzwahl = Referenzwerte::Wahl::Standard;
    Referenzwerte::Tabelle eigeneReferenzwerte{};

    bool operator==(const Koerperangaben&) const = default;
};

namespace Koerperrechnung {
float geschlechtsfaktor(Geschlecht g);
float arbeitsfaktor(Arbeit a);
// Energy need (unreduced) and target (reduced by a fifth where the user chose a reduction).
Energiebedarf::Ergebnis energiebedarf(const Koerperangaben& k);
} // namespace Koerperrechnung

// The body values: one object for the whole program. The calculators set them; the plan, its
// evaluation and its print read them and follow every change.
class Koerperwerte : public QObject {
    Q_OBJECT
public:
    explicit Koerperwerte(QObject* parent = nullptr);

    // Reads the preferences; a value that is missing keeps its starting value. A value that is
    // kept but cannot be a body's (not a number, infinite, negative) counts as unreadable: the
    // starting value is used, and the returned text says which, to be told once.
    std::optional<QString> laden(QSettings& einstellungen);
    // Writes the values to the preferences. Returns why that failed.
    std::optional<QString> sichern(QSettings& einstellungen) const;

    const Koerperangaben& angaben() const { return m_angaben; }
    // Takes new values; announces them when anything differs.
    void setzen(const Koerperangaben& angaben);

    // Daily energy need without reduction, and the target the plan is measured against.
    int bedarf() const { return m_energie.kalunbereinigt; }
    int ziel() const { return m_energie.kal; }
    float bmi() const;
    // The daily needs of the chosen reference values for this person.
    Referenzwerte::Tabelle bedarfstabelle() const;

    // Whether the personal values were asked for once (the first-start dialog); kept in the
    // preferences, not among the values.
    static bool erfragt(const QSettings& einstellungen);
    static void alsErfragtMerken(QSettings& einstellungen);

signals:
    void geaendert();

private:
    Koerperangaben m_angaben;
    Energiebedarf::Ergebnis m_energie;
};
