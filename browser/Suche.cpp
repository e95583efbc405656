#include "Suche.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSuche, "tafelrat.suche", QtInfoMsg)

namespace Suche {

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
    QString f(n, Qt::Uninitialized);
    QChar* const ziel = f.data();
    std::copy(z, z + i, ziel);
    while (i < n) {
        if (ascii(z[i])) {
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
        if (stueck.size() != j - i)
            return text.toCaseFolded();
        std::copy(stueck.cbegin(), stueck.cend(), ziel + i);
        i = j;
    }
    return f;
}

Namensliste namensliste(const QStringList& schluessel, const QStringList& angezeigt) {
    Namensliste l{schluessel, angezeigt, {}};
    l.gefaltet.reserve(angezeigt.size());
    for (const QString& name : angezeigt)
        l.gefaltet << gefaltet(name);
    return l;
}

Treffer namenssuche(const QString& text, const QStringList& eigene, const Namensliste& datenbank) {
    Treffer t{
        {datenbank.schluessel, datenbank.angezeigt, Suchtreffer::Liste::UnterAngezeigtemNamen}};
    t.liste.reserve(1 + eigene.size() + datenbank.schluessel.size());
    t.liste.text(QStringLiteral("-"));
    const QString gefaltet = text.toCaseFolded();
    const auto enthaelt = [&gefaltet](const QString& gefalteterName) {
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

bool vergleicht(const Schwelle& s, float wert) {
    if (!s.aktiv)
        return true;
    if (s.vergleich == QLatin1String(">"))
        return wert > s.wert;
    if (s.vergleich == QLatin1String("<"))
        return wert < s.wert;
    if (s.vergleich == QLatin1String("="))
        return wert == s.wert;
    return false;
}

bool stimmtUeberein(const Kennzeichenwahl& k, const Datenmodul::Text& kennzeichen) {
    if (!k.aktiv)
        return true;
    const bool gueltig = k.wert == QLatin1String("+") || k.wert == QLatin1String("0") ||
                         k.wert == QLatin1String("-");
    return gueltig && kennzeichen && *kennzeichen == k.wert;
}

bool passtUnter(const Suchprofil& profil, const Lebensmittelverzeichnis& daten,
                const QString& name) {
    const auto it = daten.constFind(name);
    return it != daten.constEnd() && passt(profil, *it);
}

} // namespace

bool passt(const Suchprofil& profil, const Datenmodul& lebensmittel) {
    if (!vergleicht(profil.protein, lebensmittel.protein()) ||
        !vergleicht(profil.kalorien, lebensmittel.kal()))
        return false;
    for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
        if (!stimmtUeberein(profil.kennzeichen[k],
                            lebensmittel.kennzeichen(Datenmodul::Kennzeichen(k))))
            return false;
    return true;
}

Treffer profilsuche(const Suchprofil& profil, const QStringList& eigene,
                    const Lebensmittelverzeichnis& eigeneDaten, const Namensliste& datenbank,
                    const Lebensmittelverzeichnis& datenbankDaten) {
    Treffer t{{datenbank.schluessel, datenbank.angezeigt, Suchtreffer::Liste::UnterSchluessel}};
    for (const QString& name : eigene)
        if (passtUnter(profil, eigeneDaten, name))
            t.liste.text(name);
    for (qsizetype i = 0; i < datenbank.schluessel.size(); ++i)
        if (passtUnter(profil, datenbankDaten, datenbank.schluessel[i]))
            t.liste.datenbank(i);
    return t;
}

} // namespace Suche
