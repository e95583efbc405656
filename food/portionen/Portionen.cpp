/*
 * Turns typed amounts into grams, and amounts and errors back into text. lesen splits the text
 * into sign, number and word, has portionZu find the portion for the word, multiplies and checks
 * the limits. A good text gives a Menge, which anzeigen prints; a bad one gives an Ungueltig,
 * which meldung words with the help of the food's portions. Names are compared in folded form, and
 * portions that waehlbar rejects are neither matched nor listed.
 */
#include "Portionen.h"

#include "Dezimalzahl.h"
#include "Mengeneingabe.h"
#include "Namensfaltung.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Portionen {

namespace {

QString gefaltet(const QString& wort) {
    return Namensfaltung::falten(wort.simplified()).zusammengezogen;
}

// Singular and plural differ by an ending in German and English: Scheibe(n), Tasse(n), Stück(e),
// Glas/Gläser, slice(s), glass(es).
bool endungsgleich(const QString& wort, const QString& name) {
    static const QStringList endungen{u"e"_qs, u"n"_qs, u"en"_qs, u"s"_qs, u"es"_qs, u"er"_qs};
    // The longer word must be the shorter one plus exactly one listed ending: "slices" minus
    // "slice" leaves "s". Equal words leave an empty rest and fail here; portionZu has a pass of
    // its own for them.
    const auto laenger = [](const QString& lang, const QString& kurz) {
        if (!lang.startsWith(kurz))
            return false;
        const QStringView rest = QStringView(lang).mid(kurz.size());
        return std::any_of(endungen.cbegin(), endungen.cend(),
                           [rest](const QString& e) { return rest == e; });
    };
    return laenger(wort, name) || laenger(name, wort);
}

bool waehlbar(const Portion& p) {
    return std::isfinite(p.gramm) && p.gramm > 0 && !gefaltet(p.name).isEmpty();
}

// To a tenth of a gram, as the amount is shown.
float aufZehntel(float gramm) {
    return float(std::round(double(gramm) * 10) / 10);
}

bool grammwort(const QString& gefaltetesWort) {
    static const QStringList woerter{u"g"_qs, u"gr"_qs, u"gramm"_qs, u"gram"_qs, u"grams"_qs};
    return woerter.contains(gefaltetesWort);
}

// The shortest decimal text that reads back as the value, with the user's decimal mark and no
// group separators, so that it reads back as it is shown.
QString zahltext(float wert) {
    // Fixed notation avoids an exponent, which the pattern in lesen would not take. 64 characters
    // hold any finite float: up to 39 digits before the point, or about 45 after it.
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    if (fehler != std::errc())
        return QString();
    QString text = QString::fromLatin1(puffer, ende - puffer);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

// Rounds before printing, so that at most one decimal appears: 33.333 goes through 333.33 and 333
// to 33.3.
QString grammtext(float gramm) {
    return QCoreApplication::translate("Tafelrat", "%1 g").arg(zahltext(aufZehntel(gramm)));
}

} // namespace

std::optional<Portion> portionZu(const QString& wort, const QList<Portion>& portionen) {
    const QString gesucht = gefaltet(wort);
    if (gesucht.isEmpty())
        return std::nullopt;
    // The whole list is searched for the exact name first, so that a near match further up cannot
    // win: with "slices" listed before "slice", typing "slice" gives the second.
    for (const Portion& p : portionen)
        if (waehlbar(p) && gefaltet(p.name) == gesucht)
            return p;
    for (const Portion& p : portionen)
        if (waehlbar(p) && endungsgleich(gesucht, gefaltet(p.name)))
            return p;
    return std::nullopt;
}

std::variant<Menge, Ungueltig> lesen(const QString& text, const QList<Portion>& portionen) {
    // The word starts with a letter and is matched lazily, so trailing spaces stay outside it.
    // "1,5 Stück" gives "1,5" and "Stück"; "1.234,5" does not match, as a number takes one
    // separator only.
    static const QRegularExpression muster(QStringLiteral(
        R"(^\s*([+-]?)([0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)\s*(\p{L}[\p{L}\s.\-]*?)?\s*$)"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch())
        return Ungueltig{Fehler::KeineZahl, text};

    std::string ziffern = m.captured(2).toStdString();
    for (char& c : ziffern)
        if (c == ',')
            c = '.';
    const double anzahl = *dezimalzahl(ziffern);

    Menge menge;
    const QString einheit = m.captured(3);
    // Without a word, or with one for grams, the number already is the weight, and menge.portion
    // stays empty, which is how anzeigen recognises grams.
    double gramm = anzahl;
    if (!einheit.isEmpty() && !grammwort(gefaltet(einheit))) {
        const std::optional<Portion> portion = portionZu(einheit, portionen);
        if (!portion)
            return Ungueltig{Fehler::UnbekanntePortion, einheit};
        menge.portion = portion;
        menge.anzahl = float(anzahl);
        // Shown as typed, but capitalised as the portion is named.
        menge.einheit = einheit.simplified();
        if (portion->name.front().isUpper())
            menge.einheit.front() = menge.einheit.front().toUpper();
        gramm = anzahl * double(portion->gramm);
    }
    // The sign is not part of the parsed number, so "-0" passes as zero. Checked before the size,
    // so that a large negative amount is reported as negative.
    if (m.captured(1) == QLatin1String("-") && anzahl != 0)
        return Ungueltig{Fehler::Negativ, text};
    // Compared in double, before the narrowing to float could round a value just above the limit
    // down to it.
    if (gramm > double(Mengeneingabe::hoechstmenge))
        return Ungueltig{Fehler::ZuGross, text};
    menge.gramm = float(gramm);
    return menge;
}

QString meldung(const Ungueltig& fehler, const QList<Portion>& portionen) {
    switch (fehler.grund) {
    case Fehler::KeineZahl:
        return QCoreApplication::translate("Tafelrat",
                                           "„%1“ ist keine Menge. Bitte eine Zahl eingeben, "
                                           "wahlweise mit „g“ oder einer Portion dahinter, zum "
                                           "Beispiel 250 g oder 1,5 Stück.")
            .arg(fehler.text);
    case Fehler::Negativ:
        return QCoreApplication::translate("Tafelrat", "Eine Menge kann nicht negativ sein.");
    case Fehler::ZuGross:
        return QCoreApplication::translate("Tafelrat",
                                           "Die Menge ist zu groß; höchstens %1 g sind möglich.")
            .arg(QLocale().toString(double(Mengeneingabe::hoechstmenge), 'f', 0));
    case Fehler::UnbekanntePortion:
        break;
    }
    // Filtered as in portionZu, so that the message offers no portion the search would skip.
    QStringList namen;
    for (const Portion& p : portionen)
        if (waehlbar(p))
            namen << QStringLiteral("%1 (%2)").arg(p.name, grammtext(p.gramm));
    if (namen.isEmpty())
        return QCoreApplication::translate("Tafelrat",
                                           "„%1“ ist keine Portion dieses Lebensmittels; es hat "
                                           "keine. Bitte die Menge in Gramm eingeben.")
            .arg(fehler.text);
    return QCoreApplication::translate("Tafelrat",
                                       "„%1“ ist keine Portion dieses Lebensmittels. Es hat: %2.")
        .arg(fehler.text, namen.join(QStringLiteral(", ")));
}

// The count is printed unrounded, only the grams go to a tenth: 1.5 "Scheiben" of 45 g give "1,5
// Scheiben (67,5 g)" with a decimal comma.
QString anzeigen(const Menge& menge) {
    const QString gramm = grammtext(menge.gramm);
    if (!menge.portion)
        return gramm;
    return QStringLiteral("%1 %2 (%3)").arg(zahltext(menge.anzahl), menge.einheit, gramm);
}

} // namespace Portionen
