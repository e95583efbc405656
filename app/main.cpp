#include "AppController.h"
#include "Hauptfenster.h"
#include "Programmmenue.h"
#include "Startmessung.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSet>
#include <QTranslator>

#include <memory>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tafelrat"));
    QApplication::setApplicationName(QStringLiteral("Tafelrat"));
    QApplication::setApplicationVersion(QStringLiteral(TAFELRAT_VERSION));
    // The main window's close ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    // German is the source language; other languages come from the translation files, one
    // table per subsystem ("<table>_<language>.qm") and the food names.
    std::vector<std::unique_ptr<QTranslator>> uebersetzungen;
    const QLocale locale;
    QSet<QString> tabellen;
    for (const QString& datei : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")}))
        tabellen.insert(datei.section(QLatin1Char('_'), 0, 0));
    for (const QString& tabelle : std::as_const(tabellen)) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(locale, tabelle, QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QApplication::installTranslator(t.get());
            uebersetzungen.push_back(std::move(t));
        }
    }

    AppController controller;
    Programmmenue menue(controller);
    Startmessung::beobachten(*controller.fenster());
    controller.fenster()->show();
    return app.exec();
}
