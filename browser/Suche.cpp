#include "Suche.h"

#include <QLoggingCategory>

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

Q_LOGGING_CATEGORY(lcSuche, "tafelrat.suche", QtInfoMsg)

namespace Suche {

namespace {

bool ascii(QChar c) {
    return c.unicode() < 0x80;
}
bool gross(QChar c) {
    return c >= u'A' && c <= u'Z';
}

// Appends the case-folded text to ziel.
void gefaltetAnhaengen(QString& ziel, const QString& text) {
    const QChar* const z = text.constData();
    const qsizetype n = text.size();
    const qsizetype beginn = ziel.size();
    ziel.resize(beginn + n);
    QChar* const f = ziel.data() + beginn;
    for (qsizetype i = 0; i < n;) {
        if (ascii(z[i])) {
            f[i] = gross(z[i]) ? QChar(z[i].unicode() + 32) : z[i];
            ++i;
            continue;
        }
        // Folding goes by character without context, so a stretch of other characters folds on
        // its own as in the whole text; Qt is left the whole text where a surrogate (which it
        // folds differently before and after the first character it changes) or a character
        // that folds to several makes that untrue.
        qsizetype j = i;
        bool ganzerText = false;
        while (j < n && !ascii(z[j]) && !ganzerText)
            ganzerText = z[j++].isSurrogate();
        const QString stueck = ganzerText ? QString() : QString(z + i, j - i).toCaseFolded();
        if (ganzerText || stueck.size() != j - i) {
            ziel.resize(beginn);
            ziel += text.toCaseFolded();
            return;
        }
        std::copy(stueck.cbegin(), stueck.cend(), f + i);
        i = j;
    }
}

// A text searched for in the long run of folded names: positions whose first and last
// characters fit are looked for eight at a time, and only those compared in full.
class Muster {
public:
    explicit Muster(QStringView text) : m_text(text) {}

    // Where it next begins from ab on, or -1.
    qsizetype finden(QStringView in, qsizetype ab) const {
        const qsizetype n = m_text.size();
        if (n == 1)
            return in.indexOf(m_text[0], ab);
        const char16_t* const z = in.utf16();
        const char16_t* const m = m_text.utf16();
        const qsizetype letzterAnfang = in.size() - n;
        qsizetype i = ab;
#ifdef __SSE2__
        const __m128i erstes = _mm_set1_epi16(short(m[0]));
        const __m128i letztes = _mm_set1_epi16(short(m[n - 1]));
        for (; i + 7 <= letzterAnfang; i += 8) {
            const __m128i vorn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i));
            const __m128i hinten = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i + n - 1));
            // Two bits for each position that fits.
            unsigned passend = unsigned(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi16(vorn, erstes), _mm_cmpeq_epi16(hinten, letztes))));
            while (passend) {
                const int bit = std::countr_zero(passend);
                const qsizetype stelle = i + bit / 2;
                if (std::equal(m + 1, m + n - 1, z + stelle + 1))
                    return stelle;
                passend &= ~(3u << bit);
            }
        }
#endif
        for (; i <= letzterAnfang; ++i)
            if (z[i] == m[0] && z[i + n - 1] == m[n - 1] && std::equal(m + 1, m + n - 1, z + i + 1))
                return i;
        return -1;
    }

private:
    QStringView m_text;
};

} // namespace

QString gefaltet(const QString& text) {
    const QChar* const z = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && ascii(z[i]) && !gross(z[i]))
        ++i;
    if (i == n)
        return text;
    QString f;
    f.reserve(n);
    gefaltetAnhaengen(f, text);
    return f;
}

Namensliste namensliste(const QStringList& schluessel, const QStringList& angezeigt) {
    Namensliste l{schluessel, angezeigt, {}, {}, {}};
    qsizetype laenge = 0;
    for (const QString& name : angezeigt)
        laenge += name.size();
    // Folding changes the length of a text only in rare scripts; the text grows then.
    l.gefaltet.reserve(laenge);
    l.anfang.reserve(size_t(angezeigt.size()) + 1);
    for (const QString& name : angezeigt) {
        l.anfang.push_back(quint32(l.gefaltet.size()));
        gefaltetAnhaengen(l.gefaltet, name);
    }
    l.anfang.push_back(quint32(l.gefaltet.size()));
    return l;
}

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
            l.werte.push_back(it == daten.constEnd() ? Profilwerte{} : Profilwerte::von(*it));
        }
    }
    return l;
}

Treffer namenssuche(const QString& text, const QStringList& eigene, const Namensliste& datenbank) {
    Treffer t{
        {datenbank.schluessel, datenbank.angezeigt, Suchtreffer::Liste::UnterAngezeigtemNamen}};
    t.liste.reserve(1 + eigene.size() + datenbank.schluessel.size());
    t.liste.text(QStringLiteral("-"));
    const QString gefaltet = text.toCaseFolded();
    for (const QString& name : eigene) {
        if (!gefaltet.isEmpty() && name.toCaseFolded().contains(gefaltet, Qt::CaseSensitive))
            t.liste.text(name);
    }
    const qsizetype anzahl = datenbank.schluessel.size();
    if (gefaltet.isEmpty()) {
        t.nichtAlleGefunden = anzahl > 0;
        return t;
    }
    // One pass through all names: from each hit on to the next name. A hit that runs past the end
    // of its name is none, and no later one in that name can end inside it.
    const QStringView alle(datenbank.gefaltet);
    const Muster muster(gefaltet);
    const auto& anfang = datenbank.anfang;
    qsizetype naechster = 0; // the first name not yet decided
    while (naechster < anzahl) {
        const qsizetype fund = muster.finden(alle, anfang[size_t(naechster)]);
        if (fund < 0)
            break;
        // The name the hit begins in: mostly the next one, else found by halving.
        qsizetype name = naechster;
        if (fund >= qsizetype(anfang[size_t(name) + 1]))
            name = qsizetype(std::upper_bound(anfang.begin() + naechster, anfang.end() - 1,
                                              quint32(fund)) -
                             anfang.begin()) -
                   1;
        if (name > naechster)
            t.nichtAlleGefunden = true;
        if (fund + gefaltet.size() <= anfang[size_t(name) + 1]) {
            t.liste.datenbank(name);
            qCDebug(lcSuche, "array:%s", qUtf8Printable(datenbank.angezeigt[name]));
        } else {
            t.nichtAlleGefunden = true;
        }
        naechster = name + 1;
    }
    if (naechster < anzahl)
        t.nichtAlleGefunden = true;
    return t;
}

namespace {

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
    w.vorhanden = true;
    return w;
}

bool passt(const Suchprofil& profil, const Datenmodul& lebensmittel) {
    return Pruefung(profil).passt(Profilwerte::von(lebensmittel));
}

Treffer profilsuche(const Suchprofil& profil, const QStringList& eigene,
                    const Lebensmittelverzeichnis& eigeneDaten, const Namensliste& datenbank) {
    Treffer t{{datenbank.schluessel, datenbank.angezeigt, Suchtreffer::Liste::UnterSchluessel}};
    const Pruefung pruefung(profil);
    for (const QString& name : eigene) {
        const auto it = eigeneDaten.constFind(name);
        if (it != eigeneDaten.constEnd() && pruefung.passt(Profilwerte::von(*it)))
            t.liste.text(name);
    }
    for (size_t i = 0; i < datenbank.werte.size(); ++i)
        if (pruefung.passt(datenbank.werte[i]))
            t.liste.datenbank(qsizetype(i));
    return t;
}

} // namespace Suche
