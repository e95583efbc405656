#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class Werkzeugleiste;

// "Toolbar anpassen": the items the toolbar allows on the left, the toolbar's arrangement on the
// right. Adding, removing, reordering and restoring the defaults take effect on the toolbar at
// once and are saved at once.
class Toolbaranpassung : public QDialog {
    Q_OBJECT
public:
    explicit Toolbaranpassung(Werkzeugleiste& leiste, QWidget* parent = nullptr);

    QListWidget* verfuegbar;
    QListWidget* aktuell;
    QPushButton* hinzufuegen;
    QPushButton* entfernen;
    QPushButton* nachOben;
    QPushButton* nachUnten;
    QPushButton* standard;

private:
    void hinzufuegenGeklickt();
    void entfernenGeklickt();
    void verschieben(int richtung);
    void uebernehmen(const QStringList& anordnung, int auswahl);
    void aktuellZeigen(int auswahl);
    void knoepfeAbgleichen();

    Werkzeugleiste& m_leiste;
};
