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

Datenbank datenbankLaden() {
    Datenbank db;
    const QString importiert = Datenordner::importierteDatenbank();
    if (QFileInfo::exists(importiert)) {
        Ladung l = laden(importiert);
        if (!l.fehler) {
            db.daten = std::move(l.daten);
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

QStringList datenbankReihenfolge(QStringList keys,
                                 const std::function<QString(const QString&)>& lokalisiere,
                                 const QLocale& locale) {
    keys = eigeneReihenfolge(std::move(keys));
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Eintrag {
        QString key;
        QCollatorSortKey sortKey;
    };
    std::vector<Eintrag> eintraege;
    eintraege.reserve(size_t(keys.size()));
    for (const QString& k : keys)
        eintraege.push_back({k, collator.sortKey(lokalisiere(k))});
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const Eintrag& a, const Eintrag& b) {
        return a.sortKey.compare(b.sortKey) < 0;
    });
    QStringList result;
    result.reserve(keys.size());
    for (const Eintrag& e : eintraege)
        result.push_back(e.key);
    return result;
}

} // namespace Lebensmittelspeicher
