#pragma once

#include <QObject>
#include <QPixmap>
#include <QSettings>
#include <QString>

#include <functional>
#include <memory>

class Koerperwerte;
struct Koerperangaben;
class Rechnerfenster;

// The body calculators: body measures with index and ratio, energy need, alcohol and sport. The
// body values belong to Koerperwerte: every action builds the new values and hands them over,
// and the window shows what Koerperwerte then holds, on every change from wherever it comes. The
// arithmetic lives in Koerpermasse, Energiebedarf, Alkohol and Sport; the drink chosen and its
// amount are the calculator's own.
class AnthroController : public QObject {
    Q_OBJECT
public:
    explicit AnthroController(Koerperwerte& koerper, QObject* parent = nullptr);
    ~AnthroController() override;

    Rechnerfenster* fenster() const { return m_fenster.get(); }
    // Shows the window and brings it to the front.
    void zeigen();

    // Body measures, at every step of a slider or a typed value.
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

    // Writes the body values to the preferences, as a slider is let go, a field left or a
    // button clicked; tells a failure once.
    void sichern();

private:
    void verbinden();
    void aendern(const std::function<void(Koerperangaben&)>& aenderung);
    void anzeigen();
    void einheitenzeigen(bool metrisch);
    void gesichterZeigen();
    void alkoholZeigen();
    void grammfaerben(bool gruen);

    Koerperwerte& m_koerper;
    std::unique_ptr<Rechnerfenster> m_fenster;
    QSettings m_einstellungen;
    QPixmap bilda;
    QPixmap bildb;
    QPixmap bildc;

    // The drink and its amount; the content is the last one found in the drink table.
    QString m_getraenk = QStringLiteral("Kölsch");
    float m_gehalt = 0;
    int m_ml = 0;
    // Whether a sport was chosen in this run; before, the hours read "Zeit(h)".
    bool m_sportGewaehlt = false;
    // Since a sport was chosen and until the hours are moved, its energy counts whole hours.
    bool m_ganzeStunden = false;
    // The age gate leaves the faces as they are.
    bool m_gesichterZeigen = true;
};
