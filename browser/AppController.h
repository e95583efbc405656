#pragma once

#include "Datenmodul.h"

#include <QObject>
#include <QStringList>

#include <optional>

class Hauptfenster;
class Lebensmitteltabelle;

// The food browser: owns the food data and the main window, and runs the start sequence.
class AppController : public QObject {
    Q_OBJECT
public:
    explicit AppController(QObject* parent = nullptr);
    ~AppController() override;

    Hauptfenster* fenster() const { return m_fenster; }
    Lebensmitteltabelle* tabelle() const { return m_tabelle; }

    // Shows the next page of the display: "eins" → "zwei" → … → "fünf" → "eins".
    void Ansichtdurchwechseln();
    // Loads the food of the table's selected row in the clicked column; without a sender it
    // stands for no click.
    void Laden(QObject* sender);
    // Fills the display from a record for the current amount.
    void rausholen(const Datenmodul& r);

    // Saves the own foods; a failure is shown to the user with the file and the reason and
    // reported back, and the foods in memory stay as they are.
    bool eigeneLebensmittelSpeichern();

    // Food data, as loaded at start.
    Lebensmittelverzeichnis Dictionary;
    QStringList Array;
    Lebensmittelverzeichnis KundenDictionary;
    QStringList KundenArray;
    QStringList suchArray;
    QStringList suchArray2;

    int welcheTabelleAktiv = 0;
    int BoxAufZu = 0;
    // The column of the last load's click: 0 "name", 1 "eigen", 2 "such", -1 for no click.
    static int geklickteSpalte;
    QString unuebersetztername;

private:
    void init();
    void awakeFromNib();
    void windowWillClose();
    void startmeldungen();
    void datenbankLeerMelden();

    Hauptfenster* m_fenster = nullptr;
    Lebensmitteltabelle* m_tabelle = nullptr;
    std::optional<QString> m_startmeldung;
};
