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

QHash<QString, QString> namenLesen(const QString& path) {
    QHash<QString, QString> namen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return namen;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            namen.insert(line.left(tab), line.mid(tab + 1));
    }
    return namen;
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
                db.englischeNamen = namenLesen(Datenordner::importierteNamen());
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

Datenbankliste datenbankliste(const QStringList& keys,
                              const std::function<QString(const QString&)>& lokalisiere,
                              const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const size_t n = size_t(keys.size());
    QStringList angezeigt;
    angezeigt.reserve(keys.size());
    std::vector<QCollatorSortKey> sortKeys;
    sortKeys.reserve(n);
    std::vector<qsizetype> reihe(n);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        angezeigt << lokalisiere(keys[i]);
        sortKeys.push_back(collator.sortKey(angezeigt.back()));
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
    return l;
}

} // namespace Lebensmittelspeicher
