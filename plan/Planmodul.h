#pragma once

#include "Datenmodul.h"
#include "Meldung.h"
#include "Planauswertung.h"
#include "Planuebergabe.h"
#include "Planzugang.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class Planfenster;
class Plantabelle;

// The meal plan: the entries with their amounts, the plan window that shows them, and the plan
// store that keeps them across runs. Every change of the entries writes the plan store at once
// and runs the evaluation. The window is made at its first use; a plan that is never shown
// keeps its entries and stores all the same.
class Planmodul : public QObject, public Planzugang, public Planuebergabe {
    Q_OBJECT
public:
    // Loads the food database, the own foods and the plan store.
    explicit Planmodul(QObject* parent = nullptr);
    // The same with a food database the caller has loaded already.
    explicit Planmodul(Lebensmittelverzeichnis datenbank, QObject* parent = nullptr);
    ~Planmodul() override;

    // The plan window, made at the first call; planfenster() is none until then.
    QWidget* fenster();
    Planfenster* planfenster() const { return m_fenster; }

    void showWindow() override;
    void nameimportvontoolbar(const QString& name) override;
    void umschreibungMitName(const Datenmodul& r) override;
    void loeschenvonkundeneintraegen(const QString& name) override;

    // Adds a food at a row (0 to the number of entries): a drop. An earlier entry of the same
    // food goes; the new one has the default amount.
    void hinzufuegen(const QString& name, int zeile);
    // Sets the amount of an entry from the text the user typed. Text that is no amount is
    // refused with a message and the old amount stays.
    bool mengeAendern(int zeile, const QString& text);
    // Removes the entry selected in the plan table, if any.
    void Lebensmittelentfernen();
    // The size control: row height and width of every value and mark column.
    void tabgroesseaendern(float groesse);

    // The food record of an entry: from the database, else from the own foods, else none.
    const Datenmodul* lebensmittel(const QString& name) const;
    const QStringList& Arrayrausgeben() const { return PlanArray; }

    // Fill a record from the pending values: a plan record, an own food.
    void eintragenzumplansaven(Datenmodul& r) const;
    void eintragen(Datenmodul& r) const;

    // The evaluation area of the window: set up once when the window is made, and recomputed
    // after every change of the entries.
    void auswertungEinrichten();
    void datenberechnen();
    // The evaluation area; none until the window is made.
    Planauswertung* auswertung() const { return m_auswertung.get(); }

    // The body values from the calculators, shared by every plan; the weight and the height
    // also show the body-mass index. The evaluation and the projection pick them up when they
    // next run.
    void anthrouebergabe(int kal) override;
    void anthrouebergabe2(int kal) override;
    void anthrouebergabegewicht(float kg) override;
    void anthrouebergabegroesse(float meter) override;

    // The weight projection for the days shown, and the days a wanted change in kg takes
    // (shown, then projected).
    void verlustberechnen();
    void tageberechnen(float aenderung);

    // The entries: food names in display order and the amount in grams of each.
    QStringList PlanArray;
    QList<float> mengenarray;
    // The amount a new entry gets.
    int mengenzahl = 100;

    Lebensmittelverzeichnis Dictionary;
    Lebensmittelverzeichnis KundenDictionary;
    // The plan store in memory: one record per entry, with the amount as its energy.
    Lebensmittelverzeichnis plansavedictionary;

signals:
    // The user asked to print the plan (button or Ctrl+P in the plan window).
    void druckenAngefordert();

private:
    void init();
    void awakeFromNib();
    void verbinden();
    void planeintragSpeichern(const QString& name, float menge);
    void planSpeichern();
    void eigeneSpeichern();
    // Alerts from a change of the entries wait until the event that caused the change (a drop,
    // the end of an edit) is over.
    void spaeterMelden(const Meldung::Inhalt& inhalt);

    // The values the next filled record takes.
    Datenmodul m_vorgemerkt;
    Plantabelle* m_tabelle;
    Planfenster* m_fenster = nullptr;
    std::unique_ptr<Planauswertung> m_auswertung;
};
