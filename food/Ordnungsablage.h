#pragma once

#include <QLocale>
#include <QStringList>

#include <optional>
#include <vector>

// The display order of a large database's names, kept in a file beside the database, so that a
// start need not collate every name again. The file is ours alone and can be thrown away: it is
// taken only when it is whole and was made from the same keys, shown names and locale, and made
// again otherwise.
namespace Ordnungsablage {

// What the order depends on, as one number: the keys and their shown names in the order given,
// the locale and the Qt version (whose collation orders them).
quint64 pruefwert(const QStringList& keys, const QStringList& angezeigt, const QLocale& locale);
// The same for keys and names that a check value of their origin stands for, but for the names
// shown by place that are neither a key nor taken with the keys (translations).
quint64 pruefwert(quint64 herkunft, const std::vector<std::pair<qsizetype, QString>>& uebersetzt,
                  const QLocale& locale);

// The order kept at pfad for that check value: the place of each listed key among anzahl keys.
// None when the file is missing, damaged, or was made for other names.
std::optional<std::vector<qsizetype>> lesen(const QString& pfad, quint64 pruefwert,
                                            qsizetype anzahl);

// Keeps the order at pfad, atomically. A failure costs the next start only its time, so it is
// not reported.
void schreiben(const QString& pfad, quint64 pruefwert, const std::vector<qsizetype>& reihe);

} // namespace Ordnungsablage
