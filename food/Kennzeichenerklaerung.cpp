/*
 * Supplies the texts that explain the four disease marks: a short name for each disease, a
 * plain-text explanation for one of them and an HTML legend for all. The explanation and the
 * legend both run over the same table of signs, so a change there shows in both. The tables hold
 * the untranslated texts, and t() translates them each time they are used.
 */
#include "Kennzeichenerklaerung.h"

#include "Lokalisierung.h"

#include <array>

namespace Kennzeichenerklaerung {

namespace {

QString t(const char* text) {
    return lokalisiert(QString::fromUtf8(text));
}

// The disease written out; "HKK" is known only by its letters.
QString ausgeschrieben(Datenmodul::Kennzeichen k) {
    // The order must follow the enum Kennzeichen, which is the index. A missing entry would still
    // compile and leave a null pointer at the end.
    static const std::array<const char*, Datenmodul::AnzahlKennzeichen> namen = {
        QT_TRANSLATE_NOOP("Tafelrat", "Übergewicht"), QT_TRANSLATE_NOOP("Tafelrat", "Diabetes"),
        QT_TRANSLATE_NOOP("Tafelrat", "Gicht"),
        QT_TRANSLATE_NOOP("Tafelrat", "Herz- und Kreislauferkrankungen (HKK)")};
    return t(namen[k]);
}

struct Zeichen {
    const char* zeichen;
    const char* bedeutung;
};
// The order here is the order shown. The signs are read as Latin-1, the meanings as UTF-8.
const std::array<Zeichen, 4> zeichen = {{
    {"+", QT_TRANSLATE_NOOP("Tafelrat", "geeignet")},
    {"0", QT_TRANSLATE_NOOP("Tafelrat", "neutral: in Maßen geeignet")},
    {"-", QT_TRANSLATE_NOOP("Tafelrat", "ungeeignet: besser meiden oder selten essen")},
    {"?", QT_TRANSLATE_NOOP("Tafelrat", "ohne Kennzeichen: nicht bewertet")},
}};

} // namespace

QString krankheit(Datenmodul::Kennzeichen k) {
    // Differs from the names in ausgeschrieben only in the last entry, which stays short here.
    static const std::array<const char*, Datenmodul::AnzahlKennzeichen> namen = {
        QT_TRANSLATE_NOOP("Tafelrat", "Übergewicht"), QT_TRANSLATE_NOOP("Tafelrat", "Diabetes"),
        QT_TRANSLATE_NOOP("Tafelrat", "Gicht"), QT_TRANSLATE_NOOP("Tafelrat", "HKK")};
    return t(namen[k]);
}

QString erklaerung(Datenmodul::Kennzeichen k) {
    QStringList zeilen{
        t(QT_TRANSLATE_NOOP("Tafelrat", "Kennzeichen für %1:")).arg(ausgeschrieben(k))};
    // Adds one line for each sign below the heading, such as "+   geeignet", whichever mark is
    // asked for.
    for (const Zeichen& z : zeichen)
        zeilen << QStringLiteral("%1   %2").arg(QLatin1String(z.zeichen), t(z.bedeutung));
    return zeilen.join(QLatin1Char('\n'));
}

QString legende() {
    QString html =
        QStringLiteral("<p>%1</p><table cellspacing=\"6\">")
            .arg(t(QT_TRANSLATE_NOOP(
                "Tafelrat", "Jedes Lebensmittel trägt vier Kennzeichen: für Übergewicht, "
                            "Diabetes, Gicht und Herz- und Kreislauferkrankungen (HKK).")));
    // The translated meaning is escaped because it goes into HTML; the signs contain nothing that
    // HTML would interpret.
    for (const Zeichen& z : zeichen)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QLatin1String(z.zeichen), t(z.bedeutung).toHtmlEscaped());
    html += QStringLiteral("</table><p>%1</p>")
                .arg(t(QT_TRANSLATE_NOOP(
                           "Tafelrat",
                           "Die Kennzeichen sind Orientierungshilfen, die nach festen Regeln aus "
                           "Nährwerten und Lebensmittelgruppe abgeleitet sind. Sie sind keine "
                           "medizinische Beratung und ersetzen nicht den Rat von Ärztin, Arzt oder "
                           "Ernährungsfachkraft."))
                         .toHtmlEscaped());
    return html;
}

} // namespace Kennzeichenerklaerung
