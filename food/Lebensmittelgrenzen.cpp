/*
 * Judges a food's name by its code points, giving a translated reason for a refusal, and its
 * values per 100 g against one limit in grams, with a separate limit for the energy.
 */
#include "Lebensmittelgrenzen.h"

#include <QCoreApplication>

namespace Lebensmittelgrenzen {

namespace {

// The embeddings, overrides and isolates of the bidirectional text rules, and the marks.
bool richtungszeichen(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

} // namespace

std::optional<QString> namensfehler(const QString& name) {
    // Taken as code points, so a character held as a surrogate pair counts once towards the limit
    // and its U+ number is shown whole.
    const QList<uint> zeichen = QStringView(name).toUcs4();
    for (const uint c : zeichen)
        if (QChar::category(char32_t(c)) == QChar::Other_Control || richtungszeichen(c))
            return QCoreApplication::translate("Tafelrat",
                                               "Der Name enthält ein Steuerzeichen (U+%1)")
                .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
    if (zeichen.size() > laengsterName)
        return QCoreApplication::translate("Tafelrat", "Der Name ist länger als %1 Zeichen")
            .arg(laengsterName);
    return std::nullopt;
}

double grammJeEinheit(Datenmodul::Feld feld) {
    switch (feld) {
    case Datenmodul::Kal:
    case Datenmodul::AnzahlFelder:
        return 0;
    case Datenmodul::Protein:
    case Datenmodul::Fett:
    case Datenmodul::Kh:
    case Datenmodul::Bs:
        return 1;
    case Datenmodul::Vita:
        return 1e-6;
    default:
        return 1e-3;
    }
}

bool unmoeglich(Datenmodul::Feld feld, double wertJe100g) {
    if (feld == Datenmodul::Kal)
        return wertJe100g > hoechsteEnergie;
    // A field in thousandths of a gram with the value 100001 gives 100.001 g and is refused;
    // exactly 100 g passes.
    return wertJe100g * grammJeEinheit(feld) > hoechsteMasse;
}

} // namespace Lebensmittelgrenzen
