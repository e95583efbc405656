#pragma once

#include "Tagebuch.h"

#include <QDialog>

#include <functional>
#include <optional>

class Lebensmittelbestand;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// A recipe to save: its name, number of portions, weight after cooking and ingredients, whose
// amounts can be changed, removed and added to by name. The weight follows the sum of the
// amounts until the user types one. "Sichern" hands the recipe to `sichern`; the dialog closes
// when that gives no reason to refuse, and shows the reason otherwise.
class Rezeptdialog : public QDialog {
    Q_OBJECT
public:
    using Sichern = std::function<std::optional<QString>(const Tagebuch::Rezept&)>;

    // An opened recipe keeps its name (other recipes may hold it by that name); a new one is
    // named in the dialog.
    Rezeptdialog(const Lebensmittelbestand& bestand, const Tagebuch::Rezept& rezept, bool neu,
                 Sichern sichern, QWidget* parent = nullptr);

    // The recipe as the fields hold it, or why they hold none.
    std::variant<Tagebuch::Rezept, QString> rezept() const;

private:
    void zutatZeigen(const Tagebuch::Zutat& zutat);
    void zutatHinzufuegen();
    void zutatEntfernen();
    void gewichtNachfuehren();
    void sichernGedrueckt();

    const Lebensmittelbestand& m_bestand;
    Sichern m_sichern;
    QLineEdit* m_name;
    QSpinBox* m_portionen;
    QLineEdit* m_gewicht;
    QTableWidget* m_zutaten;
    QLineEdit* m_zutatName;
    QLineEdit* m_zutatMenge;
    // The user typed a weight; it no longer follows the amounts.
    bool m_gewichtEigenes = false;
};
