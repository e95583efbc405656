#pragma once

#include <QObject>
#include <QPointer>

class AppController;
class Hilfefenster;
class QAction;

// The main window's menus "Datei", "Bearbeiten", "Ansicht", "Fenster" and "Hilfe": the toolbar's
// commands, searching, choosing the food database (import of the Swiss Food Composition
// Database, or back to the built-in one), closing and quitting, the help and the About box.
class Programmmenue : public QObject {
    Q_OBJECT
public:
    explicit Programmmenue(AppController& controller);

    // Imports the file and installs it as the database; tells the user the outcome.
    void importieren(const QString& pfad);
    void eingebauteVerwenden();
    void ueber();
    void hilfe();
    void kennzeichenlegende();
    // Puts the recipes' and portions' commands at the end of "Bearbeiten".
    void rezepteEinhaengen(const QList<QAction*>& befehle);

    // The folder the import's file dialog opens in: the one last used, else the home folder.
    static QString importordner();

private:
    void datenbankImportieren();
    // The database is loaded at start: offer to restart so that the change shows.
    void neustartAnbieten(const QString& text);
    // "Eingebaute Datenbank verwenden" is offered only while an imported one is installed.
    void datenbankwahlAbgleichen();
    Hilfefenster& hilfefenster();

    AppController& m_controller;
    QAction* m_eingebaute = nullptr;
    QPointer<Hilfefenster> m_hilfe;
};
