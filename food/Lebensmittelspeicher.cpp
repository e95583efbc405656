#include "Lebensmittelspeicher.h"

#include "Archive.h"
#include "AtomicSave.h"
#include "Datenbankwahl.h"
#include "Datenordner.h"
#include "Importablage.h"
#include "Lebensmittelarchiv.h"
#include "Lokalisierung.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Lebensmittelspeicher {
namespace {

// Files found unreadable that could not be moved aside, with the reason: no save of this run
// writes over them.
QHash<QString, QString>& gesperrt() {
    static QHash<QString, QString> pfade;
    return pfade;
}

QString schluessel(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// Why the records cannot be used, if they hold a value no food can have. Neither the editor nor
// the importer lets one through, so such a file was damaged or made elsewhere.
std::optional<QString> unmoeglicherWert(const Lebensmittelverzeichnis& daten) {
    for (auto it = daten.cbegin(); it != daten.cend(); ++it)
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            if (!std::isfinite(it.value().wert(Datenmodul::Feld(f))))
                return QCoreApplication::translate("Tafelrat",
                                                   "„%1“ hat einen Wert, der keine Zahl ist")
                    .arg(it.key());
    return std::nullopt;
}

} // namespace

Ladung laden(const QString& path) {
    Ladung l;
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
        Lebensmittelverzeichnis daten = Lebensmittelarchiv::lesen(file);
        l.fehler = unmoeglicherWert(daten);
        if (!l.fehler)
            l.daten = std::move(daten);
    } catch (const typedstream::ArchiveError& e) {
        l.fehler = e.text();
    }
    return l;
}

namespace {

// Moves the unreadable file or folder was aside, or notes why it could not be moved.
void beiseitelegen(const QString& was, Ladung& l) {
    if (const auto frueher = gesperrt().constFind(schluessel(was));
        frueher != gesperrt().constEnd()) {
        l.nichtBeiseitegelegt = *frueher;
        l.schonGemeldet = true;
        return;
    }
    const QString base =
        was + QStringLiteral(".unlesbar-") + QDate::currentDate().toString(Qt::ISODate);
    QString target = base;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QStringLiteral("-%1").arg(n);
    if (std::rename(QFile::encodeName(was).constData(), QFile::encodeName(target).constData()) ==
        0) {
        l.beiseitegelegtNach = target;
    } else {
        l.nichtBeiseitegelegt = QString::fromLocal8Bit(std::strerror(errno));
        gesperrt().insert(schluessel(was), *l.nichtBeiseitegelegt);
    }
}

} // namespace

Ladung ladenOderBeiseitelegen(const QString& path) {
    Ladung l = laden(path);
    if (l.fehler)
        beiseitelegen(path, l);
    return l;
}

QString verbleib(const QString& path, const Ladung& l) {
    if (l.beiseitegelegtNach)
        return QCoreApplication::translate("Tafelrat", "Die Datei wurde aufbewahrt unter:") +
               QLatin1Char('\n') + *l.beiseitegelegtNach;
    if (l.nichtBeiseitegelegt)
        return QCoreApplication::translate("Tafelrat",
                                           "Die Datei %1 ließ sich nicht umbenennen (%2). Sie "
                                           "bleibt, wie sie ist, und wird nicht überschrieben; "
                                           "Änderungen an diesen Daten werden bis zum nächsten "
                                           "Start nicht gesichert.")
            .arg(path, *l.nichtBeiseitegelegt);
    return QString();
}

// The file lists the keys in the database's order, so a walk through both finds each key's string
// in the database, which the table then shares, and its place.
void namenLesen(QByteArrayView text, Datenbank& db) {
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
        const QByteArrayView zeile = text.sliced(anfang, ende - anfang);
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
        // A key given twice keeps its first name, in the order as in the lookup.
        if (namen.contains(key))
            continue;
        if (schluessel != daten.keyEnd() && *schluessel == key) {
            key = *schluessel;
            inReihe[stelle] = name;
        }
        namen.insert(key, name);
    }
}

namespace {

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
        Ladung l = laden(importiert);
        if (!l.fehler) {
            db.daten = std::move(l.daten);
            if (englischeNamen)
                namenAusDatei(Importablage::namen(), db);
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
    Ladung eingebaut = laden(wahl.datenbank);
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
    return AtomicSave::write(path, bytes);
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
