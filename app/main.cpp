#include "AppController.h"
#include "Hauptfenster.h"
#include "Programmmenue.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tafelrat"));
    QApplication::setApplicationName(QStringLiteral("Tafelrat"));
    QApplication::setApplicationVersion(QStringLiteral(TAFELRAT_VERSION));
    // The main window's close ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    // German is the source language; other languages come from the translation files.
    QTranslator oberflaeche;
    QTranslator lebensmittel;
    const QLocale locale;
    if (oberflaeche.load(locale, QStringLiteral("tafelrat"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        QApplication::installTranslator(&oberflaeche);
    if (lebensmittel.load(locale, QStringLiteral("lebensmittel"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        QApplication::installTranslator(&lebensmittel);

    AppController controller;
    Programmmenue menue(controller);
    controller.fenster()->show();
    return app.exec();
}
