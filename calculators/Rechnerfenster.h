#pragma once

#include <QWidget>

class FaceView;
class FloatSlider;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class Zahlfeld;

// The window "Körperrechner" with one page per calculator: body measures, energy need, alcohol
// and sport. Every control the controller works with is a member named as the controller knows
// it and carrying that name as its objectName.
class Rechnerfenster : public QWidget {
    Q_OBJECT
public:
    explicit Rechnerfenster(QWidget* parent = nullptr);

    QTabWidget* seiten;

    // Page "koerpermasse": weight, height, hip and waist with index, ratio and faces.
    FloatSlider* gewichtn;
    FloatSlider* groessen;
    FloatSlider* hueftn;
    FloatSlider* taillen;
    Zahlfeld* gewicht;
    Zahlfeld* groesse;
    Zahlfeld* hueftumfang;
    Zahlfeld* taillenumfang;
    QLabel* gewichtdeutscheinaus;
    QLabel* groessedeutscheinaus;
    Zahlfeld* feet;
    Zahlfeld* inch;
    Zahlfeld* lbs;
    QLabel* feeteinaus;
    QLabel* lbseinaus;
    QCheckBox* metrikeinaus;
    Zahlfeld* resultatbmi;
    Zahlfeld* resultatwh;
    FaceView* bmifaceview;
    FaceView* whfaceview;
    QLabel* masshinweis; // why a typed measure is not taken

    // Page "energie": sex, work, age and weight reduction give the daily need.
    QGroupBox* geschlechte;
    QButtonGroup* geschlechtszellen; // tag 0 "Mann", 1 "Frau"
    QGroupBox* arbeit;
    QButtonGroup* arbeitszellen; // tags 0 to 2, light to heavy work
    Zahlfeld* gewichtbmi;
    QSlider* alter;
    Zahlfeld* alteranzeige; // takes typing too
    QLabel* alterhinweis;
    QPushButton* gewichtredu;
    Zahlfeld* resultatkal;
    FaceView* kalfaceview;

    // Page "alkohol": a drink and an amount give grams and breakdown hours.
    QComboBox* alkohol;
    FloatSlider* zieher;
    Zahlfeld* ml;
    Zahlfeld* alkgramm;
    Zahlfeld* abbaudauer;
    Zahlfeld* gewicht2;
    QLineEdit* geschlecht; // "Mann" or "Frau", as the limits are chosen

    // Page "sport": a sport and the hours give the energy used.
    QComboBox* sport;
    FloatSlider* sportmenge;
    QLabel* sportstunden;
    Zahlfeld* resultatsportkal;
    Zahlfeld* sportbedarf; // the energy need again, with the sport in it

private:
    QWidget* seiteKoerpermasse();
    QWidget* seiteEnergie();
    QWidget* seiteAlkohol();
    QWidget* seiteSport();
};
