#include "AppController.h"
#include "Befehlszeile.h"
#include "Hauptfenster.h"
#include "Lokalisierung.h"
#include "Programm.h"
#include "Startmessung.h"
#include "Uebersetzungen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>

#include <optional>

namespace {

void programmAngaben() {
    QCoreApplication::setOrganizationName(QStringLiteral("Tafelrat"));
    QCoreApplication::setApplicationName(QStringLiteral("Tafelrat"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAFELRAT_VERSION));
}

// The program takes no arguments of its own besides --help and --version, only Qt's (-style,
// -platform, …), which the application object takes away.
std::optional<int> befehlszeileAuswerten(const QStringList& argumente, bool fehlerMelden) {
    Befehlszeile zeile(QCoreApplication::translate("Tafelrat",
                                                   "Nährwerte von Lebensmitteln, Tagesplan und "
                                                   "Körperrechner."));
    if (const auto ende = zeile.auswerten(argumente, fehlerMelden))
        return ende;
    if (fehlerMelden && !zeile.parser().positionalArguments().isEmpty())
        return zeile.falsch(QCoreApplication::translate("Tafelrat", "Unerwartetes Argument „%1“.")
                                .arg(zeile.parser().positionalArguments().constFirst()));
    return std::nullopt;
}

// Whether an application object can reach a window system. Without one it cannot be made, and a
// wrong argument is better told at once than after Qt's complaint about the display.
bool fenstersystemErreichbar(const QStringList& argumente) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    return argumente.contains(QLatin1String("-platform")) ||
           argumente.contains(QLatin1String("--platform"));
}

QIcon programmsymbol() {
    QIcon symbol;
    for (const QString& datei : QDir(QStringLiteral(":/symbol")).entryList())
        symbol.addFile(QStringLiteral(":/symbol/") + datei);
    return symbol;
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version are answered before the window system is touched, so that they work
    // without a display. Wrong arguments are told once Qt has taken its own options (-style,
    // -platform, …) away, which needs the application object.
    {
        QCoreApplication befehlszeile(argc, argv);
        programmAngaben();
        uebersetzungenLaden();
        const QStringList argumente = befehlszeile.arguments();
        if (const auto ende = befehlszeileAuswerten(argumente, !fenstersystemErreichbar(argumente)))
            return *ende;
    }

    QApplication app(argc, argv);
    programmAngaben();
    uebersetzungenLaden();
    if (const auto ende = befehlszeileAuswerten(app.arguments(), true))
        return *ende;
    QGuiApplication::setDesktopFileName(QStringLiteral(TAFELRAT_APP_ID));
    QApplication::setWindowIcon(programmsymbol());
    // The main window's close ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    Startmessung::einschalten();
    Programm programm;
    Startmessung::beobachten(*programm.browser().fenster());
    programm.zeigen();
    return app.exec();
}
