#pragma once

#include "Uebersichtsrechnung.h"

#include <QAbstractTableModel>
#include <QColor>

// The overview as a table: one row per day of the period and a last row with the period's
// averages; columns the energy in kcal, the seventeen shares of the daily need (the energy's
// against the target) and the day's face. Cells are coloured as the evaluation colours the share.
class Uebersichtsmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int spalteEnergie = 0;
    static constexpr int ersteAnteilsspalte = 1; // the share of record field f is column 1 + f
    static constexpr int spalteGesicht = ersteAnteilsspalte + Datenmodul::AnzahlFelder;
    static constexpr int anzahlSpalten = spalteGesicht + 1;
    // The number behind a cell, unrounded (kcal, percent, face number); none where it is empty.
    static constexpr int WertRolle = Qt::UserRole;

    explicit Uebersichtsmodell(QObject* parent = nullptr);

    void setzen(Uebersichtsrechnung::Uebersicht uebersicht);
    const Uebersichtsrechnung::Uebersicht& uebersicht() const { return m_uebersicht; }
    int durchschnittszeile() const { return int(m_uebersicht.tage.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant wert(int zeile, int spalte) const;
    std::optional<int> farbcode(int zeile, int spalte) const;

    Uebersichtsrechnung::Uebersicht m_uebersicht;
};

// The cell colour of a rating bar's colour code, pale so that the number stays legible.
QColor farbeVonCode(std::optional<int> farbcode);
// "gut", "mittel", "schlecht" for the face numbers 1, 2, 3.
QString gesichtsname(int gesicht);
