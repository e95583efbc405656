#pragma once

#include <QDialog>
#include <QString>

class Tagebuch;
class QLineEdit;
class QTableWidget;

// The named portions of one food ("1 Scheibe = 45 g"), kept in the diary: the list, a portion to
// add or change by its name, and the chosen one to remove. Every change goes to the diary at once
// and the list shows what the diary holds.
class Portionendialog : public QDialog {
    Q_OBJECT
public:
    Portionendialog(Tagebuch& tagebuch, const QString& schluessel, const QString& anzeigename,
                    QWidget* parent = nullptr);

private:
    void zeigen();
    void festlegen();
    void entfernen();

    Tagebuch& m_tagebuch;
    QString m_schluessel;
    QTableWidget* m_tabelle;
    QLineEdit* m_name;
    QLineEdit* m_gramm;
};
