// Usage: tafelrat-import FILE        imports the Swiss Food Composition Database export FILE
//                                    into the user's data folder
//        tafelrat-import --eingebaut  goes back to the built-in database
#include "Datenordner.h"
#include "Importinstallation.h"
#include "SchweizerImport.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void ausgeben(std::FILE* ziel, const QString& text) {
    std::fprintf(ziel, "%s\n", text.toLocal8Bit().constData());
}

int fehler(const QString& text) {
    ausgeben(stderr, text);
    return 1;
}

int zurueck() {
    const bool warEingerichtet = Importinstallation::eingerichtet();
    if (const auto grund = Importinstallation::zurueckZurEingebauten())
        return fehler(*grund);
    ausgeben(stdout, warEingerichtet
                         ? QStringLiteral("Die importierte Datenbank ist entfernt; beim nächsten "
                                          "Start gilt wieder die eingebaute.")
                         : QStringLiteral("Es war keine importierte Datenbank eingerichtet; es "
                                          "gilt die eingebaute."));
    return 0;
}

int importieren(const QString& pfad) {
    try {
        const SchweizerImport::Ergebnis e = SchweizerImport::dateiEinrichten(pfad);
        ausgeben(stdout, QStringLiteral("%1 Lebensmittel importiert nach %2")
                             .arg(e.daten.size())
                             .arg(Datenordner::importierteDatenbank()));
        ausgeben(stdout, QStringLiteral("%1 fehlende Werte als 0 übernommen").arg(e.fehlendeWerte));
        for (auto it = e.fehlendNachSpalte.cbegin(); it != e.fehlendNachSpalte.cend(); ++it)
            ausgeben(stdout, QStringLiteral("  %1: %2").arg(it.key()).arg(it.value()));
        ausgeben(stdout, QStringLiteral("%1 Lebensmittel von Werten je 100 ml auf 100 g "
                                        "umgerechnet")
                             .arg(e.proMilliliter));
        for (const QString& key : e.umbenannt)
            ausgeben(stdout, QStringLiteral("Doppelter Name, eingetragen als „%1“").arg(key));
        ausgeben(stdout, QStringLiteral("Beim nächsten Start verwendet Tafelrat diese Datenbank; "
                                        "zurück zur eingebauten mit: tafelrat-import --eingebaut"));
        return 0;
    } catch (const Importfehler& f) {
        return fehler(QStringLiteral("%1: %2").arg(pfad, f.meldung()));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args[1] == QLatin1String("--eingebaut"))
        return zurueck();
    if (args.size() == 2 && !args[1].startsWith(QLatin1Char('-')))
        return importieren(args[1]);
    return fehler(QStringLiteral("Aufruf: tafelrat-import DATEI.csv\n"
                                 "        tafelrat-import --eingebaut"));
}
