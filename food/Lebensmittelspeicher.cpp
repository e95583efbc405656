#include "Lebensmittelspeicher.h"

#include "Archive.h"
#include "ArchiveReader.h"
#include "AtomicSave.h"
#include "Beiseitelegen.h"
#include "Datenbankwahl.h"
#include "Datenordner.h"
#include "Importablage.h"
#include "Lebensmittelarchiv.h"
#include "Lokalisierung.h"
#include "Ordnungsablage.h"
#include "Tafelablage.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace Lebensmittelspeicher {
namespace {

// Files found unreadable that could not be moved aside, with the reason: no save of this run
// writes over them.
QHash<QString, QString>& gesperrt() {
    // Lives until the process ends and is never cleared, so a path once entered stays barred for
    // the whole run.
    static QHash<QString, QString> pfade;
    return pfade;
}

QString schluessel(const QString& path) {
    // Relative and absolute spellings of a path meet in one entry, so the check in speichern finds
    // what beiseitelegen noted. Symbolic links are not resolved.
    return QFileInfo(path).absoluteFilePath();
}

// Why the records cannot be used, if they hold a value no food can have. Neither the editor nor
// the importer lets one through, so such a file was damaged or made elsewhere.
std::optional<QString> unmoeglicherWert(const QString& schluessel, const Datenmodul& d) {
    for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
        if (!std::isfinite(d.wert(Datenmodul::Feld(f))))
            return QCoreApplication::translate("Tafelrat",
                                               "„%1“ hat einen Wert, der keine Zahl ist")
                .arg(schluessel);
    return std::nullopt;
}

std::optional<QString> unmoeglicherWert(const Lebensmittelverzeichnis& daten) {
    for (auto it = daten.cbegin(); it != daten.cend(); ++it)
        if (auto warum = unmoeglicherWert(it.key(), it.value()))
            return warum;
    return std::nullopt;
}

std::optional<QString> unmoeglicherWert(const Naehrwerttafel& daten) {
    for (qsizetype i = 0; i < daten.size(); ++i)
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            if (!std::isfinite(daten.wert(i, Datenmodul::Feld(f))))
                return unmoeglicherWert(daten.schluessel(i), daten.lebensmittel(i));
    return std::nullopt;
}

} // namespace

namespace {

// The file's bytes, mapped where the file allows it, so that a large database is not copied.
class Dateiinhalt {
public:
    explicit Dateiinhalt(QFile& file) : m_file(file) {
        if (uchar* p = file.map(0, file.size()))
            m_daten = QByteArrayView(reinterpret_cast<const char*>(p), file.size());
        else
            m_daten = m_kopie = typedstream::ArchiveReader::readAll(file);
    }
    ~Dateiinhalt() {
        if (m_kopie.isNull() && !m_daten.isEmpty())
            m_file.unmap(reinterpret_cast<uchar*>(const_cast<char*>(m_daten.data())));
    }
    Dateiinhalt(const Dateiinhalt&) = delete;
    Dateiinhalt& operator=(const Dateiinhalt&) = delete;
    QByteArrayView daten() const { return m_daten; }

private:
    QFile& m_file;
    QByteArray m_kopie;
    QByteArrayView m_daten;
};

template <typename Ergebnis, typename Leser>
Ergebnis lesen(const QString& path, bool wertePruefen, Leser leser) {
    Ergebnis l;
    QFile file(path);
    if (!file.exists())
        return l;
    if (!file.open(QIODevice::ReadOnly)) {
        l.fehler = file.errorString();
        return l;
    }
    if (file.size() > groessteDatei) {
        l.fehler = QCoreApplication::translate("Tafelrat", "Die Datei ist größer als %1 MB")
                       .arg(groessteDatei / (1024 * 1024));
        return l;
    }
    try {
        auto daten = leser(file);
        if (wertePruefen)
            l.fehler = unmoeglicherWert(daten);
        if (!l.fehler)
            l.daten = std::move(daten);
    } catch (const typedstream::ArchiveError& e) {
        l.fehler = e.text();
    }
    return l;
}

Ladung lesen(const QString& path, bool wertePruefen) {
    return lesen<Ladung>(path, wertePruefen,
                         [](QFile& file) { return Lebensmittelarchiv::lesen(file); });
}

} // namespace

Ladung laden(const QString& path) {
    return lesen(path, true);
}

Ladung ladenOhneWertpruefung(const QString& path) {
    return lesen(path, false);
}

Tafelladung tafelLaden(const QString& path) {
    return lesen<Tafelladung>(path, true, [](QFile& file) {
        const Dateiinhalt inhalt(file);
        return Lebensmittelarchiv::tafelLesen(inhalt.daten());
    });
}

// Moves the unreadable file or folder was aside, or notes why it could not be moved.
void beiseitelegen(const QString& was, Ladestand& l) {
    if (const auto frueher = gesperrt().constFind(schluessel(was));
        frueher != gesperrt().constEnd()) {
        l.nichtBeiseitegelegt = *frueher;
        l.schonGemeldet = true;
        return;
    }
    const Beiseitelegen::Ergebnis e = Beiseitelegen::verschieben(was);
    l.beiseitegelegtNach = e.nach;
    l.nichtBeiseitegelegt = e.nichtBeiseitegelegt;
    if (e.nichtBeiseitegelegt)
        gesperrt().insert(schluessel(was), *e.nichtBeiseitegelegt);
}

Ladung ladenOderBeiseitelegen(const QString& path) {
    Ladung l = laden(path);
    if (l.fehler)
        beiseitelegen(path, l);
    return l;
}

QString verbleib(const QString& path, const Ladestand& l) {
    return Beiseitelegen::verbleib(path, {l.beiseitegelegtNach, l.nichtBeiseitegelegt});
}

// The file lists the keys in the database's order, so a walk through both finds each key's place.
void namenLesen(QByteArrayView text, Datenbank& db) {
    const Naehrwerttafel& daten = db.daten;
    Namensspalte namen(daten.size(), text.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    std::vector<QChar> puffer;
    qsizetype stelle = 0;
    for (qsizetype anfang = 0; anfang < text.size();) {
        qsizetype ende = text.indexOf('\n', anfang);
        const qsizetype naechste = ende < 0 ? text.size() : ende + 1;
        if (ende < 0)
            ende = text.size();
        else if (ende > anfang && text[ende - 1] == '\r')
            --ende; // a CRLF line end
        const QByteArrayView zeile = text.sliced(anfang, ende - anfang);
        anfang = naechste;
        const qsizetype tab = zeile.indexOf('\t');
        if (tab <= 0)
            continue;
        puffer.resize(size_t(tab));
        const QStringView schluessel(
            puffer.data(),
            Naehrwerttafel::dekodieren(puffer.data(), zeile.first(tab), utf8) - puffer.data());
        while (stelle < daten.size() && daten.schluesselText(stelle) < schluessel)
            ++stelle;
        qsizetype ort = stelle;
        // Out of order: looked up.
        if (ort == daten.size() || daten.schluesselText(ort) != schluessel)
            ort = daten.stelle(schluessel);
        // A key given twice keeps its first name.
        if (ort >= 0)
            namen.setzen(ort, zeile.sliced(tab + 1));
    }
    namen.abschliessen();
    db.englischeNamen = std::move(namen);
}

namespace {

// Below this many foods decoding takes a few milliseconds, and no table is kept.
constexpr qsizetype tafelAufbewahrenAb = 10000;

void namenAusDatei(const QString& path, Datenbank& db) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        namenLesen(file.readAll(), db);
}

} // namespace

Datenbank datenbankLaden(bool englischeNamen) {
    Datenbank db;
    Importablage::aufraeumen();
    const QString importiert = Importablage::datenbank();
    if (QFileInfo::exists(importiert)) {
        if (auto kept = Tafelablage::lesen(Importablage::tafel(), importiert, Importablage::namen(),
                                           englischeNamen)) {
            db.daten = std::move(kept->tafel);
            db.englischeNamen = std::move(kept->englisch);
            db.herkunft = kept->herkunft;
            db.importiert = true;
            return db;
        }
        Tafelladung l = tafelLaden(importiert);
        if (!l.fehler) {
            db.daten = std::move(l.daten);
            // A large database is kept as it is held, with its names, for the next start.
            if (englischeNamen || db.daten.size() >= tafelAufbewahrenAb)
                namenAusDatei(Importablage::namen(), db);
            if (db.daten.size() >= tafelAufbewahrenAb)
                db.herkunft =
                    Tafelablage::schreiben(Importablage::tafel(), importiert, Importablage::namen(),
                                           db.daten, db.englischeNamen);
            if (!englischeNamen)
                db.englischeNamen = Namensspalte();
            db.importiert = true;
            return db;
        }
        // The names go with their database.
        const QString ordner = Importablage::ordner().chopped(1);
        beiseitelegen(ordner, l);
        db.importFehler =
            QStringLiteral("%1: %2\n%3").arg(importiert, *l.fehler, verbleib(ordner, l));
    }
    const Datenbankwahl::Ressource wahl = Datenbankwahl::ressource(Datenbankwahl::gewaehlt());
    Tafelladung eingebaut = tafelLaden(wahl.datenbank);
    db.fehler = eingebaut.fehler;
    db.daten = std::move(eingebaut.daten);
    if (englischeNamen && !wahl.namen.isEmpty())
        namenAusDatei(wahl.namen, db);
    return db;
}

std::optional<QString> speichern(const Lebensmittelverzeichnis& daten, const QString& path) {
    if (gesperrt().contains(schluessel(path)))
        return QCoreApplication::translate("Tafelrat",
                                           "Die vorhandene Datei ließ sich nicht lesen und nicht "
                                           "beiseitelegen; sie wird nicht überschrieben.");
    QByteArray bytes;
    try {
        bytes = Lebensmittelarchiv::schreiben(daten);
    } catch (const typedstream::ArchiveError& e) {
        return e.text();
    }
    if (bytes.size() > groessteDatei)
        return QCoreApplication::translate("Tafelrat",
                                           "Die Datei wäre %1 MB groß; Tafelrat liest Dateien "
                                           "bis %2 MB")
            .arg(bytes.size() / (1024 * 1024) + 1)
            .arg(groessteDatei / (1024 * 1024));
    return AtomicSave::write(path, bytes);
}

std::optional<QString> eigeneSpeichern(const Lebensmittelverzeichnis& daten) {
    return speichern(daten, Datenordner::eigeneLebensmittel());
}

QStringList eigeneReihenfolge(QStringList keys) {
    // Compares without a locale, so the order does not change with the user's language, unlike
    // that of geordnet.
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return keys;
}

namespace {

// Below this many foods collating takes a few milliseconds, and no order is kept.
constexpr qsizetype ordnungAufbewahrenAb = 10000;

QCollator sortierung(const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Whether a before b in the list: by shown name, then by key ignoring case, then as given.
bool vorher(const QCollator& collator, const QStringList& keys, const QStringList& angezeigt,
            qsizetype a, qsizetype b) {
    if (const int c = collator.compare(angezeigt[a], angezeigt[b]))
        return c < 0;
    if (const int c = QString::compare(keys[a], keys[b], Qt::CaseInsensitive))
        return c < 0;
    return a < b;
}

Datenbankliste inReihe(const QStringList& keys, const QStringList& angezeigt,
                       std::vector<qsizetype> reihe) {
    Datenbankliste l;
    l.schluessel.reserve(keys.size());
    for (const qsizetype i : reihe)
        l.schluessel << keys[i];
    // Keys shown as themselves share one list.
    if (angezeigt.constData() == keys.constData()) {
        l.angezeigt = l.schluessel;
    } else {
        l.angezeigt.reserve(keys.size());
        for (const qsizetype i : reihe)
            l.angezeigt << angezeigt[i];
    }
    l.stelle = std::move(reihe);
    return l;
}

Datenbankliste geordnet(const QStringList& keys, const QStringList& angezeigt,
                        const QLocale& locale) {
    const QCollator collator = sortierung(locale);
    const size_t n = size_t(keys.size());
    std::vector<QCollatorSortKey> sortKeys;
    sortKeys.reserve(n);
    std::vector<qsizetype> reihe(n);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        sortKeys.push_back(collator.sortKey(angezeigt[i]));
        reihe[size_t(i)] = i;
    }
    // Stable, so that keys equal but for case keep their order. The keys usually come in their
    // own order, which is mostly the shown order already, and a merge sort makes use of that.
    std::stable_sort(reihe.begin(), reihe.end(), [&](qsizetype a, qsizetype b) {
        if (const int c = sortKeys[size_t(a)].compare(sortKeys[size_t(b)]))
            return c < 0;
        return QString::compare(keys[a], keys[b], Qt::CaseInsensitive) < 0;
    });
    return inReihe(keys, angezeigt, std::move(reihe));
}

// A kept order matches its names by its check value; a thousand neighbours compared under the
// collation besides catch a collation that changed under it (a new ICU).
bool stichprobeGeordnet(const QStringList& keys, const QStringList& angezeigt,
                        const std::vector<qsizetype>& reihe, const QLocale& locale) {
    const QCollator collator = sortierung(locale);
    const size_t schritt = std::max<size_t>(1, reihe.size() / 1000);
    for (size_t i = 0; i + 1 < reihe.size(); i += schritt)
        if (!vorher(collator, keys, angezeigt, reihe[i], reihe[i + 1]))
            return false;
    return true;
}

// An imported database's order is kept beside it, one file per locale.
Datenbankliste aufbewahrtGeordnet(const QStringList& keys, const QStringList& angezeigt,
                                  quint64 pruefwert, const QLocale& locale) {
    const QString pfad = Importablage::ordnung(locale.bcp47Name());
    if (auto reihe = Ordnungsablage::lesen(pfad, pruefwert, keys.size());
        reihe && stichprobeGeordnet(keys, angezeigt, *reihe, locale))
        return inReihe(keys, angezeigt, std::move(*reihe));
    Datenbankliste l = geordnet(keys, angezeigt, locale);
    Ordnungsablage::schreiben(pfad, pruefwert, l.stelle);
    return l;
}

} // namespace

Datenbankliste datenbankliste(const QStringList& keys,
                              const std::function<QString(const QString&)>& lokalisiere,
                              const QLocale& locale) {
    QStringList angezeigt;
    angezeigt.reserve(keys.size());
    for (const QString& k : keys)
        angezeigt << lokalisiere(k);
    return geordnet(keys, angezeigt, locale);
}

Datenbankliste datenbankliste(const Datenbank& db,
                              const std::function<QString(const QString&)>& lokalisiere,
                              const QLocale& locale) {
    const QStringList keys = db.daten.bleibendeSchluessel();
    QStringList angezeigt;
    // The shown names that are neither the key nor taken from the names file, by place.
    std::vector<std::pair<qsizetype, QString>> uebersetzt;
    if (!lokalisiere && db.englischeNamen.isEmpty()) {
        angezeigt = keys;
    } else {
        angezeigt.reserve(keys.size());
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (db.englischeNamen.hat(i)) {
                angezeigt << db.englischeNamen.bleibenderName(i);
                continue;
            }
            angezeigt << (lokalisiere ? lokalisiere(keys[i]) : keys[i]);
            if (angezeigt.back() != keys[i])
                uebersetzt.emplace_back(i, angezeigt.back());
        }
    }
    if (db.importiert && keys.size() >= ordnungAufbewahrenAb) {
        // A kept table stands for its keys and names through the files it was made from, so
        // that the names need not be gone through.
        const quint64 pruefwert = db.herkunft
                                      ? Ordnungsablage::pruefwert(*db.herkunft, uebersetzt, locale)
                                      : Ordnungsablage::pruefwert(keys, angezeigt, locale);
        return aufbewahrtGeordnet(keys, angezeigt, pruefwert, locale);
    }
    return geordnet(keys, angezeigt, locale);
}

} // namespace Lebensmittelspeicher
