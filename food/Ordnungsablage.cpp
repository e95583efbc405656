/*
 * Keeps a permutation of places in a small binary file and takes it back only if nothing about it
 * has changed. The caller computes a pruefwert from what the order depends on and hands the same
 * number to schreiben and later to lesen, which compares it with the one in the header. A second
 * check value over the stored places catches damage to the file itself; on any mismatch lesen
 * gives none.
 */
#include "Ordnungsablage.h"

#include "AtomicSave.h"
#include "Streuwert.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace Ordnungsablage {
namespace {

constexpr char kennung[16] = {'T', 'a', 'f', 'e', 'l', 'r', 'a', 't',
                              'O', 'r', 'd', 'n', 'u', 'n', 'g', '1'};
// The header: the mark, the check value, the count; then one 4-byte place per key and a check
// of those places.
constexpr qsizetype kopf = sizeof kennung + 8 + 8;

// Hashes the places as the little-endian bytes of the file, 4 per key, so that reading can check
// them before decoding.
quint64 stellenPruefwert(const char* stellen, qsizetype anzahl) {
    Streuwert s;
    s.hinzu(stellen, size_t(anzahl) * 4);
    return s.wert();
}

} // namespace

quint64 pruefwert(const QStringList& keys, const QStringList& angezeigt, const QLocale& locale) {
    Streuwert s;
    s.hinzu(locale.bcp47Name());
    s.hinzu(QString::fromLatin1(qVersion()));
    const qsizetype anzahl = keys.size();
    s.hinzu(&anzahl, sizeof anzahl);
    // The shown name is fetched with value(i), so a list shorter than keys counts as empty strings
    // at its end instead of being read out of range.
    for (qsizetype i = 0; i < anzahl; ++i) {
        s.hinzu(keys[i]);
        // A name shown as its key, as most are, is not hashed twice.
        if (angezeigt.value(i).constData() == keys[i].constData())
            s.hinzu("=", 1);
        else
            s.hinzu(angezeigt.value(i));
    }
    return s.wert();
}

quint64 pruefwert(quint64 herkunft, const std::vector<std::pair<qsizetype, QString>>& uebersetzt,
                  const QLocale& locale) {
    Streuwert s;
    // This leading word sets the value apart from one made from the keys themselves, whose input
    // begins with the locale.
    s.hinzu("Herkunft", 8);
    s.hinzu(locale.bcp47Name());
    s.hinzu(QString::fromLatin1(qVersion()));
    s.hinzu(&herkunft, sizeof herkunft);
    for (const auto& [stelle, name] : uebersetzt) {
        // The place is hashed with its name, so the same translation moved to another food gives
        // another value.
        s.hinzu(&stelle, sizeof stelle);
        s.hinzu(name);
    }
    return s.wert();
}

std::optional<std::vector<qsizetype>> lesen(const QString& pfad, quint64 pruefwert,
                                            qsizetype anzahl) {
    QFile datei(pfad);
    // The size follows from the count: 3 keys make 32 + 12 + 8 = 52 bytes. The reads at fixed
    // offsets below rely on it.
    if (!datei.open(QIODevice::ReadOnly) || datei.size() != kopf + anzahl * 4 + 8)
        return std::nullopt;
    const QByteArray inhalt = datei.readAll();
    const char* z = inhalt.constData();
    // A failed read can return fewer bytes than the file has, so the length is tested before the
    // header is touched.
    if (inhalt.size() != datei.size() || std::memcmp(z, kennung, sizeof kennung) != 0 ||
        qFromLittleEndian<quint64>(z + 16) != pruefwert ||
        qFromLittleEndian<quint64>(z + 24) != quint64(anzahl))
        return std::nullopt;
    const char* stellen = z + kopf;
    if (qFromLittleEndian<quint64>(stellen + anzahl * 4) != stellenPruefwert(stellen, anzahl))
        return std::nullopt;
    std::vector<qsizetype> reihe(static_cast<size_t>(anzahl));
    std::vector<bool> gesehen(static_cast<size_t>(anzahl));
    for (qsizetype i = 0; i < anzahl; ++i) {
        const quint32 stelle = qFromLittleEndian<quint32>(stellen + i * 4);
        // As many places as keys, each below anzahl and none twice, can only be a permutation:
        // with 3 keys, 0, 2, 2 is refused at the third. Callers can therefore index with the
        // result.
        if (stelle >= quint64(anzahl) || gesehen[stelle])
            return std::nullopt;
        gesehen[stelle] = true;
        reihe[size_t(i)] = qsizetype(stelle);
    }
    return reihe;
}

void schreiben(const QString& pfad, quint64 pruefwert, const std::vector<qsizetype>& reihe) {
    const qsizetype anzahl = qsizetype(reihe.size());
    // The bytes start uninitialized, so the steps below must fill the whole length: mark, check
    // value, count, places and their check.
    QByteArray inhalt(kopf + anzahl * 4 + 8, Qt::Uninitialized);
    char* z = inhalt.data();
    std::memcpy(z, kennung, sizeof kennung);
    qToLittleEndian<quint64>(pruefwert, z + 16);
    qToLittleEndian<quint64>(quint64(anzahl), z + 24);
    char* stellen = z + kopf;
    for (qsizetype i = 0; i < anzahl; ++i)
        qToLittleEndian<quint32>(quint32(reihe[size_t(i)]), stellen + i * 4);
    // Has to come after the loop, since it hashes the places already written.
    qToLittleEndian<quint64>(stellenPruefwert(stellen, anzahl), stellen + anzahl * 4);
    AtomicSave::write(pfad, inhalt);
}

} // namespace Ordnungsablage
