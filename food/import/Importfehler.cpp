/*
 * Puts the place of a failed import in front of its reason. The base class's message and meldung()
 * share mitOrt, so both read the same.
 */
#include "Importfehler.h"

#include "Lokalisierung.h"

#include <QCoreApplication>

namespace {
// The text goes in last, so a "%1" inside it stays as it is.
QString mitOrt(const QString& text, qsizetype zeile, qsizetype spalte) {
    if (zeile > 0 && spalte > 0)
        return QCoreApplication::translate("Tafelrat", "Zeile %1, Spalte %2: %3")
            .arg(zeile)
            .arg(spalte)
            .arg(text);
    if (zeile > 0)
        return QCoreApplication::translate("Tafelrat", "Zeile %1: %2").arg(zeile).arg(text);
    return text;
}
} // namespace

Importfehler::Importfehler(const QString& text, qsizetype zeile, qsizetype spalte)
    : std::runtime_error(mitOrt(text, zeile, spalte).toStdString()), m_text(text), m_zeile(zeile),
      m_spalte(spalte) {}

QString Importfehler::meldung() const {
    return mitOrt(m_text, m_zeile, m_spalte);
}
