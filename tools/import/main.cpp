// tafelrat-import FILE.csv     imports the Swiss Food Composition Database export FILE.csv into
//                              the user's data folder
// tafelrat-import --eingebaut  goes back to the built-in database
#include "Befehlszeile.h"
#include "Datenordner.h"
#include "Importinstallation.h"
#include "Lokalisierung.h"
#include "SchweizerImport.h"
#include "Uebersetzungen.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// QT_TRANSLATE_NOOP only marks a literal for lupdate and hands it on unchanged; the lookup happens
// here, at run time, with the German text as its source.
QString uebersetzt(const char* text) {
    return lokalisiert(QString::fromUtf8(text));
}

// Converts to the encoding of the user's locale. The text goes in as an argument to "%s", so a
// percent sign in a path or food name is printed as it is.
void ausgeben(std::FILE* ziel, const QString& text) {
    std::fprintf(ziel, "%s\n", text.toLocal8Bit().constData());
}

// Returns the exit code, so that a caller can report and leave in one statement.
int fehler(const QString& text) {
    ausgeben(stderr, text);
    return 1;
}

// Going back when nothing was imported counts as success too, only with another message.
int zurueck() {
    // Has to be asked before the removal, after which the answer would no longer tell the two
    // cases apart.
    const bool warEingerichtet = Importinstallation::eingerichtet();
    if (const auto grund = Importinstallation::zurueckZurEingebauten())
        return fehler(*grund);
    ausgeben(stdout, warEingerichtet
                         ? uebersetzt(QT_TRANSLATE_NOOP(
                               "Tafelrat", "Die importierte Datenbank ist entfernt; beim nächsten "
                                           "Start gilt wieder die eingebaute."))
                         : uebersetzt(QT_TRANSLATE_NOOP(
                               "Tafelrat", "Es war keine importierte Datenbank eingerichtet; es "
                                           "gilt die eingebaute.")));
    return 0;
}

// Reports on stdout what the import did; an Importfehler becomes a message on stderr and exit code
// 1. Other exceptions are not caught here.
int importieren(const QString& pfad) {
    try {
        const SchweizerImport::Bericht e = SchweizerImport::einrichten(pfad);
        ausgeben(stdout,
                 uebersetzt(QT_TRANSLATE_NOOP("Tafelrat", "%1 Lebensmittel importiert nach %2"))
                     .arg(e.anzahl)
                     .arg(Datenordner::importierteDatenbank()));
        ausgeben(stdout,
                 uebersetzt(QT_TRANSLATE_NOOP("Tafelrat", "%1 fehlende Werte als 0 übernommen"))
                     .arg(e.fehlendeWerte));
        // Breaks the total above down by column, one indented line for each.
        for (auto it = e.fehlendNachSpalte.cbegin(); it != e.fehlendNachSpalte.cend(); ++it)
            ausgeben(stdout, QStringLiteral("  %1: %2").arg(it.key()).arg(it.value()));
        ausgeben(stdout,
                 uebersetzt(
                     QT_TRANSLATE_NOOP(
                         "Tafelrat", "%1 Lebensmittel von Werten je 100 ml auf 100 g umgerechnet"))
                     .arg(e.proMilliliter));
        // Lists each renamed food under the name it was given, so that the user can find it.
        for (const QString& key : e.umbenannt)
            ausgeben(stdout, uebersetzt(QT_TRANSLATE_NOOP("Tafelrat",
                                                          "Doppelter Name, eingetragen als „%1“"))
                                 .arg(key));
        ausgeben(stdout, uebersetzt(QT_TRANSLATE_NOOP(
                             "Tafelrat",
                             "Beim nächsten Start verwendet Tafelrat diese Datenbank; zurück zur "
                             "eingebauten mit: tafelrat-import --eingebaut")));
        return 0;
    } catch (const Importfehler& f) {
        // Both values go into one arg() call: with two calls in a row, a "%2" within the path
        // would be taken for the place of the message.
        return fehler(QStringLiteral("%1: %2").arg(pfad, f.meldung()));
    }
}

} // namespace

// The translations are loaded before the parser is set up, because uebersetzt() looks each text up
// at once and help texts built earlier would stay in German.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAFELRAT_VERSION));
    uebersetzungenLaden();

    Befehlszeile zeile(uebersetzt(QT_TRANSLATE_NOOP(
        "Tafelrat", "Richtet die Schweizer Nährwertdatenbank (CSV-Export der generischen "
                    "Lebensmittel) als Datenbank von Tafelrat ein, oder wieder die "
                    "eingebaute. Tafelrat verwendet sie ab dem nächsten Start.")));
    const QCommandLineOption eingebaut(
        QStringLiteral("eingebaut"),
        uebersetzt(QT_TRANSLATE_NOOP("Tafelrat", "Verwendet wieder die eingebaute Datenbank.")));
    zeile.parser().addOption(eingebaut);
    // The brackets in the usage line show the file as optional, as it is left out with
    // --eingebaut; the checks below demand it otherwise.
    zeile.parser().addPositionalArgument(
        uebersetzt(QT_TRANSLATE_NOOP("Tafelrat", "DATEI.csv")),
        uebersetzt(QT_TRANSLATE_NOOP("Tafelrat", "Die zu importierende Datei.")),
        uebersetzt(QT_TRANSLATE_NOOP("Tafelrat", "[DATEI.csv]")));
    // A value here is the exit code to end with; only without one does the program go on to the
    // arguments.
    if (const auto ende = zeile.auswerten(app.arguments()))
        return *ende;

    const QStringList dateien = zeile.parser().positionalArguments();
    // Asked before the missing file is reported, since this option works without one. Together
    // with a file it is refused, so neither of two contradictory wishes is silently dropped.
    if (zeile.parser().isSet(eingebaut)) {
        if (!dateien.isEmpty())
            return zeile.falsch(
                uebersetzt(QT_TRANSLATE_NOOP("Tafelrat", "--eingebaut nimmt keine Datei.")));
        return zurueck();
    }
    if (dateien.isEmpty())
        return zeile.falsch(uebersetzt(QT_TRANSLATE_NOOP("Tafelrat", "Keine Datei angegeben.")));
    if (dateien.size() > 1)
        return zeile.falsch(
            uebersetzt(QT_TRANSLATE_NOOP("Tafelrat", "Nur eine Datei auf einmal.")));
    return importieren(dateien.constFirst());
}
