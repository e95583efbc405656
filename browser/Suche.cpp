#include "Suche.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSuche, "tafelrat.suche", QtInfoMsg)

namespace Suche {

Namensliste namensliste(const QStringList& schluessel, const QStringList& angezeigt) {
    Namensliste l{schluessel, angezeigt, {}};
    l.gefaltet.reserve(angezeigt.size());
    for (const QString& name : angezeigt)
        l.gefaltet << name.toCaseFolded();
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
