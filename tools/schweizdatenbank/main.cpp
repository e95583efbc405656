// Usage: tafelrat-schweizdatenbank FOODS.csv OUTPUT.daten OUTPUT.namen.tsv
// Build-time tool: reads the Swiss Food Composition Database export with the importer's rules and
// writes it as a food database archive and its English names, as an import installs them.
// Nothing is written when the file cannot be read.
#include "Importinstallation.h"
#include "Lebensmittelspeicher.h"
#include "SchweizerImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

int fehler(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

std::optional<QString> schreib(const QString& path, const QByteArray& inhalt) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit())
        return f.errorString();
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fehler(QStringLiteral(
            "Aufruf: tafelrat-schweizdatenbank LEBENSMITTEL.csv AUSGABE.daten AUSGABE.namen.tsv"));
    const QString& csv = args[1];
    const QString& datenbank = args[2];
    const QString& namen = args[3];
    QFile f(csv);
    if (!f.open(QIODevice::ReadOnly))
        return fehler(QStringLiteral("%1: %2").arg(csv, f.errorString()));
    try {
        const SchweizerImport::Ergebnis e = SchweizerImport::lesen(f);
        if (const auto why = Lebensmittelspeicher::speichern(e.daten, datenbank))
            return fehler(QStringLiteral("%1: %2").arg(datenbank, *why));
        if (const auto why = schreib(namen, Importinstallation::namensdatei(e.daten, e.englisch)))
            return fehler(QStringLiteral("%1: %2").arg(namen, *why));
    } catch (const Importfehler& e) {
        return fehler(QStringLiteral("%1: %2").arg(csv, e.meldung()));
    }
    return 0;
}
