#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class Planmodul;

// The plan table: one row per plan entry, served by column identifier. The values are the
// food's values per 100 g scaled to the entry's amount; the amount column is editable. Takes
// food names dropped as plain text and hands them to the plan; a row dragged off the table
// carries its food name, so that dropping it back moves the entry.
class Plantabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    // The column identifiers in their order: "name", "menge", the 17 values, the four marks.
    static const QStringList& kennungen();
    // The role under which the header gives a column's identifier.
    static constexpr int KennungRolle = Qt::UserRole;

    explicit Plantabelle(Planmodul& plan);

    // The entries changed: show them anew.
    void neuLaden();
    // Only the amount of one entry changed.
    void zeileGeaendert(int zeile);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    QString anzeige(int spalte, int zeile) const;

    Planmodul& m_plan;
};
