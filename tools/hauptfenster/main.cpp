// Draws the main window with a search and a hit shown, at 1024x768 and at 1600x900, in German,
// into hauptfenster-<width>x<height>.png in a folder: tafelrat-hauptfenster <folder>
// Meant for an X server of its own (xvfb-run), so that fonts and style are those of a desktop.
#include "AppController.h"
#include "Programm.h"
#include "Bildausgabe.h"
#include "Hauptfenster.h"
#include "Programmmenue.h"
#include "Uebersetzungen.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // A home of its own: nothing of the user's is read or written.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    const auto ordner = Bildausgabe::ordner(app, "tafelrat-hauptfenster");
    if (!ordner)
        return 1;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    uebersetzungenLaden();
    QApplication::setQuitOnLastWindowClosed(false);

    Programm programm_controller;

    AppController& controller = programm_controller.browser();
    Programmmenue menue(controller);
    Hauptfenster& fenster = *controller.fenster();
    fenster.show();
    fenster.suchfeld->setText(QStringLiteral("hafer"));
    const int treffer =
        int(controller.suchtreffer().alleSchluessel().indexOf(QStringLiteral("Haferflocken")));
    if (treffer < 0) {
        QTextStream(stderr) << "no hit Haferflocken\n";
        return 1;
    }
    // As a click on the hit.
    fenster.Tabelle->selectRow(treffer);
    controller.Laden(fenster.Tabelle->model()->index(treffer, 2));
    fenster.Tabelle->scrollToTop();

    bool gut = true;
    for (const QSize groesse : {QSize(1024, 768), QSize(1600, 900)}) {
        fenster.resize(groesse);
        for (int i = 0; i < 5; ++i)
            app.processEvents();
        gut &= Bildausgabe::speichern(Bildausgabe::aufnahme(fenster),
                                      ordner->filePath(QStringLiteral("hauptfenster-%1x%2.png")
                                                           .arg(groesse.width())
                                                           .arg(groesse.height())));
    }
    return gut ? 0 : 1;
}
