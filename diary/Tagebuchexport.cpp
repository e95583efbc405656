/*
 * Turns diary entries into one CSV text. The function csv writes the header with kopfzeile, then
 * looks up each entry's food, scales the food's values to the amount eaten and collects the cells
 * in a Zeile, which quotes them and ends the row. Header and rows are built by separate loops over
 * the same Datenmodul ranges, so a column added to one must be added to the other at the same
 * place.
 */
#include "Tagebuchexport.h"

#include "Einheiten.h"
#include "Kennzeichenerklaerung.h"
#include "Lokalisierung.h"

#include <QCoreApplication>

#include <array>
#include <charconv>

namespace Tagebuchexport {
namespace {

// RFC 4180: a field with the separator, a quote or a line break goes in quotes, its quotes
// doubled.
QString feld(const QString& text, QChar trenner) {
    // Text without a special character goes out unchanged, so plain numbers and names carry no
    // quotes.
    if (!text.contains(trenner) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    // The inner quotes are doubled before the outer ones are added, else the outer pair would be
    // doubled too. With ';' as separator, a"b;c becomes "a""b;c".
    QString gequotet = text;
    gequotet.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + gequotet + QLatin1Char('"');
}

// A spreadsheet takes a cell that begins with one of these for a formula; a name that begins so
// is kept as text by the apostrophe spreadsheets read as "text follows" and do not show.
QString alsText(const QString& text) {
    static const QString formelbeginn = QStringLiteral("=+-@\t\r");
    // The test for empty text must come first, since front() needs at least one character.
    if (!text.isEmpty() && formelbeginn.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

// One row; every field goes through feld.
class Zeile {
public:
    explicit Zeile(QChar trenner) : m_trenner(trenner) {}
    Zeile& operator<<(const QString& text) {
        m_felder << feld(text, m_trenner);
        return *this;
    }
    // The separator stands between fields only, and the row ends in CR LF, as the RFC has it.
    QString text() const { return m_felder.join(m_trenner) + QStringLiteral("\r\n"); }

private:
    QChar m_trenner;
    QStringList m_felder;
};

QString kopfzeile(QChar trenner) {
    Zeile zeile(trenner);
    zeile << QCoreApplication::translate("Tafelrat", "Datum")
          << QCoreApplication::translate("Tafelrat", "Mahlzeit")
          << QCoreApplication::translate("Tafelrat", "Lebensmittel")
          << QCoreApplication::translate("Tafelrat", "Menge (g)");
    // From here on the columns follow the numeric order of Datenmodul::Feld and then of
    // Datenmodul::Kennzeichen.
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
        zeile << QStringLiteral("%1 (%2)").arg(wertname(Datenmodul::Feld(f)),
                                               einheit(Datenmodul::Feld(f)));
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        zeile << Kennzeichenerklaerung::krankheit(Datenmodul::Kennzeichen(k));
    return zeile.text();
}

} // namespace

QString wertname(Datenmodul::Feld feld) {
    return lokalisiert(QString::fromUtf8(Einheiten::name(feld)));
}

QString einheit(Datenmodul::Feld feld) {
    return QString::fromUtf8(Einheiten::einheit(feld));
}

QChar trennzeichen(const QLocale& locale) {
    // This keeps decimal commas from clashing with the separator: 12,5 stays one unquoted cell
    // between semicolons.
    return locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QString zahl(float wert, const QLocale& locale) {
    std::array<char, 64> puffer;
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed);
    // A finite float in fixed notation fits into the 64 characters, so the empty text is only a
    // fallback.
    if (fehler != std::errc())
        return QString();
    QString text = QString::fromLatin1(puffer.data(), ende - puffer.data());
    // to_chars ignores the locale and writes '.' and '-', so both are exchanged afterwards: 0.1
    // becomes 0,1 in a German locale.
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    text.replace(QLatin1Char('-'), locale.negativeSign());
    return text;
}

QByteArray csv(const QList<Tagebucheintrag>& eintraege, const Nachschlagen& nachschlagen,
               const Anzeigename& anzeigename, const QLocale& locale, QChar trenner) {
    QString text = kopfzeile(trenner);
    // The meals' names once, not once a row.
    std::array<QString, anzahlMahlzeiten> mahlzeiten;
    for (int m = 0; m < anzahlMahlzeiten; ++m)
        mahlzeiten[size_t(m)] = mahlzeitName(Mahlzeit(m));
    for (const Tagebucheintrag& e : eintraege) {
        // The pointer is null for a food no longer known, so every use below tests it first.
        const Datenmodul* lebensmittel = nachschlagen(e.lebensmittel);
        Zeile zeile(trenner);
        zeile << e.datum.toString(Qt::ISODate) << mahlzeiten[size_t(e.mahlzeit)]
              << alsText(lebensmittel ? anzeigename(e.lebensmittel) : e.lebensmittel)
              << zahl(e.menge, locale);
        // As the plan scales its values.
        const float faktor = e.menge / 100.0f;
        // An unknown food still gets its empty cells, so that the row has as many columns as the
        // header. For a known one, 250 g give the factor 2.5, and a value of 4 per 100 g is
        // written as 10.
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            zeile << (lebensmittel ? zahl(lebensmittel->wert(Datenmodul::Feld(f)) * faktor, locale)
                                   : QString());
        // A mark without a value and an unknown food both give an empty cell.
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            zeile
                << (lebensmittel
                        ? lebensmittel->kennzeichen(Datenmodul::Kennzeichen(k)).value_or(QString())
                        : QString());
        text += zeile.text();
    }
    return text.toUtf8();
}

} // namespace Tagebuchexport
