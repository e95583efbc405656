/*
 * Judges a file by its header and length alone, from the cheapest test to the most specific: the
 * identifying text, a whole header, then the page count against the file's size. It only reads,
 * and damage further inside is not noticed.
 */
#include "Tagebuchdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace Tagebuchdatei {
namespace {

// The first 100 bytes of every SQLite database.
constexpr qint64 kopfGroesse = 100;
// The closing zero belongs to it, which is why the comparison uses sizeof (16 bytes).
constexpr char kennung[] = "SQLite format 3";

quint32 zahl32(const QByteArray& kopf, int stelle) {
    return qFromBigEndian<quint32>(kopf.constData() + stelle);
}

} // namespace

std::optional<QString> pruefen(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 groesse = file.size();
    if (groesse == 0)
        return std::nullopt;
    const QByteArray kopf = file.read(kopfGroesse);
    if (!kopf.startsWith(QByteArray(kennung, sizeof kennung)))
        return QCoreApplication::translate("Tafelrat", "Die Datei ist keine SQLite-Datenbank.");
    const auto abgeschnitten = [] {
        return QCoreApplication::translate("Tafelrat", "Die Datei ist abgeschnitten.");
    };
    if (kopf.size() < kopfGroesse)
        return abgeschnitten();
    const QFileInfo journal(path + begleiter[0]);
    if (journal.exists() && journal.size() > 0)
        return std::nullopt;
    // 65536 does not fit into 16 bits and is stored as 1. Ten pages of 4096 need 40960 bytes, so a
    // file of 36864 is cut off.
    const quint32 seitengroesse = qFromBigEndian<quint16>(kopf.constData() + 16);
    // The page count is valid only when written by the same change as the change counter.
    const bool seitenzahlGilt = zahl32(kopf, 24) == zahl32(kopf, 92);
    const qint64 seiten = zahl32(kopf, 28);
    if (seitenzahlGilt && seiten * (seitengroesse == 1 ? 65536 : seitengroesse) > groesse)
        return abgeschnitten();
    return std::nullopt;
}

} // namespace Tagebuchdatei
