// Usage: tafelrat-datenbank TABLE.tsv OUTPUT.daten OUTPUT.ts
//        tafelrat-datenbank --kennzeichen-eintragen TABLE.tsv
// The first form checks the food table and writes it as the food database archive and as the
// English translation of the food keys; nothing is written when a check fails. The second sets
// the table's mark columns from the rules, in place.
#include "Lebensmittelspeicher.h"
#include "Lebensmitteltabelle.h"
#include "Uebersetzungsdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

// Prints the text to stderr and returns 1, so that callers can report and leave with the exit code
// in one statement.
int fehler(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

// Prints one line per entry as file:zeile:spalte: text. It returns 1 even for an empty list, so
// callers test the list before they call it.
int melden(const QString& datei, const QList<Lebensmitteltabelle::Fehler>& fehlerliste) {
    for (const auto& f : fehlerliste)
        std::fprintf(stderr, "%s:%d:%d: %s\n", qPrintable(datei), f.zeile, f.spalte,
                     qPrintable(f.text));
    return 1;
}

// A set result means failure and holds the error text; nullopt means success. When the file cannot
// be opened, inhalt keeps its old content.
std::optional<QString> lies(const QString& path, QByteArray& inhalt) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    inhalt = f.readAll();
    return std::nullopt;
}

// Follows the convention of lies: a set result is the error text. QSaveFile writes to a temporary
// file and replaces the target only in commit(), so a failed write leaves the previous file as it
// was.
std::optional<QString> schreib(const QString& path, const QByteArray& inhalt) {
    QSaveFile f(path);
    // The order of the three conditions matters: a short write skips commit(), and the temporary
    // file is then discarded.
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit())
        return f.errorString();
    return std::nullopt;
}

// Input and output are the same path, so the table is read completely before it is written. Any
// entry in fehlerliste ends the run before schreib, and the table stays unchanged.
int kennzeichenEintragen(const QString& tabelle) {
    QByteArray text;
    if (const auto why = lies(tabelle, text))
        return fehler(QStringLiteral("%1: %2").arg(tabelle, *why));
    QList<Lebensmitteltabelle::Fehler> fehlerliste;
    const QByteArray neu = Lebensmitteltabelle::kennzeichenEingetragen(text, fehlerliste);
    if (!fehlerliste.isEmpty())
        return melden(tabelle, fehlerliste);
    if (const auto why = schreib(tabelle, neu))
        return fehler(QStringLiteral("%1: %2").arg(tabelle, *why));
    return 0;
}

// Reads and checks the table first, since both outputs come from the one result of lesen.
int erzeugen(const QString& tabelle, const QString& datenbank, const QString& uebersetzung) {
    QByteArray text;
    if (const auto why = lies(tabelle, text))
        return fehler(QStringLiteral("%1: %2").arg(tabelle, *why));
    const auto inhalt = Lebensmitteltabelle::lesen(text);
    if (!inhalt.fehler.isEmpty())
        return melden(tabelle, inhalt.fehler);
    if (const auto why = Lebensmittelspeicher::speichern(inhalt.daten, datenbank))
        return fehler(QStringLiteral("%1: %2").arg(datenbank, *why));
    // The archive is already written at this point, so a failure here leaves the new archive in
    // place without a new translation.
    if (const auto why =
            schreib(uebersetzung, uebersetzungsdatei(inhalt.englisch, QStringLiteral("en"))))
        return fehler(QStringLiteral("%1: %2").arg(uebersetzung, *why));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // args includes the program name, so the counts are one higher than the number of arguments.
    // One path without the option matches neither form and ends in the usage text.
    if (args.size() == 3 && args[1] == QLatin1StringView("--kennzeichen-eintragen"))
        return kennzeichenEintragen(args[2]);
    if (args.size() == 4)
        return erzeugen(args[1], args[2], args[3]);
    return fehler(QStringLiteral("Aufruf: tafelrat-datenbank TABELLE.tsv AUSGABE.daten AUSGABE.ts\n"
                                 "        tafelrat-datenbank --kennzeichen-eintragen TABELLE.tsv"));
}
