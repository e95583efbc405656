#include "Lebensmittelspeicher.h"

#include "Archive.h"
#include "Datenordner.h"
#include "Lebensmittelarchiv.h"

#include <QCollator>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace Lebensmittelspeicher {

Ladung laden(const QString& path) {
    Ladung l;
    QFile file(path);
    if (!file.exists())
        return l;
    if (!file.open(QIODevice::ReadOnly)) {
        l.fehler = file.errorString();
        return l;
    }
    try {
        l.daten = Lebensmittelarchiv::lesen(file);
    } catch (const typedstream::ArchiveError& e) {
        l.fehler = e.text();
    }
    return l;
}

Ladung ladenOderBeiseitelegen(const QString& path) {
    Ladung l = laden(path);
    if (!l.fehler)
        return l;
    const QString base =
        path + QStringLiteral(".unlesbar-") + QDate::currentDate().toString(Qt::ISODate);
    QString target = base;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QStringLiteral("-%1").arg(n);
    if (QFile::rename(path, target))
        l.beiseitegelegtNach = target;
    return l;
}

namespace {

// One "key<TAB>name" a line. The file lists the keys in the database's order, so a walk through
// both finds each key's string in the database, which the table then shares, and its place.
void namenLesen(const QString& path, Datenbank& db) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    QHash<QString, QString>& namen = db.englischeNamen;
    namen.reserve(text.count('\n') + 1);
    QStringList& inReihe = db.englischeNamenInReihe;
    inReihe.resize(db.daten.size());
    const Lebensmittelverzeichnis& daten = db.daten;
    auto schluessel = daten.keyBegin();
    qsizetype stelle = 0;
    for (qsizetype anfang = 0; anfang < text.size();) {
        qsizetype ende = text.indexOf('\n', anfang);
        const qsizetype naechste = ende < 0 ? text.size() : ende + 1;
        if (ende < 0)
            ende = text.size();
        else if (ende > anfang && text[ende - 1] == '\r')
            --ende; // a CRLF line end
        const QByteArrayView zeile = QByteArrayView(text).sliced(anfang, ende - anfang);
        anfang = naechste;
        const qsizetype tab = zeile.indexOf('\t');
        if (tab <= 0)
            continue;
        QString key = QString::fromUtf8(zeile.first(tab));
        const QString name = QString::fromUtf8(zeile.sliced(tab + 1));
        while (schluessel != daten.keyEnd() && *schluessel < key) {
            ++schluessel;
            ++stelle;
        }
        if (schluessel != daten.keyEnd() && *schluessel == key) {
            key = *schluessel;
            inReihe[stelle] = name;
        }
        namen.insert(key, name);
    }
}

} // namespace

Datenbank datenbankLaden(bool englischeNamen) {
    Datenbank db;
    const QString importiert = Datenordner::importierteDatenbank();
    if (QFileInfo::exists(importiert)) {
        Ladung l = laden(importiert);
        if (!l.fehler) {
            db.daten = std::move(l.daten);
            if (englischeNamen)
                namenLesen(Datenordner::importierteNamen(), db);
            db.importiert = true;
            return db;
        }
        db.importFehler = QStringLiteral("%1: %2").arg(importiert, *l.fehler);
    }
    Ladung eingebaut = laden(datenbankRessource);
    db.fehler = eingebaut.fehler;
    db.daten = std::move(eingebaut.daten);
    return db;
}

std::optional<QString> speichern(const Lebensmittelverzeichnis& daten, const QString& path) {
    QByteArray bytes;
    try {
        bytes = Lebensmittelarchiv::schreiben(daten);
    } catch (const typedstream::ArchiveError& e) {
        return e.text();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> eigeneSpeichern(const Lebensmittelverzeichnis& daten) {
    return speichern(daten, *Datenordner::pathForDataFile(QStringLiteral("customdaten")));
}

QStringList eigeneReihenfolge(QStringList keys) {
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return keys;
}

namespace {

Datenbankliste geordnet(const QStringList& keys, const QStringList& angezeigt,
                        const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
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
    Datenbankliste l;
    l.schluessel.reserve(keys.size());
    l.angezeigt.reserve(keys.size());
    for (const qsizetype i : reihe) {
        l.schluessel << keys[i];
        l.angezeigt << angezeigt[i];
    }
    l.stelle = std::move(reihe);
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
    const QStringList keys = db.daten.keys();
    QStringList angezeigt;
    angezeigt.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString& englisch = db.englischeNamenInReihe.value(i);
        angezeigt << (englisch.isNull() ? lokalisiere(keys[i]) : englisch);
    }
    return geordnet(keys, angezeigt, locale);
}

} // namespace Lebensmittelspeicher
