#pragma once

#include "Datenbankwahl.h"

#include <QObject>
#include <QPointer>

class AppController;
class Handbuchfenster;
class Hilfefenster;
class QAction;

// The main window's menus "Datei", "Bearbeiten", "Ansicht", "Fenster" and "Hilfe": the toolbar's
// commands, searching, choosing the food database (one of the two built-in ones, or the import of
// a Swiss Food Composition Database file), closing and quitting, the help and the About box.
class Programmmenue : public QObject {
    Q_OBJECT
public:
    explicit Programmmenue(AppController& controller);

    // Imports the file and installs it as the database; tells the user the outcome.
    void importieren(const QString& pfad);
    // Uses the built-in database from the next start on, in place of an imported one too.
    void eingebauteWaehlen(Datenbankwahl::Eingebaut welche);
    void ueber();
    void handbuchZeigen();
    void hilfe();
    void kennzeichenlegende();
    // Puts undo and redo at the top of "Bearbeiten".
    void schritteEinhaengen(QAction* rueckgaengig, QAction* wiederholen);
    // Puts the recipes' and portions' commands at the end of "Bearbeiten".
    void rezepteEinhaengen(const QList<QAction*>& befehle);

    // The folder the import's file dialog opens in: the one last used, else the home folder.
    static QString importordner();

signals:
    // "Bearbeiten → Persönliche Angaben …" was chosen.
    void persoenlicheAngabenGewuenscht();

private:
    void datenbankImportieren();
    // The database is loaded at start: offer to restart so that the change shows.
    void neustartAnbieten(const QString& text);
    // "Datei → Datenbank" checks the database the next start loads; its entry for an imported
    // one is offered only while one is installed.
    void datenbankwahlAbgleichen();
    Hilfefenster& hilfefenster();

    AppController& m_controller;
    QAction* m_tafeltabelle = nullptr;
    QAction* m_schweiz = nullptr;
    QAction* m_importiert = nullptr;
    QPointer<Hilfefenster> m_hilfe;
    QPointer<Handbuchfenster> m_handbuch;
};
