/*
 * Picks a free name for an unreadable file, renames the file and its companions to it, and words
 * the outcome for the user. The result carries either the new name or the system's error, and
 * verbleib chooses its message by which one is set.
 */
#include "Beiseitelegen.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Beiseitelegen {
namespace {

bool vergeben(const QString& name, const QStringList& begleiter) {
    if (QFileInfo::exists(name))
        return true;
    for (const QString& b : begleiter)
        if (QFileInfo::exists(name + b))
            return true;
    return false;
}

bool umbenennen(const QString& von, const QString& nach) {
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) ==
           0;
}

} // namespace

QString ziel(const QString& path, const QStringList& begleiter) {
    const QString base =
        path + QStringLiteral(".unlesbar-") + QDate::currentDate().toString(Qt::ISODate);
    QString target = base;
    // The first name of a day has no number, the second ends in -2. Companions are checked too, so
    // a leftover one is not replaced.
    for (int n = 2; vergeben(target, begleiter); ++n)
        target = base + QStringLiteral("-%1").arg(n);
    return target;
}

Ergebnis verschieben(const QString& path, const QStringList& begleiter) {
    Ergebnis e;
    const QString target = ziel(path, begleiter);
    // The main file goes first: if it cannot be moved, its companions stay beside it. errno is
    // read before another call can change it.
    if (!umbenennen(path, target)) {
        e.nichtBeiseitegelegt = QString::fromLocal8Bit(std::strerror(errno));
        return e;
    }
    e.nach = target;
    // In the same folder as the file just moved, so what moved it moves these too.
    for (const QString& b : begleiter)
        if (QFileInfo::exists(path + b))
            umbenennen(path + b, target + b);
    return e;
}

QString verbleib(const QString& path, const Ergebnis& e) {
    if (e.nach)
        return QCoreApplication::translate("Tafelrat", "Die Datei wurde aufbewahrt unter:") +
               QLatin1Char('\n') + *e.nach;
    // Passing both texts to one arg call keeps a percent sign in the path from being taken for a
    // placeholder.
    if (e.nichtBeiseitegelegt)
        return QCoreApplication::translate("Tafelrat",
                                           "Die Datei %1 ließ sich nicht umbenennen (%2). Sie "
                                           "bleibt, wie sie ist, und wird nicht überschrieben; "
                                           "Änderungen an diesen Daten werden bis zum nächsten "
                                           "Start nicht gesichert.")
            .arg(path, *e.nichtBeiseitegelegt);
    return QString();
}

} // namespace Beiseitelegen
