#pragma once

#include "Meldung.h"

#include <QObject>
#include <QPointer>

#include <memory>

class Hinzufuegefeld;
class Koerperwerte;
class Lebensmittelbestand;
class Planauswertung;
class Planfenster;
class Plantabelle;
class Tagebuch;
class Tagesplan;
class QUndoStack;
class QWidget;

// The plan window's controller: shows the day's plan with the foods and the body values, sends
// the user's edits to the plan, and evaluates and projects after every change of any of the
// three. It holds no data of its own beyond what the window shows. The window is made at its
// first use.
class Planmodul : public QObject {
    Q_OBJECT
public:
    Planmodul(Lebensmittelbestand& bestand, Tagesplan& plan, Koerperwerte& koerper,
              QObject* parent = nullptr);
    ~Planmodul() override;

    // The plan window, made at the first call; planfenster() and auswertung() are none until
    // then.
    QWidget* fenster();
    Planfenster* planfenster() const { return m_fenster; }
    Planauswertung* auswertung() const { return m_auswertung.get(); }
    void showWindow();

    // Before the first fenster(): the diary gives the add field its favourites, the foods used
    // last and their portions (no add field without it); the plan window opens beside
    // `hauptfenster`, never over `freihalten`.
    void tagebuchVerwenden(Tagebuch& tagebuch) { m_tagebuch = &tagebuch; }
    void nebenFenster(QWidget* hauptfenster, QWidget* freihalten);
    // Before the first fenster(): the window offers undo and redo of the program's steps.
    void schritteVerwenden(QUndoStack& schritte) { m_schritte = &schritte; }
    Hinzufuegefeld* hinzufuegefeld() const { return m_hinzufuegefeld; }

signals:
    // The user asked to print the plan (button or Ctrl+P in the plan window).
    void druckenAngefordert();

private:
    void verbinden();
    // Planmoduleingabe.cpp: the add field, and the window's place.
    void eingabeEinrichten();
    void platzEinrichten();
    // The day shown, the meal chosen, copies and moves (Planmodultage.cpp).
    void tageVerbinden();
    void tagAnzeigen();
    void summenZeigen();
    enum class Kopie { Mahlzeit, Tag, Auswahl, AuswahlVerschieben };
    void kopieren(Kopie art);
    QList<int> ausgewaehlteZeilen() const;
    void auswertungEinrichten();
    // After a change of the plan, of a food or of the body values: evaluate and project.
    void nachAenderung();
    void mengeEingegeben(int zeile, const QString& text);
    void ausgewaehltesEntfernen();
    void tabgroesseaendern(int groesse);
    void verlustberechnen();
    void tageberechnen(float aenderung);
    void unbekannteMelden();
    // Alerts from a change wait until the event that caused it (a drop, the end of an edit) is
    // over.
    void spaeterMelden(const Meldung::Inhalt& inhalt);

    Lebensmittelbestand& m_bestand;
    Tagesplan& m_plan;
    Koerperwerte& m_koerper;
    Plantabelle* m_tabelle;
    Planfenster* m_fenster = nullptr;
    std::unique_ptr<Planauswertung> m_auswertung;
    // Keys already told to be in no store, so each is told once.
    QStringList m_unbekanntGemeldet;
    Tagebuch* m_tagebuch = nullptr;
    QUndoStack* m_schritte = nullptr;
    Hinzufuegefeld* m_hinzufuegefeld = nullptr;
    QPointer<QWidget> m_hauptfenster;
    QPointer<QWidget> m_freihalten;
};
