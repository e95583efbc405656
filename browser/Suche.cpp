/*
 * Finds foods by a part of their name or by a profile of nutrients and marks. The costly work on
 * the database is done beforehand: a name list holds each name folded and, if wanted, each food's
 * profile values, all at the same position as its key. Both searches go through the own foods
 * first and then this list, and record an own food by its text and a database food by its
 * position. The lists inside a name list must therefore stay parallel, and it has to be built anew
 * when the foods change.
 */
#include "Suche.h"

#include <QLoggingCategory>

#include <algorithm>

// Enabled from info level up: the debug line for each hit is off by default, and its arguments are
// then not even evaluated.
Q_LOGGING_CATEGORY(lcSuche, "tafelrat.suche", QtInfoMsg)

namespace Suche {

// Gives what toCaseFolded gives, but faster for mostly ASCII names. A text without capitals A to Z
// and without other characters is returned as it is. In "Käse" the K is turned into k directly,
// the ä is folded as a stretch of its own, and "se" is copied.
QString gefaltet(const QString& text) {
    const QChar* const z = text.constData();
    const qsizetype n = text.size();
    const auto ascii = [](QChar c) { return c.unicode() < 0x80; };
    const auto gross = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    qsizetype i = 0;
    while (i < n && ascii(z[i]) && !gross(z[i]))
        ++i;
    if (i == n)
        return text;
    // The buffer starts uninitialised, so the copied beginning and the loop together must write
    // each of the n places.
    QString f(n, Qt::Uninitialized);
    QChar* const ziel = f.data();
    std::copy(z, z + i, ziel);
    while (i < n) {
        if (ascii(z[i])) {
            // In ASCII a small letter lies 32 above its capital: A is 65, a is 97.
            ziel[i] = gross(z[i]) ? QChar(z[i].unicode() + 32) : z[i];
            ++i;
            continue;
        }
        // Folding goes by character without context, so a stretch of other characters folds on
        // its own as in the whole text; Qt is left the whole text where a surrogate (which it
        // folds differently before and after the first character it changes) or a character
        // that folds to several makes that untrue.
        qsizetype j = i;
        while (j < n && !ascii(z[j])) {
            if (z[j].isSurrogate())
                return text.toCaseFolded();
            ++j;
        }
        const QString stueck = QString(z + i, j - i).toCaseFolded();
        // A stretch of another length would shift all that follows and no longer fit the n places.
        if (stueck.size() != j - i)
            return text.toCaseFolded();
        std::copy(stueck.cbegin(), stueck.cend(), ziel + i);
        i = j;
    }
    return f;
}

// Leaves the profile values empty, so a profile search over such a list finds own foods only.
Namensliste namensliste(const QStringList& schluessel, const QStringList& angezeigt) {
    Namensliste l{schluessel, angezeigt, {}, {}};
    l.gefaltet.reserve(angezeigt.size());
    for (const QString& name : angezeigt)
        l.gefaltet << gefaltet(name);
    return l;
}

// Each entry of stelle is the place of the key at the same position in the dictionary's own order:
// with {2, 0} the first key takes the third food's values and the second key the first's. If the
// sizes differ, stelle is not used and every key is looked up.
Namensliste namensliste(const QStringList& schluessel, const QStringList& angezeigt,
                        const Lebensmittelverzeichnis& daten,
                        const std::vector<qsizetype>& stelle) {
    Namensliste l = namensliste(schluessel, angezeigt);
    l.werte.reserve(size_t(schluessel.size()));
    if (stelle.size() == size_t(schluessel.size())) {
        // One walk through the dictionary in its order, then each food from its place.
        std::vector<Profilwerte> nachSchluessel;
        nachSchluessel.reserve(size_t(daten.size()));
        for (const Datenmodul& d : daten)
            nachSchluessel.push_back(Profilwerte::von(d));
        for (const qsizetype i : stelle)
            l.werte.push_back(nachSchluessel.at(size_t(i)));
    } else {
        for (const QString& k : schluessel) {
            const auto it = daten.constFind(k);
            // A key without data still gets an entry; leaving it out would move all later values
            // to the wrong key.
            l.werte.push_back(it == daten.constEnd() ? Profilwerte{} : Profilwerte::von(*it));
        }
    }
    return l;
}

// The list starts with a "-" line, even when nothing is found. The flag nichtAlleGefunden concerns
// the database alone: one name there that does not match sets it, while own foods leave it
// untouched.
Treffer namenssuche(const QString& text, const QStringList& eigene, const Namensliste& datenbank) {
    Treffer t{
        {datenbank.schluessel, datenbank.angezeigt, Suchtreffer::Liste::UnterAngezeigtemNamen}};
    t.liste.reserve(1 + eigene.size() + datenbank.schluessel.size());
    t.liste.text(QStringLiteral("-"));
    const QString gefaltet = text.toCaseFolded();
    const auto enthaelt = [&gefaltet](const QString& gefalteterName) {
        // Every string contains the empty one, so an empty search text is ruled out first and
        // finds nothing. Both sides are already folded, which is why the comparison can be
        // case-sensitive.
        return !gefaltet.isEmpty() && gefalteterName.contains(gefaltet, Qt::CaseSensitive);
    };
    for (const QString& name : eigene) {
        if (enthaelt(name.toCaseFolded()))
            t.liste.text(name);
    }
    for (qsizetype i = 0; i < datenbank.schluessel.size(); ++i) {
        if (enthaelt(datenbank.gefaltet[i])) {
            t.liste.datenbank(i);
            qCDebug(lcSuche, "array:%s", qUtf8Printable(datenbank.angezeigt[i]));
        } else {
            t.nichtAlleGefunden = true;
        }
    }
    return t;
}

namespace {

// Used for the profile and for the foods alike, so equal codes mean equal marks. Any other text
// becomes 0.
quint8 kennzeichencode(const QString& k) {
    if (k == QLatin1String("+"))
        return 1;
    if (k == QLatin1String("0"))
        return 2;
    if (k == QLatin1String("-"))
        return 3;
    return 0;
}

// A profile made ready once per search: texts turned into codes, so that no text is compared per
// food.
class Pruefung {
public:
    explicit Pruefung(const Suchprofil& p)
        : m_protein(vergleich(p.protein)), m_kal(vergleich(p.kalorien)),
          m_proteinwert(p.protein.wert), m_kalwert(p.kalorien.wert) {
        for (size_t k = 0; k < m_kennzeichen.size(); ++k)
            m_kennzeichen[k] = p.kennzeichen[k].aktiv ? kennzeichencode(p.kennzeichen[k].wert) : -1;
    }

    // All active criteria must hold together. A profile with everything switched off accepts each
    // food that has data.
    bool passt(const Profilwerte& w) const {
        if (!w.vorhanden || !erfuellt(m_protein, w.protein, m_proteinwert) ||
            !erfuellt(m_kal, w.kal, m_kalwert))
            return false;
        for (size_t k = 0; k < m_kennzeichen.size(); ++k)
            if (m_kennzeichen[k] >= 0 &&
                (m_kennzeichen[k] == 0 || m_kennzeichen[k] != w.kennzeichen[k]))
                return false;
        return true;
    }

private:
    // An inactive threshold becomes Immer and lets each value through; an active one with an
    // unknown comparison becomes Nie, so that no food passes.
    enum class Vergleich : quint8 { Immer, Groesser, Kleiner, Gleich, Nie };

    static Vergleich vergleich(const Schwelle& s) {
        if (!s.aktiv)
            return Vergleich::Immer;
        if (s.vergleich == QLatin1String(">"))
            return Vergleich::Groesser;
        if (s.vergleich == QLatin1String("<"))
            return Vergleich::Kleiner;
        if (s.vergleich == QLatin1String("="))
            return Vergleich::Gleich;
        return Vergleich::Nie;
    }

    // The limits are strict: with a threshold of 12.5, "greater" accepts 12.6 but not 12.5.
    // Equality is exact, without tolerance, and a NaN value meets none of the three comparisons.
    static bool erfuellt(Vergleich v, float wert, float schwelle) {
        switch (v) {
        case Vergleich::Immer:
            return true;
        case Vergleich::Groesser:
            return wert > schwelle;
        case Vergleich::Kleiner:
            return wert < schwelle;
        case Vergleich::Gleich:
            return wert == schwelle;
        case Vergleich::Nie:
            break;
        }
        return false;
    }

    Vergleich m_protein;
    Vergleich m_kal;
    float m_proteinwert;
    float m_kalwert;
    // -1 for a criterion that is off, 0 for a choice no food can meet, else the code to meet.
    std::array<qint8, Datenmodul::AnzahlKennzeichen> m_kennzeichen{};
};

} // namespace

Profilwerte Profilwerte::von(const Datenmodul& d) {
    Profilwerte w;
    w.protein = d.protein();
    w.kal = d.kal();
    for (size_t k = 0; k < w.kennzeichen.size(); ++k)
        if (const auto& m = d.kennzeichen(Datenmodul::Kennzeichen(k)))
            w.kennzeichen[k] = kennzeichencode(*m);
    // Set only here, where the values come from a real record; passt turns down entries without
    // it.
    w.vorhanden = true;
    return w;
}

// Prepares the profile anew at each call. For many foods one Pruefung should be shared, as
// profilsuche does.
bool passt(const Suchprofil& profil, const Datenmodul& lebensmittel) {
    return Pruefung(profil).passt(Profilwerte::von(lebensmittel));
}

// Unlike the name search, this one adds no leading "-" line. An own name without an entry in
// eigeneDaten is passed over.
Treffer profilsuche(const Suchprofil& profil, const QStringList& eigene,
                    const Lebensmittelverzeichnis& eigeneDaten, const Namensliste& datenbank) {
    Treffer t{{datenbank.schluessel, datenbank.angezeigt, Suchtreffer::Liste::UnterSchluessel}};
    const Pruefung pruefung(profil);
    for (const QString& name : eigene) {
        const auto it = eigeneDaten.constFind(name);
        if (it != eigeneDaten.constEnd() && pruefung.passt(Profilwerte::von(*it)))
            t.liste.text(name);
    }
    // Runs over the prepared values, whose position is also that of the key and the name shown.
    for (size_t i = 0; i < datenbank.werte.size(); ++i)
        if (pruefung.passt(datenbank.werte[i]))
            t.liste.datenbank(qsizetype(i));
    return t;
}

} // namespace Suche
