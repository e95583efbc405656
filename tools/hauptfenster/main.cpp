// Draws the main window with a search and a hit shown, at 1024x768 and at 1600x900, in German, into
// hauptfenster-<width>x<height>.png in a folder: tafelrat-hauptfenster <folder>
// Meant for an X server of its own (xvfb-run), so that fonts and style are those of a desktop.
#include "AppController.h"
#include "Hauptfenster.h"
#include "Programmmenue.h"
#include "Uebersetzungen.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

bool speichern(QWidget& fenster, const QString& pfad) {
    QImage bild(fenster.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(fenster.palette().color(QPalette::Window));
    fenster.render(&bild);
    if (bild.save(pfad, "PNG"))
        return true;
    QTextStream(stderr) << "cannot write " << pfad << "\n";
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // A home of its own: nothing of the user's is read or written.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: tafelrat-hauptfenster <folder>\n";
        return 2;
    }
    QDir ordner(app.arguments().at(1));
    if (!ordner.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << ordner.path() << "\n";
        return 1;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    uebersetzungenLaden();
    QApplication::setQuitOnLastWindowClosed(false);

    AppController controller;
    Programmmenue menue(controller);
    Hauptfenster& fenster = *controller.fenster();
    // A search, and one of its hits shown.
    fenster.show();
    fenster.suchfeld->setText(QStringLiteral("hafer"));
    const int treffer =
        int(controller.suchArray.alleSchluessel().indexOf(QStringLiteral("Haferflocken")));
    if (treffer < 0) {
        QTextStream(stderr) << "no hit Haferflocken\n";
        return 1;
    }
    fenster.Tabelle->selectRow(treffer);
    controller.Laden(fenster.Tabelle->model()->index(treffer, 2));
    fenster.Tabelle->scrollToTop();

    bool gut = true;
    for (const QSize groesse : {QSize(1024, 768), QSize(1600, 900)}) {
        fenster.resize(groesse);
        for (int i = 0; i < 5; ++i)
            app.processEvents();
        gut &= speichern(fenster, ordner.filePath(QStringLiteral("hauptfenster-%1x%2.png")
                                                      .arg(groesse.width())
                                                      .arg(groesse.height())));
    }
    return gut ? 0 : 1;
}
