#pragma once

#include "Mahlzeit.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;

// Asks where a copy or a move goes: a day, and a meal unless the entries keep their own.
class Zielwahl : public QDialog {
    Q_OBJECT
public:
    Zielwahl(const QString& titel, QDate tag, std::optional<Mahlzeit> mahlzeit,
             QWidget* parent = nullptr);

    QDate tag() const;
    Mahlzeit mahlzeit() const;

    QDateEdit* zieldatum;
    // None when the entries keep their meals.
    QComboBox* zielmahlzeit = nullptr;
};
