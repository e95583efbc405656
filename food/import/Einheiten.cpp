/*
 * Maps the table's unit names to a quantity and a factor, and converts between units of one
 * quantity by the ratio of their factors.
 */
#include "Einheiten.h"

namespace Einheiten {

std::optional<Einheit> ausSchweizerText(QStringView text) {
    // Compared exactly, case and blanks included.
    if (text == u"gram")
        return gramm;
    if (text == u"milligram")
        return milligramm;
    if (text == u"microgram")
        return Einheit{Groesse::Masse, 1e-6};
    if (text == u"kilocalorie")
        return kcal;
    if (text == u"retinol equivalent")
        return mikrogrammRetinolaequivalente;
    if (text == u"beta-carotene equivalent")
        return mikrogrammBetacarotinaequivalente;
    return std::nullopt;
}

std::optional<double> umrechnen(double wert, Einheit von, Einheit nach) {
    if (von.groesse != nach.groesse)
        return std::nullopt;
    if (von.faktor == nach.faktor)
        return wert;
    // For 250 mg in g: 250 * (1e-3 / 1) = 0.25.
    return wert * (von.faktor / nach.faktor);
}

} // namespace Einheiten
