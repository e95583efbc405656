// Saves one store again and again, each time with the next contents of Speicherstaende, and
// prints the number of every save once it is done, until it is killed.
// Usage: speicherkind eigene|plan|import|einstellungen FIRST
#include "Importinstallation.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Planprogramm.h"
#include "Reste.h"
#include "Speicherstaende.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QByteArray speicher = argv[1];
    const qint64 erste = QByteArray(argv[2]).toLongLong();
    Meldung::setAntwortgeber([](const Meldung::Inhalt& m) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(m.text), qPrintable(m.informativ));
        return 0;
    });
    // What the program does at start after a kill.
    Reste::entfernen();
    std::unique_ptr<Planprogramm> plan;
    if (speicher == "plan")
        plan = std::make_unique<Planprogramm>(Speicherstaende::planDatenbank());
    QSettings einstellungen(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
    for (qint64 i = erste;; ++i) {
        bool gesichert = true;
        if (speicher == "eigene") {
            gesichert = !Lebensmittelspeicher::eigeneSpeichern(Speicherstaende::eigene(i));
        } else if (speicher == "plan") {
            gesichert = plan->plan.mengeSetzen(0, float(Speicherstaende::planMenge(i)));
        } else if (speicher == "import") {
            gesichert = !Importinstallation::einrichten(Speicherstaende::importDaten(i),
                                                        Speicherstaende::importNamen(i));
        } else if (speicher == "einstellungen") {
            einstellungen.setValue(QStringLiteral("Gewicht"), i);
            einstellungen.sync();
            gesichert = einstellungen.status() == QSettings::NoError;
        } else {
            return 2;
        }
        if (!gesichert)
            return 1;
        std::printf("%lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    }
}
