#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

class Suchtreffer;

// The food table: three independent name lists side by side, the database foods ("name"), the
// own foods ("eigen") and the last search's hits ("such"). It has as many rows as the longest
// list, which is the database but for a tiny one; the shorter columns are empty below their
// last entry. Cells show the localised names. A dragged row carries, as plain text, the key of
// the food in the column where the drag began.
class Lebensmitteltabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Name, Eigen, Such, AnzahlSpalten };
    static QString kennung(int spalte);

    Lebensmitteltabelle(const QStringList& datenbank, const QStringList& eigene,
                        const Suchtreffer& treffer, QObject* parent = nullptr);

    // The lists changed: show them anew.
    void neuLaden();
    // Only the search hits changed. The selection stays.
    void trefferGeaendert();

    // The list entry at a cell, or none below the column's last entry.
    std::optional<QString> eintrag(int spalte, int zeile) const;

    // Where a drag began: the column, or -1 for none.
    void setZiehspalte(std::function<int()> spalte) { m_ziehspalte = std::move(spalte); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    int laengsteListe() const;

    const QStringList& m_datenbank;
    const QStringList& m_eigene;
    const Suchtreffer& m_treffer;
    int m_zeilen = 0;
    std::function<int()> m_ziehspalte;
};
