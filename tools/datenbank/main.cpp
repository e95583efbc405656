// Usage: tafelrat-datenbank TABLE.tsv OUTPUT.daten
// Reads the food table (tab-separated, one food a row, '#' starts a comment line) and writes it as
// the food database archive.
#include "Datenmodul.h"
#include "Lebensmittelspeicher.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

const QStringList wertSpalten = {"kal", "protein", "fett", "kh", "bs", "chol", "na", "ka", "ca",
                                 "ph",  "ma",      "fe",   "vita", "b1", "b2", "b6", "vitc"};
const QStringList kennzeichenSpalten = {"uebergewicht", "diabetes", "gicht", "hkk"};

int fehler(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fehler(QStringLiteral("Aufruf: tafelrat-datenbank TABELLE.tsv AUSGABE.daten"));
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return fehler(QStringLiteral("%1: %2").arg(args[1], in.errorString()));
    QTextStream text(&in);
    QStringList header;
    Lebensmittelverzeichnis daten;
    for (int zeile = 1; !text.atEnd(); ++zeile) {
        const QString line = text.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (header.isEmpty()) {
            header = cells;
            continue;
        }
        auto where = [&](int col) {
            return QStringLiteral("%1:%2:%3").arg(args[1]).arg(zeile).arg(col + 1);
        };
        if (cells.size() != header.size())
            return fehler(QStringLiteral("%1: %2 Spalten statt %3")
                              .arg(where(0))
                              .arg(cells.size())
                              .arg(header.size()));
        const QString key = cells[header.indexOf(QStringLiteral("name"))];
        if (daten.contains(key))
            return fehler(QStringLiteral("%1: \"%2\" kommt doppelt vor").arg(where(0), key));
        Datenmodul d;
        d.setName(key);
        for (int i = 0; i < wertSpalten.size(); ++i) {
            const int col = header.indexOf(wertSpalten[i]);
            bool ok = false;
            const float v = cells.value(col).toFloat(&ok);
            if (col < 0 || !ok)
                return fehler(QStringLiteral("%1: keine Zahl in \"%2\"").arg(where(col), wertSpalten[i]));
            d.setWert(Datenmodul::Feld(i), v);
        }
        for (int k = 0; k < kennzeichenSpalten.size(); ++k)
            d.setKennzeichen(Datenmodul::Kennzeichen(k),
                             cells.value(header.indexOf(kennzeichenSpalten[k])));
        daten.insert(key, d);
    }
    if (const auto why = Lebensmittelspeicher::speichern(daten, args[2]))
        return fehler(QStringLiteral("%1: %2").arg(args[2], *why));
    return 0;
}
