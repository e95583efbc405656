#pragma once

#include <QObject>
#include <QPixmap>
#include <QSettings>
#include <QString>

#include <memory>

class Planuebergabe;
class Rechnerfenster;

// The body calculators: body measures with index and ratio, energy need, alcohol and sport.
// Created at program start, it restores the measures from the preferences and hands the body
// values to the plan at once, before its window is first shown. The arithmetic lives in
// Koerpermasse, Energiebedarf, Alkohol and Sport; this class moves values between them and the
// window's controls. Every action takes the value of the control that sent it.
class AnthroController : public QObject {
    Q_OBJECT
public:
    // plan receives the body values; without one they only go to the process-wide values that
    // every plan window reads.
    explicit AnthroController(Planuebergabe* plan = nullptr, QObject* parent = nullptr);
    ~AnthroController() override;

    Rechnerfenster* fenster() const { return m_fenster.get(); }
    // Shows the window and brings it to the front.
    void zeigen();

    // Body measures.
    void slidergewicht(float kg);
    void slidergroesse(float meter);
    void sliderhuefte(float cm);
    void slidertaille(float cm);
    void metrik(bool metrisch);
    // Energy need: the tags of the chosen radio cells, the reduction state, the age in years.
    void geschlecht(int tag);
    void arbeit(int tag);
    void gewichtreduktion(bool an);
    void wiealt(int jahre);
    // Alcohol: the drink named in the box; the amount in ml.
    void welcheralkohol();
    void wievielalkohol(int ml);
    // Sport: the sport's name; the hours.
    void welchersport(const QString& name);
    void wievielsport(float stunden);

private:
    void verbinden();
    void awakeFromNib();
    void wiederherstellen(const char* schluessel, float& wert);

    void bmiberechnen();
    void whberechnen();
    void einheitenberechnen();
    void einheitenzeigen(bool metrisch);
    void bmigesicht();
    void whgesicht();
    // Energy need from the controls into kal and kalunbereinigt; titel also sets the reduction
    // button's title.
    void kalberechnen(bool titel = false);
    void kaluebergeben();
    void kalgesicht();
    void freigeben(bool an);
    // Drink lookup, breakdown time, weight shown and grams coloured, for an amount in ml.
    void alkoholrechnen(int ml);
    void grammfaerben(bool gruen);
    void speichern(const char* schluessel, float wert);

    std::unique_ptr<Rechnerfenster> m_fenster;
    std::unique_ptr<Planuebergabe> m_eigeneUebergabe;
    Planuebergabe* plan;
    QSettings m_einstellungen;
    QPixmap bilda;
    QPixmap bildb;
    QPixmap bildc;

    float geschlechtauswahl = 1.2f;
    float arbeitauswahl = 1.1f;
    int kal = 0;
    int kalunbereinigt = 0;
    float alk = 0;
    QString name;
    QString geschlechtname;
    float zwischenvariable = 0;
    QString sportname;
    int sportkal = 0;
};
