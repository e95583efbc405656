#pragma once

#include "Koerperwerte.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSettings;

// The person's values in one short dialog: sex, age, height in cm, weight, work and the
// reference values the shares are measured against. Taken over only when every value is one a
// body can have; a value outside its range is refused with the range, and nothing changes.
class Persoenlicheangaben : public QDialog {
    Q_OBJECT
public:
    // erststart: the dialog of the first start, whose second button skips it.
    Persoenlicheangaben(Koerperwerte& koerper, bool erststart, QWidget* parent = nullptr);

    // Opens the dialog once, at the first start, over the parent (window-modal, and the call
    // returns at once): where the preferences say it was shown, nothing happens; otherwise it is
    // marked as shown, whether taken over or skipped.
    static void beimErstenStart(Koerperwerte& koerper, QSettings& einstellungen, QWidget* parent);

    void accept() override;

private:
    void eigeneWerteBearbeiten();

    Koerperwerte& m_koerper;
    Referenzwerte::Tabelle m_eigene;
    QComboBox* m_geschlecht;
    QLineEdit* m_alter;
    QLineEdit* m_groesse;
    QLineEdit* m_gewicht;
    QComboBox* m_arbeit;
    QComboBox* m_referenzwerte;
    QPushButton* m_eigeneWerte;
};
