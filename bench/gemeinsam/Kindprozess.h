#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program as a child process and waits for its end: its wall time, the time until its
// output first held a given text, and its peak resident memory as the kernel counts it.
namespace Kindprozess {

struct Lauf {
    double sekunden = 0;         // start to end
    double sekundenBisMarke = 0; // start to the first output that holds the marker
    bool markeGesehen = false;
    long spitzeKiB = -1; // peak resident set, when asked for
    int exitCode = -1;
    QByteArray ausgabe; // stdout and stderr together
};

// umgebung: "NAME=value" entries added to (or replacing those of) this process's environment.
// The peak is taken by /usr/bin/time, which runs the program as its own child: a child spawned
// straight from here would carry this process's peak, which the kernel keeps across exec.
Lauf starten(const QString& programm, const QStringList& argumente,
             const QStringList& umgebung = {}, const QByteArray& marke = {},
             bool spitzeMessen = false);

// The number after "name=" in a line of the output, or -1.
double wert(const QByteArray& ausgabe, const QByteArray& name);

} // namespace Kindprozess
