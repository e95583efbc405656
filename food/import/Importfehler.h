#pragma once

#include <QString>

#include <stdexcept>

// Why an import failed, and where in the file: 1-based line and column, 0 where the failure
// concerns no particular line or column.
class Importfehler : public std::runtime_error {
public:
    explicit Importfehler(const QString& text, qsizetype zeile = 0, qsizetype spalte = 0);

    qsizetype zeile() const { return m_zeile; }
    qsizetype spalte() const { return m_spalte; }
    const QString& text() const { return m_text; }
    // The text with its place, ready to show.
    QString meldung() const;

private:
    QString m_text;
    qsizetype m_zeile;
    qsizetype m_spalte;
};
