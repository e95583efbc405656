#pragma once

#include "Planbewertung.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTableView;

// The totals line beneath the plan table: one label per column, placed under its column and
// following the header as its sections are resized, moved, hidden or scrolled. It is no row of
// the table, whose rows stay the entries. It shows the sums of an evaluation: "Summe" under the
// names, the grams under the amounts, each value's sum under its column; the marks' columns stay
// empty.
class Planfusszeile : public QWidget {
    Q_OBJECT
public:
    // The table's model gives each column's identifier in its header (Plantabelle::KennungRolle).
    explicit Planfusszeile(QTableView* tabelle, QWidget* parent = nullptr);

    void anzeigen(const Planbewertung::Ergebnis& ergebnis);
    // The label under the column with this identifier ("name", "menge", "kal", …), or none.
    QLabel* feld(const QString& kennung) const { return m_felder.value(kennung); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void modellPruefen();
    void spaltenAbgleichen();
    void anordnen();

    QTableView* m_tabelle;
    QPointer<QAbstractItemModel> m_modell;
    QWidget* m_flaeche; // lies under the table's viewport and clips like it
    QHash<QString, QLabel*> m_felder;
    QList<QString> m_kennungen; // by logical column
};
