#include "Suche.h"

#include "Muster.h"

#include <QLoggingCategory>
#include <QStringEncoder>

#include <algorithm>
#include <optional>
#include <vector>

// Enabled from info level up: the debug line for each hit is off by default, and its arguments are
// then not even evaluated.
Q_LOGGING_CATEGORY(lcSuche, "tafelrat.suche", QtInfoMsg)

namespace Suche {

namespace {

bool ascii(QChar c) {
    return c.unicode() < 0x80;
}
bool gross(QChar c) {
    return c >= u'A' && c <= u'Z';
}

// A character other than ASCII as Qt folds it on its own, or none where that is not one
// character (it folds to several) or it is half of a surrogate pair; asked of Qt once per
// character and kept.
std::optional<char16_t> einzelnGefaltet(char16_t c) {
    // 0: not asked yet, 1: none, else the folded character plus 2.
    thread_local std::vector<quint32> gefaltet(65536, 0);
    quint32& f = gefaltet[c];
    if (f == 0) {
        const QString s = QChar::isSurrogate(c) ? QString() : QString(QChar(c)).toCaseFolded();
        f = s.size() == 1 ? quint32(s[0].unicode()) + 2 : 1;
    }
    if (f == 1)
        return std::nullopt;
    return char16_t(f - 2);
}

// Appends the case-folded text to ziel.
void gefaltetAnhaengen(QString& ziel, const QString& text) {
    const QChar* const z = text.constData();
    const qsizetype n = text.size();
    const qsizetype beginn = ziel.size();
    ziel.resize(beginn + n);
    QChar* const f = ziel.data() + beginn;
    for (qsizetype i = 0; i < n; ++i) {
        if (ascii(z[i])) {
            f[i] = gross(z[i]) ? QChar(z[i].unicode() + 32) : z[i];
            continue;
        }
        // Folding goes by character without context, so each character folds on its own as in
        // the whole text; Qt is left the whole text where a surrogate (which it folds
        // differently before and after the first character it changes) or a character that
        // folds to several makes that untrue.
        const std::optional<char16_t> g = einzelnGefaltet(z[i].unicode());
        if (!g) {
            ziel.resize(beginn);
            ziel += text.toCaseFolded();
            return;
        }
        f[i] = QChar(*g);
    }
}

// Appends the case-folded text to ziel as UTF-8.
void gefaltetAnhaengen(QByteArray& ziel, const QString& text) {
    const QChar* const z = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && ascii(z[i]))
        ++i;
    if (i < n) {
        thread_local QString f;
        f.resize(0);
        gefaltetAnhaengen(f, text);
        thread_local QStringEncoder utf8(QStringEncoder::Utf8);
        const qsizetype beginn = ziel.size();
        ziel.resize(beginn + utf8.requiredSpace(f.size()));
        char* const ende = utf8.appendToBuffer(ziel.data() + beginn, f);
        ziel.truncate(ende - ziel.constData());
        return;
    }
    const qsizetype beginn = ziel.size();
    ziel.resize(beginn + n);
    char* const b = ziel.data() + beginn;
    for (i = 0; i < n; ++i)
        b[i] = char(gross(z[i]) ? z[i].unicode() + 32 : z[i].unicode());
}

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
    Namensliste l{schluessel, angezeigt, {}, {}, {}, {}, {}};
    qsizetype laenge = 0;
    for (const QString& name : angezeigt)
        laenge += name.size();
    // Nearly every name is ASCII, a byte a character; the text grows for the others.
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
                        const Naehrwerttafel& daten, const std::vector<qsizetype>& stelle) {
    Namensliste l = namensliste(schluessel, angezeigt);
    l.daten = daten;
    l.stelle.reserve(size_t(schluessel.size()));
    const bool stellenGegeben = stelle.size() == size_t(schluessel.size());
    for (qsizetype i = 0; i < schluessel.size(); ++i) {
        const qsizetype s = stellenGegeben ? stelle[size_t(i)] : daten.stelle(schluessel[i]);
        l.stelle.push_back(s < 0 || s >= daten.size() ? -1 : qint32(s));
    }
    return l;
}

Treffer namenssuche(const QString& text, const QStringList& eigene, const Namensliste& datenbank) {
    Treffer t{
        {datenbank.schluessel, datenbank.angezeigt, Suchtreffer::Liste::UnterAngezeigtemNamen}};
    t.liste.reserve(1 + eigene.size() + datenbank.schluessel.size());
    t.liste.text(QStringLiteral("-"));
    const QString gefaltetesWort = text.toCaseFolded();
    for (const QString& name : eigene) {
        if (!gefaltetesWort.isEmpty() &&
            name.toCaseFolded().contains(gefaltetesWort, Qt::CaseSensitive))
            t.liste.text(name);
    }
    const QByteArray gefaltet = gefaltetesWort.toUtf8();
    const qsizetype anzahl = datenbank.schluessel.size();
    if (gefaltet.isEmpty()) {
        t.nichtAlleGefunden = anzahl > 0;
        return t;
    }
    // One pass through all names: from each hit on to the next name. A hit that runs past the end
    // of its name is none, and no later one in that name can end inside it.
    const QByteArrayView alle(datenbank.gefaltet);
    const Muster muster(gefaltet);
    const auto& anfang = datenbank.anfang;
    qsizetype naechster = 0; // the first name not yet decided
    while (naechster < anzahl) {
        const qsizetype fund = muster.finden(alle, anfang[size_t(naechster)]);
        if (fund < 0)
            break;
        const qsizetype name = nameBei(anfang, naechster, anzahl, fund);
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

// What the profile search compares of each listed food, in the list's order; the table's marks
// turned into codes once per text.
std::vector<Profilwerte> profilwerte(const Naehrwerttafel& daten,
                                     const std::vector<qint32>& stelle) {
    std::vector<quint8> codes;
    for (const Datenmodul::Text& m : daten.kennzeichentexte())
        codes.push_back(m ? kennzeichencode(*m) : 0);
    std::vector<Profilwerte> werte(stelle.size());
    for (size_t i = 0; i < stelle.size(); ++i) {
        const qint32 s = stelle[i];
        if (s < 0)
            continue;
        Profilwerte& w = werte[i];
        w.protein = daten.wert(s, Datenmodul::Protein);
        w.kal = daten.wert(s, Datenmodul::Kal);
        for (size_t k = 0; k < w.kennzeichen.size(); ++k)
            w.kennzeichen[k] = codes[daten.kennzeichencode(s, Datenmodul::Kennzeichen(k))];
        w.vorhanden = true;
    }
    return werte;
}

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

Treffer profilsuche(const Suchprofil& profil, const QStringList& eigene,
                    const Lebensmittelverzeichnis& eigeneDaten, const Namensliste& datenbank) {
    Treffer t{{datenbank.schluessel, datenbank.angezeigt, Suchtreffer::Liste::UnterSchluessel}};
    const Pruefung pruefung(profil);
    for (const QString& name : eigene) {
        const auto it = eigeneDaten.constFind(name);
        if (it != eigeneDaten.constEnd() && pruefung.passt(Profilwerte::von(*it)))
            t.liste.text(name);
    }
    if (datenbank.werte.size() != datenbank.stelle.size())
        datenbank.werte = profilwerte(datenbank.daten, datenbank.stelle);
    for (size_t i = 0; i < datenbank.werte.size(); ++i)
        if (pruefung.passt(datenbank.werte[i]))
            t.liste.datenbank(qsizetype(i));
    return t;
}

} // namespace Suche
