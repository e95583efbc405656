#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

// Cell display of the food table: no selection highlight; the one chosen cell carries a border
// and a text whose first character is coloured and set at 14 points.
class Auswahlzelle : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Hervorhebung {
        int spalte = 0;
        int zeile = 0;
        QString text;
        QColor farbe;
    };
    // Asked at every paint: which cell is chosen now, if any.
    using Quelle = std::function<std::optional<Hervorhebung>()>;

    explicit Auswahlzelle(Quelle quelle, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Quelle m_quelle;
};
