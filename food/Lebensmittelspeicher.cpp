#include "Lebensmittelspeicher.h"

#include "Archive.h"
#include "AtomicSave.h"
#include "Datenordner.h"
#include "Importablage.h"
#include "Lebensmittelarchiv.h"
#include "Lokalisierung.h"

#include <QCollator>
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
                return lokalisiert(QStringLiteral("„%1“ hat einen Wert, der keine Zahl ist"))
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
        l.fehler = lokalisiert(QStringLiteral("Die Datei ist größer als %1 MB"))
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
        return lokalisiert(QStringLiteral("Die Datei wurde aufbewahrt unter:")) +
               QLatin1Char('\n') + *l.beiseitegelegtNach;
    if (l.nichtBeiseitegelegt)
        return lokalisiert(QStringLiteral("Die Datei %1 ließ sich nicht umbenennen (%2). Sie "
                                          "bleibt, wie sie ist, und wird nicht überschrieben; "
                                          "Änderungen an diesen Daten werden bis zum nächsten "
                                          "Start nicht gesichert."))
            .arg(path, *l.nichtBeiseitegelegt);
    return QString();
}

QHash<QString, QString> namenLesen(QIODevice& datei) {
    QHash<QString, QString> namen;
    while (!datei.atEnd()) {
        QString line = QString::fromUtf8(datei.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            namen.insert(line.left(tab), line.mid(tab + 1));
    }
    return namen;
}

namespace {

QHash<QString, QString> namenAusDatei(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return namenLesen(file);
}

} // namespace

Datenbank datenbankLaden() {
    Datenbank db;
    Importablage::aufraeumen();
    const QString importiert = Importablage::datenbank();
    if (QFileInfo::exists(importiert)) {
        Ladung l = laden(importiert);
        if (!l.fehler) {
            db.daten = std::move(l.daten);
            db.englischeNamen = namenAusDatei(Importablage::namen());
            db.importiert = true;
            return db;
        }
        // The names go with their database.
        const QString ordner = Importablage::ordner().chopped(1);
        beiseitelegen(ordner, l);
        db.importFehler =
            QStringLiteral("%1: %2\n%3").arg(importiert, *l.fehler, verbleib(ordner, l));
    }
    Ladung eingebaut = laden(datenbankRessource);
    db.fehler = eingebaut.fehler;
    db.daten = std::move(eingebaut.daten);
    return db;
}

std::optional<QString> speichern(const Lebensmittelverzeichnis& daten, const QString& path) {
    if (gesperrt().contains(schluessel(path)))
        return lokalisiert(QStringLiteral("Die vorhandene Datei ließ sich nicht lesen und nicht "
                                          "beiseitelegen; sie wird nicht überschrieben."));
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
