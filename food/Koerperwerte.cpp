#include "Koerperwerte.h"

#include "Einstellungen.h"
#include "Ganzzahl.h"
#include "Koerpermasse.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <cmath>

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
    return 1.1f;
}

Energiebedarf::Ergebnis energiebedarf(const Koerperangaben& k) {
    return Energiebedarf::berechnen({k.gewicht, arbeitsfaktor(k.arbeit),
                                     geschlechtsfaktor(k.geschlecht), k.sportkalProStunde,
                                     abschneiden(k.sportstunden), k.reduktion});
}

} // namespace Koerperrechnung

namespace {

// The preference keys. The measures, the reduction, the units and the sport's figures are
// stored as numbers, as they always were; sex and work by name.
namespace Schluessel {
const QString gewicht = QStringLiteral("Gewicht");
const QString groesse = QStringLiteral("Groesse");
const QString huefte = QStringLiteral("Huefte");
const QString taille = QStringLiteral("Taille");
const QString reduktion = QStringLiteral("Gewichtredukt");
const QString metrisch = QStringLiteral("metrik");
const QString sportkal = QStringLiteral("Sport"); // kcal of the sport's hours
const QString sportstunden = QStringLiteral("Sportm");
const QString geschlecht = QStringLiteral("Geschlecht");
const QString alter = QStringLiteral("Alter");
const QString arbeit = QStringLiteral("Arbeit");
const QString sport = QStringLiteral("Sportart");
const QString sportkalProStunde = QStringLiteral("SportkcalProStunde");
} // namespace Schluessel

const QStringList arbeitsnamen = {QStringLiteral("leicht"), QStringLiteral("mittelschwer"),
                                  QStringLiteral("schwer")};

// Reads a kept number into wert; a missing one leaves it, one that no body can have leaves it
// too and adds its key to unlesbar.
void zahlLesen(const QSettings& s, const QString& schluessel, float& wert, QStringList& unlesbar) {
    const QVariant v = s.value(schluessel);
    if (!v.isValid())
        return;
    bool ok = false;
    const float gelesen = v.toFloat(&ok);
    if (!ok || !std::isfinite(gelesen) || gelesen < 0) {
        unlesbar << schluessel;
        return;
    }
    wert = gelesen;
}

bool an(float wert) {
    return abschneiden(wert) != 0;
}

} // namespace

Koerperwerte::Koerperwerte(QObject* parent)
    : QObject(parent), m_energie(Koerperrechnung::energiebedarf(m_angaben)) {}

std::optional<QString> Koerperwerte::laden(QSettings& s) {
    Koerperangaben k;
    QStringList unlesbar;
    zahlLesen(s, Schluessel::gewicht, k.gewicht, unlesbar);
    zahlLesen(s, Schluessel::groesse, k.groesse, unlesbar);
    zahlLesen(s, Schluessel::huefte, k.huefte, unlesbar);
    zahlLesen(s, Schluessel::taille, k.taille, unlesbar);
    float reduktion = k.reduktion ? 1 : 0;
    float metrisch = k.metrisch ? 1 : 0;
    zahlLesen(s, Schluessel::reduktion, reduktion, unlesbar);
    zahlLesen(s, Schluessel::metrisch, metrisch, unlesbar);
    k.reduktion = an(reduktion);
    k.metrisch = an(metrisch);
    float alter = float(k.alter);
    zahlLesen(s, Schluessel::alter, alter, unlesbar);
    k.alter = abschneiden(alter);
    if (s.value(Schluessel::geschlecht).toString() == QLatin1String("Frau"))
        k.geschlecht = Geschlecht::Frau;
    if (const qsizetype i = arbeitsnamen.indexOf(s.value(Schluessel::arbeit).toString()); i >= 0)
        k.arbeit = Arbeit(i);
    k.sport = s.value(Schluessel::sport).toString();
    float kalProStunde = 0;
    zahlLesen(s, Schluessel::sportkalProStunde, kalProStunde, unlesbar);
    zahlLesen(s, Schluessel::sportstunden, k.sportstunden, unlesbar);
    k.sportkalProStunde = k.sport.isEmpty() ? 0 : abschneiden(kalProStunde);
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
    s.setValue(Schluessel::gewicht, k.gewicht);
    s.setValue(Schluessel::groesse, k.groesse);
    s.setValue(Schluessel::huefte, k.huefte);
    s.setValue(Schluessel::taille, k.taille);
    s.setValue(Schluessel::reduktion, k.reduktion ? 1.0f : 0.0f);
    s.setValue(Schluessel::metrisch, k.metrisch ? 1.0f : 0.0f);
    s.setValue(Schluessel::geschlecht,
               k.geschlecht == Geschlecht::Mann ? QStringLiteral("Mann") : QStringLiteral("Frau"));
    s.setValue(Schluessel::alter, k.alter);
    s.setValue(Schluessel::arbeit, arbeitsnamen[int(k.arbeit)]);
    s.setValue(Schluessel::sport, k.sport);
    s.setValue(Schluessel::sportkalProStunde, k.sportkalProStunde);
    s.setValue(Schluessel::sportstunden, k.sportstunden);
    s.setValue(Schluessel::sportkal,
               float(abschneiden(float(k.sportkalProStunde) * k.sportstunden)));
    return Einstellungen::sichern(s);
}

void Koerperwerte::setzen(const Koerperangaben& angaben) {
    if (angaben == m_angaben)
        return;
    m_angaben = angaben;
    m_energie = Koerperrechnung::energiebedarf(m_angaben);
    emit geaendert();
}

float Koerperwerte::bmi() const {
    return Koerpermasse::bmi(m_angaben.gewicht, m_angaben.groesse);
}
