// The measure of what Qt Widgets itself costs at start: an application with one main window
// holding an empty table, timed to its first paint as the program is.
#include "Startmessung.h"

#include <QApplication>
#include <QMainWindow>
#include <QTableView>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Startmessung::einschalten();
    QMainWindow fenster;
    fenster.setCentralWidget(new QTableView);
    fenster.resize(1000, 700);
    Startmessung::beobachten(fenster);
    fenster.show();
    return app.exec();
}
