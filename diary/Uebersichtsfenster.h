#pragma once

#include "Tagebuchquellen.h"
#include "Zeitraum.h"

#include <QList>
#include <QWidget>

class Energiediagramm;
class FaceView;
class Gewichtsdiagramm;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableView;
class Uebersichtsmodell;

// "Übersicht": the diary over a week or a month — the energy of every day against the target as
// a chart, the shares of the daily need as a table with the period's averages, the days' faces —
// and the weight log beside the projection. Recomputes from the owners after every change.
class Uebersichtsfenster : public QWidget {
    Q_OBJECT
public:
    explicit Uebersichtsfenster(Tagebuchquellen quellen, QWidget* parent = nullptr);

    const Zeitraum& zeitraum() const { return m_zeitraum; }
    void zeigen(const Zeitraum& zeitraum);

private:
    void neuBerechnen();
    void gewichtZeigen();
    void gewichtSpeichern();
    void gewichtEntfernen();
    void gesichterSetzen();

    Tagebuchquellen m_quellen;
    Zeitraum m_zeitraum;
    QComboBox* m_art = nullptr;
    QLabel* m_name = nullptr;
    Energiediagramm* m_energie = nullptr;
    QHBoxLayout* m_gesichterzeile = nullptr;
    QList<FaceView*> m_gesichter;
    QTableView* m_tabelle = nullptr;
    Uebersichtsmodell* m_modell = nullptr;
    QLabel* m_summe = nullptr;
    QDateEdit* m_gewichtsdatum = nullptr;
    QLineEdit* m_gewicht = nullptr;
    Gewichtsdiagramm* m_gewichtsdiagramm = nullptr;
};
