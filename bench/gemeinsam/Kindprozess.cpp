/*
 * Spawns a program, collects its stdout and stderr through one pipe until that closes, then reaps
 * it and reports times, output and exit code. The peak memory arrives as text in the same output
 * and is picked out with wert, which callers also use for numbers the program prints itself. The
 * order of steps matters: spawn, close the write end, drain the pipe, wait.
 */
#include "Kindprozess.h"

#include <QList>

#include <cctype>
#include <chrono>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Kindprozess {

Lauf starten(const QString& programm, const QStringList& argumente, const QStringList& umgebung,
             const QByteArray& marke, bool spitzeMessen) {
    QList<QByteArray> args;
    if (spitzeMessen)
        args << "/usr/bin/time"
             << "-f"
             << "\nmaxrss_kib=%M";
    args << programm.toLocal8Bit();
    for (const QString& a : argumente)
        args << a.toLocal8Bit();
    QList<QByteArray> env;
    for (char** e = environ; *e; ++e) {
        // An inherited entry is dropped when umgebung sets the same name. The = stays in the
        // compared name, so LANG= does not also match LANGUAGE=.
        const QByteArray eintrag(*e);
        const QByteArray name = eintrag.left(eintrag.indexOf('=') + 1);
        bool ersetzt = false;
        for (const QString& u : umgebung)
            ersetzt = ersetzt || u.toLocal8Bit().startsWith(name);
        if (!ersetzt)
            env << eintrag;
    }
    for (const QString& u : umgebung)
        env << u.toLocal8Bit();
    // argv and envp point into args and env, so neither list may change before the spawn.
    std::vector<char*> argv, envp;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    Lauf lauf;
    int rohr[2];
    if (pipe(rohr) != 0)
        return lauf;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 2);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);

    using Uhr = std::chrono::steady_clock;
    const auto anfang = Uhr::now();
    pid_t pid = -1;
    const int fehler = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    // With this write end still open in the parent, read would never report the end of the output.
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        return lauf;
    }
    char puffer[4096];
    for (;;) {
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n <= 0)
            break;
        const qsizetype vorher = lauf.ausgabe.size();
        lauf.ausgabe.append(puffer, n);
        // The marker may have begun in an earlier piece.
        if (!marke.isEmpty() && !lauf.markeGesehen &&
            lauf.ausgabe.indexOf(marke, std::max<qsizetype>(0, vorher - marke.size())) >= 0) {
            lauf.markeGesehen = true;
            lauf.sekundenBisMarke = std::chrono::duration<double>(Uhr::now() - anfang).count();
        }
    }
    close(rohr[0]);
    int status = 0;
    // Waiting comes after draining: a child blocked on a full pipe would never end.
    waitpid(pid, &status, 0);
    lauf.sekunden = std::chrono::duration<double>(Uhr::now() - anfang).count();
    if (spitzeMessen)
        lauf.spitzeKiB = long(wert(lauf.ausgabe, "maxrss_kib"));
    lauf.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lauf;
}

double wert(const QByteArray& ausgabe, const QByteArray& name) {
    // The first occurrence counts, and digits and dots are taken up to the next other character:
    // "sekunden=0.25 s" gives 0.25. A sign is not read, so "sekunden=-3" leaves an empty number
    // and yields -1.
    const QByteArray suche = name + '=';
    const qsizetype i = ausgabe.indexOf(suche);
    if (i < 0)
        return -1;
    const qsizetype anfang = i + suche.size();
    qsizetype ende = anfang;
    while (ende < ausgabe.size() && (std::isdigit(uchar(ausgabe[ende])) || ausgabe[ende] == '.'))
        ++ende;
    bool ok = false;
    const double v = ausgabe.mid(anfang, ende - anfang).toDouble(&ok);
    return ok ? v : -1;
}

} // namespace Kindprozess
