#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// The list of recipes to open one from; gewaehlt tells the one chosen (double click or "Öffnen").
class Rezeptwahl : public QDialog {
    Q_OBJECT
public:
    explicit Rezeptwahl(const QStringList& rezepte, QWidget* parent = nullptr);

signals:
    void gewaehlt(const QString& rezept);

private:
    void oeffnen();

    QListWidget* m_liste;
};
