#pragma once

#include "Tagebuchquellen.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;

// "Exportieren": a range of days of the diary as CSV (with the locale's or a chosen separator)
// or as a PDF report, into a file the user names.
class Exportdialog : public QDialog {
    Q_OBJECT
public:
    explicit Exportdialog(Tagebuchquellen quellen, QWidget* parent = nullptr);

    void accept() override;

private:
    void formatGewechselt();
    void dateiWaehlen();
    bool istPdf() const;

    Tagebuchquellen m_quellen;
    QDateEdit* m_von = nullptr;
    QDateEdit* m_bis = nullptr;
    QComboBox* m_format = nullptr;
    QComboBox* m_trenner = nullptr;
    QLineEdit* m_datei = nullptr;
};
