#pragma once

#include <QWidget>

class QAction;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableView;

// The plan window "Planmodul1": the plan table above, the evaluation area below, and a row of
// controls. Every control the controller works with is a member, carrying its name as its
// objectName.
class Planfenster : public QWidget {
    Q_OBJECT
public:
    explicit Planfenster(QWidget* parent = nullptr);

    // The add field above the table, first in the tab order; `letztes` is its last control.
    void hinzufuegefeldEinsetzen(QWidget* feld, QWidget* letztes);

    QTableView* PlanTabelle;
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
