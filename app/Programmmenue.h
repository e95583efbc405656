#pragma once

#include <QObject>

class AppController;

// The main window's menus: the toolbar's commands, choosing the food database (import of the
// Swiss Food Composition Database, or back to the built-in one), and the About box.
class Programmmenue : public QObject {
    Q_OBJECT
public:
    explicit Programmmenue(AppController& controller);

    // Imports the file and installs it as the database; tells the user the outcome.
    void importieren(const QString& pfad);
    void eingebauteVerwenden();
    void ueber();

private:
    void datenbankImportieren();
    // The database is loaded at start: offer to restart so that the change shows.
    void neustartAnbieten(const QString& text);

    AppController& m_controller;
};
