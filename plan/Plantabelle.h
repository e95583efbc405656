#pragma once

#include "Mahlzeit.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <optional>

class Lebensmittelbestand;
class Tagesplan;
struct Planeintrag;

// The plan table: one row per entry of the day's plan, served by column identifier. The values
// are the food's values per 100 g scaled to the entry's amount; the amount column is editable.
// It only shows: a drop and a typed amount go out as signals, and the table follows the plan's
// and the foods' change signals. A row dragged off the table carries its food's key, so that
// dropping it back moves the entry. An entry whose food is in no store shows its key, marked as
// unknown.
class Plantabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    // The column identifiers in their order: "name", "menge", "mahlzeit", the 17 values, the four
    // marks.
    static const QStringList& kennungen();
    // The role under which the header gives a column's identifier.
    static constexpr int KennungRolle = Qt::UserRole;

    Plantabelle(const Tagesplan& plan, const Lebensmittelbestand& bestand,
                QObject* parent = nullptr);

    // The grams of one of the named portion an entry's amount was given in, while the food has
    // it. With it, such an amount cell tells the portions in its tooltip and is edited in them.
    using Portionsgewicht = std::function<std::optional<float>(const Planeintrag& eintrag)>;
    void setPortionsgewicht(Portionsgewicht portionsgewicht);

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

signals:
    // A food's key dropped at a place of a meal, counted among the meal's entries.
    void einfuegenGewuenscht(const QString& schluessel, Mahlzeit mahlzeit, int position);
    // The text typed into a row's amount cell, not yet read.
    void mengeEingegeben(int zeile, const QString& text);

private:
    QString anzeige(int spalte, int zeile) const;
    // "2 Scheibe" for an amount given in portions, or none.
    std::optional<QString> inPortionen(const Planeintrag& eintrag) const;
    void alleZeilenGeaendert();

    const Tagesplan& m_plan;
    const Lebensmittelbestand& m_bestand;
    Portionsgewicht m_portionsgewicht;
};
