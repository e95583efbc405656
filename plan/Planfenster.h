#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;
class QSlider;
class QTabWidget;
class QTableView;

// The plan window "Planmodul1": the plan table above, the evaluation area below, and a row of
// controls. Every control the controller works with is a member, carrying its name as its
// objectName.
class Planfusszeile;

class Planfenster : public QWidget {
    Q_OBJECT
public:
    explicit Planfenster(QWidget* parent = nullptr);

    // The add field above the table, first in the tab order; `letztes` is its last control.
    void hinzufuegefeldEinsetzen(QWidget* feld, QWidget* letztes);

    // The day shown: back, forward, a date with a calendar, today.
    QToolButton* tagZurueck;
    QToolButton* tagVor;
    QDateEdit* tagDatum;
    QPushButton* heute;
    // The meal new entries go to.
    QComboBox* mahlzeitwahl;
    QTableView* PlanTabelle;
    // Each meal's sums, a line per meal, beneath the table.
    QLabel* mahlzeitsummen;
    // The sums of the columns beneath the table.
    Planfusszeile* fusszeile;
    // Copies and moves to another day or meal, from the button's menu and the table's.
    QToolButton* kopierenknopf;
    QAction* mahlzeitKopierenAktion;
    QAction* tagKopierenAktion;
    QAction* auswahlKopierenAktion;
    QAction* auswahlVerschiebenAktion;
    QPushButton* Lebensmittelentfernen;
    // Sets the row height and the width of the value and mark columns.
    QSlider* tabgroesseaendern;
    // The evaluation area, filled by the evaluation; printed as the graphic print.
    QTabWidget* boxinhalt;
    QPushButton* druckenknopf;
    QAction* druckenAktion;
    QAction* entfernenAktion;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};
