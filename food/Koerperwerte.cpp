/*
 * Keeps the body values in memory, moves them to and from the preferences, and derives the energy
 * need from them. laden fills a fresh set of defaults and hands it to setzen, which stores it,
 * recomputes the energy result and emits geaendert if anything differs. sichern walks the same
 * table of numbers in the other direction, so an entry added there is both read and written. Work
 * and the choice of reference values are kept as names whose place in a list equals the enum
 * value.
 */
#include "Koerperwerte.h"

#include "Einstellungen.h"
#include "Ganzzahl.h"
#include "Koerpermasse.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <cmath>
#include <type_traits>
#include <variant>

namespace Koerperrechnung {

float geschlechtsfaktor(Geschlecht g) {
    return g == Geschlecht::Mann ? Energiebedarf::mann : Energiebedarf::frau;
}

float arbeitsfaktor(Arbeit a) {
    switch (a) {
    case Arbeit::Leicht:
        return 1.1f;
    case Arbeit::Mittelschwer:
        return 1.3f;
    case Arbeit::Schwer:
        return 1.5f;
    }
    // Reached only by a value outside the enum, which then counts as light work.
    return 1.1f;
}

// The sport hours go in as whole hours, so 1.5 hours count as 1 here, while the kcal that sichern
// writes for other programs use the full 1.5.
Energiebedarf::Ergebnis energiebedarf(const Koerperangaben& k) {
    return Energiebedarf::berechnen({k.gewicht, arbeitsfaktor(k.arbeit),
                                     geschlechtsfaktor(k.geschlecht), k.sportkalProStunde,
                                     abschneiden(k.sportstunden), k.reduktion});
}

} // namespace Koerperrechnung

namespace {

// Every kept number: its key and its place among the values, whose starting value is the
// default. Measures, reduction and units are stored as floats, as they always were.
struct Zahlwert {
    const char* schluessel;
    // A pointer to a member of one of three types; std::visit picks the matching conversion when
    // reading and writing.
    std::variant<float Koerperangaben::*, int Koerperangaben::*, bool Koerperangaben::*> ort;
};
const Zahlwert zahlwerte[] = {
    {"Gewicht", &Koerperangaben::gewicht},
    {"Groesse", &Koerperangaben::groesse},
    {"Huefte", &Koerperangaben::huefte},
    {"Taille", &Koerperangaben::taille},
    {"Gewichtredukt", &Koerperangaben::reduktion},
    {"metrik", &Koerperangaben::metrisch},
    {"Alter", &Koerperangaben::alter},
    {"SportkcalProStunde", &Koerperangaben::sportkalProStunde},
    {"Sportm", &Koerperangaben::sportstunden},
};
// Sex and work by name, the sport by its name in the sport table.
const QString geschlechtSchluessel = QStringLiteral("Geschlecht");
const QString arbeitSchluessel = QStringLiteral("Arbeit");
const QString sportSchluessel = QStringLiteral("Sportart");
// The kcal of the sport's hours, written for other programs and not read.
const QString sportkalSchluessel = QStringLiteral("Sport");

// The choice of reference values by name, and the own values by nutrient in a group of their
// own; the fields before fibre have no need of their own.
const QString referenzSchluessel = QStringLiteral("Referenzwerte");
// Same order as Referenzwerte::Wahl: laden casts the position to the enum and sichern indexes with
// it, so a reordering on one side would change the meaning of kept choices.
const QStringList referenznamen = {
    QStringLiteral("Standard"), QStringLiteral("NachAlterUndGeschlecht"), QStringLiteral("Eigene")};
const QString eigeneGruppe = QStringLiteral("EigeneReferenzwerte/");
constexpr int ersterEigenerWert = Datenmodul::Bs;
// One key per field from Bs on, in the order of Datenmodul's fields. A missing name would still
// compile and leave a null pointer at the end.
const std::array<const char*, Datenmodul::AnzahlFelder - ersterEigenerWert> eigeneSchluessel = {
    "Ballaststoffe", "Cholesterin", "Natrium",   "Kalium",    "Calcium",   "Phosphor", "Magnesium",
    "Eisen",         "VitaminA",    "VitaminB1", "VitaminB2", "VitaminB6", "VitaminC"};

// feld must be at least ersterEigenerWert, since the unsigned subtraction would otherwise wrap.
// The field Bs gives "EigeneReferenzwerte/Ballaststoffe".
QString eigenerSchluessel(size_t feld) {
    return eigeneGruppe + QLatin1String(eigeneSchluessel[feld - ersterEigenerWert]);
}

// Where the first start asked for the personal values.
const QString erfragtSchluessel = QStringLiteral("PersoenlicheAngabenErfragt");

// Same order as Arbeit, which is cast to and from the position in this list.
const QStringList arbeitsnamen = {QStringLiteral("leicht"), QStringLiteral("mittelschwer"),
                                  QStringLiteral("schwer")};

// The kept number, none where nothing is kept; one that no body can have (not a number,
// infinite, negative) is none too and adds its key to unlesbar.
std::optional<float> zahlLesen(const QSettings& s, const QString& schluessel,
                               QStringList& unlesbar) {
    const QVariant v = s.value(schluessel);
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const float gelesen = v.toFloat(&ok);
    // toFloat also accepts texts such as "nan" and "inf" and reports success, so ok alone does not
    // suffice. Zero passes.
    if (!ok || !std::isfinite(gelesen) || gelesen < 0) {
        unlesbar << schluessel;
        return std::nullopt;
    }
    return gelesen;
}

} // namespace

// m_angaben is declared before m_energie and so is initialised first; the energy result therefore
// matches the starting values from the beginning.
Koerperwerte::Koerperwerte(QObject* parent)
    : QObject(parent), m_energie(Koerperrechnung::energiebedarf(m_angaben)) {}

std::optional<QString> Koerperwerte::laden(QSettings& s) {
    // Starts from the defaults, not from the current values, so loading again also resets whatever
    // is not kept.
    Koerperangaben k;
    QStringList unlesbar;
    for (const Zahlwert& z : zahlwerte) {
        const std::optional<float> wert = zahlLesen(s, QLatin1String(z.schluessel), unlesbar);
        if (!wert)
            continue;
        std::visit(
            [&k, wert](auto ort) {
                using Art = std::remove_reference_t<decltype(k.*ort)>;
                // All numbers arrive as float and are converted by the member's own type: a kept
                // 25.9 becomes the age 25, and a flag is set when the whole part is not 0.
                if constexpr (std::is_same_v<Art, float>)
                    k.*ort = *wert;
                else if constexpr (std::is_same_v<Art, bool>)
                    k.*ort = abschneiden(*wert) != 0;
                else
                    k.*ort = abschneiden(*wert);
            },
            z.ort);
    }
    // Any other text, or none, leaves the default Mann.
    if (s.value(geschlechtSchluessel).toString() == QLatin1String("Frau"))
        k.geschlecht = Geschlecht::Frau;
    // indexOf returns -1 for a missing or unknown name; the default then stays, without a message.
    if (const qsizetype i = arbeitsnamen.indexOf(s.value(arbeitSchluessel).toString()); i >= 0)
        k.arbeit = Arbeit(i);
    k.sport = s.value(sportSchluessel).toString();
    // The kcal per hour belong to a sport, so without one a kept number is dropped. The hours stay
    // as read.
    if (k.sport.isEmpty())
        k.sportkalProStunde = 0;
    if (const qsizetype i = referenznamen.indexOf(s.value(referenzSchluessel).toString()); i >= 0)
        k.referenzwahl = Referenzwerte::Wahl(i);
    for (size_t feld = ersterEigenerWert; feld < k.eigeneReferenzwerte.size(); ++feld)
        if (const std::optional<float> wert = zahlLesen(s, eigenerSchluessel(feld), unlesbar))
            k.eigeneReferenzwerte[feld] = {*wert, 0};
    // Going through setzen keeps the energy result in step and emits geaendert, though not when
    // the loaded values equal the present ones.
    setzen(k);
    if (unlesbar.isEmpty())
        return std::nullopt;
    return QCoreApplication::translate("Tafelrat",
                                       "Einige Körperwerte in den Einstellungen sind keine "
                                       "gültigen Zahlen (%1); es gelten die Startwerte.")
        .arg(unlesbar.join(QStringLiteral(", ")));
}

std::optional<QString> Koerperwerte::sichern(QSettings& s) const {
    const Koerperangaben& k = m_angaben;
    for (const Zahlwert& z : zahlwerte)
        std::visit(
            [&s, &k, &z](auto ort) {
                using Art = std::remove_cvref_t<decltype(k.*ort)>;
                // Written as 1 or 0 because zahlLesen reads flags back as numbers too.
                if constexpr (std::is_same_v<Art, bool>)
                    s.setValue(QLatin1String(z.schluessel), k.*ort ? 1.0f : 0.0f);
                else
                    s.setValue(QLatin1String(z.schluessel), k.*ort);
            },
            z.ort);
    s.setValue(geschlechtSchluessel,
               k.geschlecht == Geschlecht::Mann ? QStringLiteral("Mann") : QStringLiteral("Frau"));
    s.setValue(arbeitSchluessel, arbeitsnamen[int(k.arbeit)]);
    s.setValue(sportSchluessel, k.sport);
    // The product is cut to whole kcal: 450 kcal per hour for 1.5 hours are kept as 675.
    s.setValue(sportkalSchluessel, float(abschneiden(float(k.sportkalProStunde) * k.sportstunden)));
    s.setValue(referenzSchluessel, referenznamen[int(k.referenzwahl)]);
    for (size_t feld = ersterEigenerWert; feld < k.eigeneReferenzwerte.size(); ++feld)
        s.setValue(eigenerSchluessel(feld), k.eigeneReferenzwerte[feld].wert());
    return Einstellungen::sichern(s);
}

void Koerperwerte::setzen(const Koerperangaben& angaben) {
    if (angaben == m_angaben)
        return;
    // Values and energy result are both renewed before the signal, so a slot that calls ziel() or
    // bedarf() gets numbers that fit the new values.
    m_angaben = angaben;
    m_energie = Koerperrechnung::energiebedarf(m_angaben);
    emit geaendert();
}

float Koerperwerte::bmi() const {
    return Koerpermasse::bmi(m_angaben.gewicht, m_angaben.groesse);
}

// Built anew on each call, so nothing has to be refreshed when age, sex or choice change.
Referenzwerte::Tabelle Koerperwerte::bedarfstabelle() const {
    return Referenzwerte::tabelle(m_angaben.referenzwahl, m_angaben.geschlecht, m_angaben.alter,
                                  m_angaben.eigeneReferenzwerte);
}

bool Koerperwerte::erfragt(const QSettings& s) {
    // A missing key gives an invalid QVariant, which reads as false: not asked yet.
    return s.value(erfragtSchluessel).toBool();
}

void Koerperwerte::alsErfragtMerken(QSettings& s) {
    s.setValue(erfragtSchluessel, true);
}
