#pragma once

#include "Referenzwerte.h"

#include <QDialog>

#include <array>

class QLineEdit;

// The user's own daily need per nutrient. An empty field keeps the standard value; a value
// that is no number or not above 0 is refused with a message and nothing is taken.
class Eigenereferenzwerte : public QDialog {
    Q_OBJECT
public:
    explicit Eigenereferenzwerte(const Referenzwerte::Tabelle& eigene, QWidget* parent = nullptr);

    const Referenzwerte::Tabelle& werte() const { return m_werte; }
    void accept() override;

private:
    Referenzwerte::Tabelle m_werte;
    std::array<QLineEdit*, Datenmodul::AnzahlFelder> m_felder{};
};
