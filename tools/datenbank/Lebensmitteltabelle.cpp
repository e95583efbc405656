/*
 * Reads the tab-separated food table and turns its rows into records, or writes the marks that
 * follow from the rules back into its text. Both entry points decode the bytes into lines, give
 * the first data line to a Leser as the header and the later ones as rows. A row passes through
 * checks of its single cells, then of its numbers against each other, then of its marks against
 * Kennzeichenregeln. Decoder, Leser and entry points share one error list, and a row counts as
 * good when its checks add nothing to that list.
 */
#include "Lebensmitteltabelle.h"

#include "Kennzeichenregeln.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Lebensmitteltabelle {

namespace {

using namespace Qt::StringLiterals;
using Kennzeichenregeln::Grundlage;

// The numeric columns, in the order of this enumeration.
enum Zahl {
    Kal,
    Protein,
    Fett,
    Kh,
    Zucker,
    Gesaettigt,
    Alkohol,
    Vol,
    Bs,
    Chol,
    Na,
    Ka,
    Ca,
    Ph,
    Ma,
    Fe,
    Vita,
    B1,
    B2,
    B6,
    Vitc,
    // Not a column but their number; it sizes zahlspalten and the value array of a row, so a new
    // column goes before it.
    AnzahlZahlen
};

// What the header and the range check need to know of a numeric column. The name serves three
// ends: the header cell, the key for finding the column and the prefix of its error messages.
struct Zahlspalte {
    const char* name;
    const char* einheit;
    // More than this cannot be in 100 g.
    double hoechstwert;
    // The record's field; none for the values only the rules and checks use.
    std::optional<Datenmodul::Feld> feld;
};

// 100 g expressed in g, mg and µg, the upper limits for columns in these units.
constexpr double gramm = 100, milligramm = 1e5, mikrogramm = 1e8;

// Indexed by Zahl, so both must keep the same order: an entry out of place would check and store a
// value under another column's name. The 900 kcal are 100 g of pure fat at 9 kcal per gram.
const std::array<Zahlspalte, AnzahlZahlen> zahlspalten{{
    {"kal", "kcal", 900, Datenmodul::Kal},
    {"protein", "g", gramm, Datenmodul::Protein},
    {"fett", "g", gramm, Datenmodul::Fett},
    {"kh", "g", gramm, Datenmodul::Kh},
    {"zucker", "g", gramm, std::nullopt},
    {"gesaettigt", "g", gramm, std::nullopt},
    {"alkohol", "g", gramm, std::nullopt},
    {"vol", "%", 100, std::nullopt},
    {"bs", "g", gramm, Datenmodul::Bs},
    {"chol", "mg", milligramm, Datenmodul::Chol},
    {"na", "mg", milligramm, Datenmodul::Na},
    {"ka", "mg", milligramm, Datenmodul::Ka},
    {"ca", "mg", milligramm, Datenmodul::Ca},
    {"ph", "mg", milligramm, Datenmodul::Ph},
    {"ma", "mg", milligramm, Datenmodul::Ma},
    {"fe", "mg", milligramm, Datenmodul::Fe},
    {"vita", "µg RE", mikrogramm, Datenmodul::Vita},
    {"b1", "mg", milligramm, Datenmodul::B1},
    {"b2", "mg", milligramm, Datenmodul::B2},
    {"b6", "mg", milligramm, Datenmodul::B6},
    {"vitc", "mg", milligramm, Datenmodul::Vitc},
}};

// In the order of Datenmodul::Kennzeichen.
const std::array<QString, Datenmodul::AnzahlKennzeichen> kennzeichenspalten{
    u"uebergewicht"_s, u"diabetes"_s, u"gicht"_s, u"hkk"_s};

const QString nameSpalte = u"name"_s;
const QString englischSpalte = u"englisch"_s;
const QString gruppeSpalte = u"gruppe"_s;
const QString abweichungSpalte = u"abweichung"_s;

// Rounding in the table: a sum of rounded parts may exceed its whole by this much.
constexpr double rundung = 0.5;

// Alcohol by weight from the strength by volume: ethanol weighs 0.79 g/ml, a drink between 0.91
// (strong spirits) and 1.1 g/ml (sweet liqueurs), so 1 % vol is 0.70 to 0.87 g per 100 g; a
// 40 % vol spirit has 33.4 g. The strength taken for grams lies outside.
constexpr double alkoholJeVolumenprozentMin = 0.70, alkoholJeVolumenprozentMax = 0.87;
constexpr double alkoholRundung = 0.05;

// Water, tea, black coffee and diet drinks hold little but their minerals: the richest mineral
// waters about 60 mg sodium, potassium, calcium and magnesium per 100 g. Values per litre taken
// for 100 g come out ten times as high.
constexpr double trockenmasseGetraenkOhneNaehrstoffe = 1; // g
constexpr double mineralienGetraenkOhneNaehrstoffe = 70;  // mg

// The unit is read as UTF-8 because of the µ in "vita [µg RE]"; the names are plain ASCII.
QString kopfzelle(const Zahlspalte& s) {
    return QStringLiteral("%1 [%2]").arg(QLatin1StringView(s.name), QString::fromUtf8(s.einheit));
}

// The header cells with their units, as the table must spell them. Their order here does not bind
// the table, since kopf() finds each column by its name.
QStringList alleKopfzellen() {
    QStringList zellen = {nameSpalte, englischSpalte, gruppeSpalte};
    for (const auto& s : zahlspalten)
        zellen << kopfzelle(s);
    for (const auto& k : kennzeichenspalten)
        zellen << k;
    zellen << abweichungSpalte;
    return zellen;
}

bool istKennzeichen(const QString& s) {
    return s == u"+" || s == u"0" || s == u"-";
}

// The order must be that of kennzeichenspalten and Datenmodul::Kennzeichen: one index k is used
// for all three.
std::array<QString, Datenmodul::AnzahlKennzeichen> alsFeld(const Kennzeichenregeln::Ergebnis& e) {
    return {e.uebergewicht, e.diabetes, e.gicht, e.hkk};
}

// A row that passed its checks. regel holds the marks the rules give, and is filled in each row
// that Leser::zeile returns; vonHand tells which marks the row names in "abweichung" and so sets
// against the rules.
struct Zeile {
    Datenmodul daten;
    QString englisch;
    std::array<QString, Datenmodul::AnzahlKennzeichen> regel;
    std::array<bool, Datenmodul::AnzahlKennzeichen> vonHand{};
};

// Checks header and rows and appends what it finds to the caller's list, which is held by
// reference and must outlive the reader. kopf() has to succeed before zeile() is called, because
// the cells are found through the columns it records.
class Leser {
public:
    explicit Leser(QList<Fehler>& fehler) : m_fehler(fehler) {}

    // kopf() empties the map after any error, so a filled map means a complete header.
    bool hatKopf() const { return !m_spalte.isEmpty(); }
    // 1-based, as in the error messages; 0 for a column that is not recorded.
    int spalte(const QString& name) const { return m_spalte.value(name); }

    // Records where each column stands. A cell is matched by the part before " [", so that "na
    // [g]" is recognised as the sodium column with a wrong unit instead of an unknown column. Such
    // a cell is not recorded and is therefore also reported as missing further down.
    void kopf(int nummer, const QStringList& zellen) {
        m_anzahlSpalten = zellen.size();
        // Errors found earlier, such as lines that are not UTF-8, are already in the list; only
        // growth from here on counts against the header.
        const auto vorher = m_fehler.size();
        const QStringList erwartet = alleKopfzellen();
        for (int i = 0; i < zellen.size(); ++i) {
            const QString name = zellen[i].section(u" ["_s, 0, 0);
            const auto it = std::find_if(erwartet.begin(), erwartet.end(), [&](const QString& e) {
                return e.section(u" ["_s, 0, 0) == name;
            });
            if (it == erwartet.end())
                melden(nummer, i + 1, u"unbekannte Spalte \"%1\""_s.arg(zellen[i]));
            else if (*it != zellen[i])
                melden(nummer, i + 1, u"erwartet \"%1\", steht \"%2\""_s.arg(*it, zellen[i]));
            else if (m_spalte.contains(name))
                melden(nummer, i + 1, u"Spalte \"%1\" kommt doppelt vor"_s.arg(name));
            else
                m_spalte.insert(name, i + 1);
        }
        for (const QString& e : erwartet) {
            if (!m_spalte.contains(e.section(u" ["_s, 0, 0)))
                melden(nummer, 0, u"Spalte \"%1\" fehlt"_s.arg(e));
        }
        // All or nothing: with a column missing from the map, zeile() would compute the index -1
        // for its cell.
        if (m_fehler.size() != vorher)
            m_spalte.clear();
    }

    // Checks one row and returns it only if no error was added. Checking goes on after a bad cell,
    // so one run reports as much as possible. With kennzeichenPruefen false the marks are neither
    // checked for their form nor compared with the rules, which lets a table through whose marks
    // are still to be filled in.
    std::optional<Zeile> zeile(int nummer, const QStringList& zellen, bool kennzeichenPruefen) {
        // Must come first: with as many cells as the header has, each recorded column is a valid
        // index into zellen.
        if (zellen.size() != m_anzahlSpalten) {
            melden(nummer, 0, u"%1 Spalten statt %2"_s.arg(zellen.size()).arg(m_anzahlSpalten));
            return std::nullopt;
        }
        const auto vorher = m_fehler.size();
        // Columns count from 1, list indexes from 0.
        auto zelle = [&](const QString& name) { return zellen[spalte(name) - 1]; };
        // Reports under the column's own position; the pruefe functions below get this as their
        // Melden argument and need to know neither row number nor layout.
        auto fehler = [&](const QString& name, const QString& text) {
            melden(nummer, spalte(name), u"%1: %2"_s.arg(name, text));
        };

        Zeile z;
        for (const QString& s : {nameSpalte, englischSpalte}) {
            const QString text = zelle(s);
            if (text.isEmpty())
                fehler(s, u"fehlt"_s);
            else if (text != text.trimmed())
                fehler(s, u"Leerraum am Anfang oder Ende"_s);
        }
        z.daten.setName(zelle(nameSpalte));
        z.englisch = zelle(englischSpalte);

        const auto gruppe = Kennzeichenregeln::gruppeAusName(zelle(gruppeSpalte));
        if (!gruppe)
            fehler(gruppeSpalte, u"unbekannte Gruppe \"%1\""_s.arg(zelle(gruppeSpalte)));

        // Indexed by Zahl. A cell that fails leaves alleZahlen false, so its value goes into no
        // further calculation.
        std::array<double, AnzahlZahlen> w{};
        bool alleZahlen = true;
        for (int i = 0; i < AnzahlZahlen; ++i) {
            const auto& s = zahlspalten[i];
            const QString name = QString::fromLatin1(s.name);
            const QString text = zelle(name);
            bool ok = false;
            w[i] = text.toDouble(&ok);
            QString warum;
            if (text.isEmpty())
                warum = u"fehlt"_s;
            else if (!ok || !std::isfinite(w[i]) || text != text.trimmed())
                warum = u"keine Zahl: \"%1\""_s.arg(text);
            else if (w[i] < 0)
                warum = u"negativ: %1"_s.arg(text);
            else if (w[i] > s.hoechstwert)
                warum = u"%1 ist mehr, als in 100 g sein kann"_s.arg(text);
            // Columns without a record field, such as zucker or vol, pass the same checks but stay
            // in w only, for the cross-checks and the rules.
            if (!warum.isEmpty()) {
                fehler(name, warum);
                alleZahlen = false;
            } else if (s.feld) {
                z.daten.setWert(*s.feld, float(w[i]));
            }
        }
        // A missing value would enter the sums as 0 and raise follow-on errors about energy or
        // mass, so the cross-checks wait until each number is good.
        if (alleZahlen) {
            pruefeZusammenhang(w, fehler);
            if (gruppe)
                pruefeGetraenk(*gruppe, w, fehler);
        }

        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k) {
            const QString text = zelle(kennzeichenspalten[k]);
            if (kennzeichenPruefen && !istKennzeichen(text))
                fehler(kennzeichenspalten[k], u"\"%1\" statt \"+\", \"0\" oder \"-\""_s.arg(text));
            z.daten.setKennzeichen(Datenmodul::Kennzeichen(k), text);
        }
        const QString abweichung = zelle(abweichungSpalte);
        // Names separated by commas without blanks, as in "gicht,hkk"; "gicht, hkk" is refused
        // because " hkk" matches no column.
        if (!abweichung.isEmpty()) {
            for (const QString& teil : abweichung.split(u',')) {
                const auto it =
                    std::find(kennzeichenspalten.begin(), kennzeichenspalten.end(), teil);
                if (it == kennzeichenspalten.end())
                    fehler(abweichungSpalte, u"kein Kennzeichen: \"%1\""_s.arg(teil));
                else if (z.vonHand[it - kennzeichenspalten.begin()])
                    fehler(abweichungSpalte, u"\"%1\" steht doppelt"_s.arg(teil));
                else
                    z.vonHand[it - kennzeichenspalten.begin()] = true;
            }
        }

        // Sugar, saturated fat and alcohol have no field in Datenmodul, so the rules get their
        // input from w and not from the record.
        if (gruppe && alleZahlen && m_fehler.size() == vorher) {
            Grundlage g;
            g.gruppe = *gruppe;
            g.name = zelle(nameSpalte);
            g.kal = float(w[Kal]);
            g.protein = float(w[Protein]);
            g.fett = float(w[Fett]);
            g.kh = float(w[Kh]);
            g.zucker = float(w[Zucker]);
            g.gesaettigteFettsaeuren = float(w[Gesaettigt]);
            g.alkohol = float(w[Alkohol]);
            g.bs = float(w[Bs]);
            g.chol = float(w[Chol]);
            g.na = float(w[Na]);
            z.regel = alsFeld(Kennzeichenregeln::anwenden(g));
            // Only for an otherwise sound row: marks derived from wrong values say nothing.
            if (kennzeichenPruefen)
                pruefeKennzeichen(z, fehler);
        }
        // Compared once more, since pruefeKennzeichen may have added errors after the rules were
        // applied.
        if (m_fehler.size() != vorher)
            return std::nullopt;
        return z;
    }

private:
    // Sugar is part of the carbohydrates and saturated fat part of the fat, so neither may exceed
    // its whole; equal values pass.
    template <typename Melden>
    static void pruefeZusammenhang(const std::array<double, AnzahlZahlen>& w, Melden& fehler) {
        if (w[Zucker] > w[Kh])
            fehler(u"zucker"_s, u"%1 g Zucker bei %2 g Kohlenhydraten"_s.arg(w[Zucker]).arg(w[Kh]));
        if (w[Gesaettigt] > w[Fett])
            fehler(u"gesaettigt"_s,
                   u"%1 g gesättigte Fettsäuren bei %2 g Fett"_s.arg(w[Gesaettigt]).arg(w[Fett]));
        pruefeMasse(w, fehler);
        pruefeEnergie(w, fehler);
    }

    // What 100 g hold, minerals included: seeds with protein, fat, carbohydrate and fibre adding
    // up to 100 g leave no room for them.
    template <typename Melden>
    static void pruefeMasse(const std::array<double, AnzahlZahlen>& w, Melden& fehler) {
        // The minerals are in mg, so dividing by 1000 brings them to grams like the other parts.
        // 100 g may add up to 100.5 g before an error is raised, reported under protein for want
        // of a column for the sum.
        const double mineralien = (w[Na] + w[Ka] + w[Ca] + w[Ph] + w[Ma] + w[Fe]) / 1000;
        const double masse = w[Protein] + w[Fett] + w[Kh] + w[Bs] + w[Alkohol] + mineralien;
        if (masse > gramm + rundung)
            fehler(u"protein"_s, u"Protein, Fett, Kohlenhydrate, Ballaststoffe, Alkohol und "
                                 u"Mineralstoffe ergeben %1 g"_s.arg(masse));
    }

    // For example 13 g protein, 7 g fat, 59 g carbohydrate and 10 g fibre give 52 + 63 + 236 + 20
    // = 371 kcal. A stated 340 kcal allows 34 kcal either way and passes; a stated 330 is 41 off
    // with 33 allowed and fails.
    template <typename Melden>
    static void pruefeEnergie(const std::array<double, AnzahlZahlen>& w, Melden& fehler) {
        const float berechnet = berechneteEnergie(float(w[Protein]), float(w[Fett]), float(w[Kh]),
                                                  float(w[Alkohol]), float(w[Bs]));
        if (std::abs(float(w[Kal]) - berechnet) > energieToleranz(float(w[Kal])))
            fehler(u"kal"_s,
                   u"%1 kcal, aus den Nährstoffen berechnet %2 kcal (erlaubt ± %3)"_s.arg(w[Kal])
                       .arg(double(berechnet), 0, 'f', 0)
                       .arg(double(energieToleranz(float(w[Kal]))), 0, 'f', 0));
    }

    // Checks alcohol by weight against strength by volume and looks for mineral values per litre
    // in drinks. At 40 % vol the weight must lie between 27.95 and 34.85 g, so 33.4 g passes and
    // 40 g fails.
    template <typename Melden>
    static void pruefeGetraenk(Kennzeichenregeln::Gruppe gruppe,
                               const std::array<double, AnzahlZahlen>& w, Melden& fehler) {
        const bool getraenk = Kennzeichenregeln::istGetraenk(gruppe);
        // Holds for any group, not just drinks: whoever states a strength must state a weight that
        // fits it.
        if (w[Vol] > 0) {
            const double min = alkoholJeVolumenprozentMin * w[Vol] - alkoholRundung;
            const double max = alkoholJeVolumenprozentMax * w[Vol] + alkoholRundung;
            if (w[Alkohol] < min || w[Alkohol] > max)
                fehler(u"alkohol"_s,
                       u"%1 g Alkohol passen nicht zu %2 % vol (%3 bis %4 g)"_s.arg(w[Alkohol])
                           .arg(w[Vol])
                           .arg(std::max(min, 0.0), 0, 'f', 1)
                           .arg(max, 0, 'f', 1));
        } else if (getraenk && w[Alkohol] >= 1) {
            // Without a strength the weight cannot be checked, so a drink must state one from 1 g
            // alcohol on; smaller traces may go without.
            fehler(u"vol"_s, u"fehlt für ein Getränk mit %1 g Alkohol"_s.arg(w[Alkohol]));
        }
        // Alcohol is left out of the dry matter. A water with 100 mg sodium and 400 mg calcium per
        // litre, entered unchanged, has 500 mg against the allowed 70; converted to 100 g it has
        // 50 and passes.
        const double trockenmasse = w[Protein] + w[Fett] + w[Kh] + w[Bs];
        const double mineralien = w[Na] + w[Ka] + w[Ca] + w[Ma];
        if (getraenk && trockenmasse < trockenmasseGetraenkOhneNaehrstoffe &&
            mineralien > mineralienGetraenkOhneNaehrstoffe)
            fehler(u"ca"_s, u"Natrium, Kalium, Calcium und Magnesium ergeben %1 mg in 100 g eines "
                            u"Getränks fast ohne Nährstoffe (höchstens %2 mg; Werte je Liter?)"_s
                                .arg(mineralien)
                                .arg(mineralienGetraenkOhneNaehrstoffe));
    }

    // Table and rules must agree in both directions: a mark that differs needs its name in
    // "abweichung", and a name there needs a mark that differs.
    template <typename Melden> static void pruefeKennzeichen(const Zeile& z, Melden& fehler) {
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k) {
            const QString steht =
                z.daten.kennzeichen(Datenmodul::Kennzeichen(k)).value_or(QString());
            if (!istKennzeichen(steht))
                continue;
            if (!z.vonHand[k] && steht != z.regel[k])
                fehler(kennzeichenspalten[k],
                       u"die Regeln ergeben \"%1\"; von Hand gesetzt gehört \"%2\" in die Spalte "
                       u"\"abweichung\""_s.arg(z.regel[k], kennzeichenspalten[k]));
            // Keeps "abweichung" a list of true exceptions. If the rules give "-" for gicht and
            // the row says "-" too, naming gicht there is an error.
            if (z.vonHand[k] && steht == z.regel[k])
                fehler(abweichungSpalte,
                       u"\"%1\" ergeben die Regeln auch so"_s.arg(kennzeichenspalten[k]));
        }
    }

    void melden(int zeile, int spalte, const QString& text) {
        m_fehler.append({zeile, spalte, text});
    }

    QList<Fehler>& m_fehler;
    // Column name without its unit to its 1-based position.
    QHash<QString, int> m_spalte;
    // Number of header cells, which each row must match.
    qsizetype m_anzahlSpalten = 0;
};

// The table's lines, decoded; a line that is no valid UTF-8 is reported and comes back empty.
QStringList zeilen(const QByteArray& text, QList<Fehler>& fehler) {
    QStringList ergebnis;
    // A final newline yields an empty last entry, which brings the newline back when the lines are
    // joined again.
    const QList<QByteArray> roh = text.split('\n');
    for (int i = 0; i < roh.size(); ++i) {
        QByteArray zeile = roh[i];
        // Without this the last cell of each row in a file with CRLF line ends would carry the
        // '\r' and match no header name.
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        // A new decoder for each line, so an error in one line does not mark the following ones as
        // faulty.
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString decoded = decoder(zeile);
        if (decoder.hasError()) {
            fehler.append({i + 1, 0, u"kein gültiges UTF-8"_s});
            // The line stays in the list as an empty one, so that index + 1 remains the line
            // number; istDatenzeile then skips it.
            decoded.clear();
        }
        ergebnis << decoded;
    }
    return ergebnis;
}

// A comment needs its '#' as the very first character. A line of nothing but tabs counts as blank,
// since trimmed() removes them too.
bool istDatenzeile(const QString& zeile) {
    return !zeile.trimmed().isEmpty() && !zeile.startsWith(u'#');
}

} // namespace

float berechneteEnergie(float protein, float fett, float kh, float alkohol, float bs) {
    return 4 * protein + 4 * kh + 9 * fett + 7 * alkohol + 2 * bs;
}

// The fixed 10 kcal apply up to a stated 100 kcal, the 10 % above it.
float energieToleranz(float kal) {
    return std::max(10.0f, 0.1f * kal);
}

// How much of an English name must tell it from every other.
constexpr qsizetype englischerAnfangLaenge = 16;

// On top of the row checks, names must be unique over the whole table. The three hashes lead from
// a case-folded name to the line where it stands; value() gives 0 for an unknown name, which
// cannot be mistaken for a line because numbering starts at 1.
Inhalt lesen(const QByteArray& text) {
    Inhalt inhalt;
    Leser leser(inhalt.fehler);
    QHash<QString, int> schluessel, englisch, englischerAnfang;
    // All lines are decoded before the first is checked, so UTF-8 errors stand ahead of the others
    // in the list, whatever their line.
    const QStringList alle = zeilen(text, inhalt.fehler);
    for (int i = 0; i < alle.size(); ++i) {
        const int nummer = i + 1;
        if (!istDatenzeile(alle[i]))
            continue;
        const QStringList zellen = alle[i].split(u'\t');
        if (!leser.hatKopf()) {
            leser.kopf(nummer, zellen);
            // No row can be read without the columns, so a faulty header ends the reading.
            if (!leser.hatKopf())
                return inhalt;
            continue;
        }
        const auto z = leser.zeile(nummer, zellen, true);
        if (!z)
            continue;
        const QString key = *z->daten.name();
        // Case-insensitively: the food list sorts without case, and a second "Apfel" that differs
        // only in case would look like a duplicate to the user.
        if (const int erste = schluessel.value(key.toCaseFolded())) {
            inhalt.fehler.append({nummer, leser.spalte(nameSpalte),
                                  u"name: \"%1\" steht schon in Zeile %2"_s.arg(key).arg(erste)});
            continue;
        }
        if (const int erste = englisch.value(z->englisch.toCaseFolded())) {
            inhalt.fehler.append(
                {nummer, leser.spalte(englischSpalte),
                 u"englisch: \"%1\" steht schon in Zeile %2"_s.arg(z->englisch).arg(erste)});
            continue;
        }
        // A narrow name column shows the start of a name and an ellipsis: two names that begin
        // alike would look the same there. The German names are the keys and stay as they are.
        const QString anfang = z->englisch.left(englischerAnfangLaenge).toCaseFolded();
        // Compares only names longer than 16 characters with each other: "Beef, minced, raw, lean"
        // and "Beef, minced, raw, fat" share "Beef, minced, ra", so the second is refused.
        if (z->englisch.size() > englischerAnfangLaenge) {
            if (const int erste = englischerAnfang.value(anfang)) {
                inhalt.fehler.append(
                    {nummer, leser.spalte(englischSpalte),
                     u"englisch: \"%1\" beginnt wie der Name in Zeile %2"_s.arg(z->englisch)
                         .arg(erste)});
                continue;
            }
            englischerAnfang.insert(anfang, nummer);
        }
        // Reached only by accepted rows, so a refused row blocks no later name. The hashes hold
        // folded names, while the records below keep the key as written.
        schluessel.insert(key.toCaseFolded(), nummer);
        englisch.insert(z->englisch.toCaseFolded(), nummer);
        inhalt.daten.insert(key, z->daten);
        inhalt.englisch.insert(key, z->englisch);
    }
    // A text of nothing but blank and comment lines raises no error by itself; this keeps an empty
    // result from passing for a good table.
    if (!leser.hatKopf() && inhalt.fehler.isEmpty())
        inhalt.fehler.append({0, 0, u"keine Kopfzeile"_s});
    return inhalt;
}

// Changes the text cell by cell instead of writing it anew from the records, so numbers and names
// keep their spelling. A row with errors is passed on unchanged and shows up in fehler. Duplicate
// names are not looked for here; lesen() does that.
QByteArray kennzeichenEingetragen(const QByteArray& text, QList<Fehler>& fehler) {
    Leser leser(fehler);
    QStringList alle = zeilen(text, fehler);
    for (int i = 0; i < alle.size(); ++i) {
        if (!istDatenzeile(alle[i]))
            continue;
        QStringList zellen = alle[i].split(u'\t');
        if (!leser.hatKopf()) {
            leser.kopf(i + 1, zellen);
            if (!leser.hatKopf())
                return {};
            continue;
        }
        // The marks in the text may be empty or out of date, as they are about to be replaced.
        const auto z = leser.zeile(i + 1, zellen, false);
        if (!z)
            continue;
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k) {
            // Marks named in "abweichung" keep what the row says.
            if (!z->vonHand[k])
                zellen[leser.spalte(kennzeichenspalten[k]) - 1] = z->regel[k];
        }
        alle[i] = zellen.join(u'\t');
    }
    // Lines are joined with '\n' alone, so CRLF line ends come out as LF.
    return alle.join(u'\n').toUtf8();
}

} // namespace Lebensmitteltabelle
