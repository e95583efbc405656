#include "Schweizerspalten.h"

#include "Importfehler.h"
#include "Lokalisierung.h"

#include <QCoreApplication>

namespace Schweizerspalten {

using namespace Einheiten;

// Indexed by Bestandteil, so the order of the rows must match that enum. The text has to equal the
// header cell exactly; the unit is the one values are converted to.
const std::array<Beschreibung, AnzahlBestandteile> bestandteile{{
    {"energy kcal", kcal},
    {"protein", gramm},
    {"fat, total", gramm},
    {"carbohydrates, available", gramm},
    {"dietary fibres", gramm},
    {"cholesterol", milligramm},
    {"sodium (Na)", milligramm},
    {"potassium (K)", milligramm},
    {"calcium (Ca)", milligramm},
    {"phosphorus (P)", milligramm},
    {"magnesium (Mg)", milligramm},
    {"iron (Fe)", milligramm},
    {"vitamin A activity", mikrogrammRetinolaequivalente},
    {"vitamin B1 (thiamine)", milligramm},
    {"vitamin B2 (riboflavin)", milligramm},
    {"vitamin B6 (pyridoxine)", milligramm},
    {"vitamin C (ascorbic acid)", milligramm},
    {"alcohol", gramm},
    {"sugars", gramm},
    {"fatty acids, saturated", gramm},
    {"all-trans retinol equivalents", mikrogrammRetinolaequivalente},
    {"beta-carotene activity", mikrogrammBetacarotinaequivalente},
}};

namespace {

// The cells that follow every value column, in this order.
const std::array<const char*, 4> begleitspalten{"unit", "matrix unit", "value type", "source"};

// In the same order as the pointers in ausKopfzeile, which are filled by index.
const std::array<const char*, 5> beschreibendeSpalten{"ID", "name D", "name E", "category D",
                                                      "specific gravity"};

// Gives the 0-based position, or -1 if there is none. A second occurrence is refused, as the
// choice would be arbitrary: for "ID", "name D", "ID" the error names column 3.
qsizetype finden(const QStringList& kopf, const char* name) {
    const QString gesucht = QString::fromUtf8(name);
    const qsizetype i = kopf.indexOf(gesucht);
    if (i >= 0 && kopf.indexOf(gesucht, i + 1) >= 0)
        throw Importfehler(
            QCoreApplication::translate("Tafelrat", "Die Spalte „%1“ kommt mehrmals vor")
                .arg(gesucht),
            1, kopf.indexOf(gesucht, i + 1) + 1);
    return i;
}

[[noreturn]] void fehlt(const char* name) {
    throw Importfehler(QCoreApplication::translate("Tafelrat", "Die Spalte „%1“ fehlt")
                           .arg(QString::fromUtf8(name)),
                       1);
}

} // namespace

// One of the two headers in the first check is enough to go on; what is missing is then named
// column by column.
Spaltenplan ausKopfzeile(const QStringList& kopf) {
    // Without its two name columns the file is something else altogether.
    if (!kopf.contains(QStringLiteral("name D")) && !kopf.contains(QStringLiteral("energy kcal")))
        throw Importfehler(QCoreApplication::translate(
                               "Tafelrat",
                               "Die Datei ist keine Tabelle der Schweizer Nährwertdatenbank "
                               "(generische Lebensmittel): ihre Kopfzeile nennt weder "
                               "„name D“ noch „energy kcal“"),
                           1);
    Spaltenplan plan;
    // Every later row must have exactly this many fields.
    plan.anzahl = kopf.size();
    std::array<qsizetype*, 5> ziele{&plan.id, &plan.nameDeutsch, &plan.nameEnglisch,
                                    &plan.kategorieDeutsch, &plan.dichte};
    for (size_t i = 0; i < beschreibendeSpalten.size(); ++i) {
        *ziele[i] = finden(kopf, beschreibendeSpalten[i]);
        if (*ziele[i] < 0)
            fehlt(beschreibendeSpalten[i]);
    }
    for (int b = 0; b < AnzahlBestandteile; ++b) {
        const qsizetype wert = finden(kopf, bestandteile[size_t(b)].kopf);
        if (wert < 0)
            fehlt(bestandteile[size_t(b)].kopf);
        // The companions are checked by position, because their texts repeat after each value
        // column and finden would refuse them as duplicates. With the value at index 10, "unit"
        // must be at 11 and "source" at 14.
        for (size_t k = 0; k < begleitspalten.size(); ++k) {
            const qsizetype spalte = wert + 1 + qsizetype(k);
            const QString erwartet = QString::fromUtf8(begleitspalten[k]);
            // Past the end value() gives an empty string, so a header cut short is reported as a
            // missing column too.
            if (kopf.value(spalte) != erwartet)
                throw Importfehler(
                    QCoreApplication::translate("Tafelrat",
                                                "Nach der Spalte „%1“ fehlt die Spalte „%2“")
                        .arg(QString::fromUtf8(bestandteile[size_t(b)].kopf), erwartet),
                    1, spalte + 1);
        }
        // Value type and source are only checked, not kept.
        plan.komponenten[size_t(b)] = {wert, wert + 1, wert + 2};
    }
    return plan;
}

// Expects a plan from ausKopfzeile, whose positions all lie below anzahl; they are used as indices
// unchecked.
QList<bool> benutzteSpalten(const Spaltenplan& plan) {
    QList<bool> benutzt(plan.anzahl, false);
    for (const qsizetype spalte :
         {plan.id, plan.nameDeutsch, plan.nameEnglisch, plan.kategorieDeutsch, plan.dichte})
        benutzt[spalte] = true;
    for (const Komponente& k : plan.komponenten)
        benutzt[k.wert] = benutzt[k.einheit] = benutzt[k.bezug] = true;
    return benutzt;
}

} // namespace Schweizerspalten
