// The command lines of tafelrat and tafelrat-import as a user meets them: help and version
// without a window system, in the user's language, and a clear message with status 2 for
// arguments that make no sense.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts the two built programs as child processes and checks their exit status, standard output
// and standard error against a table. aufrufe_data fills the table, and Qt Test then calls aufrufe
// once per row, with a newly built environment and process. The two are tied by column names, so a
// new column has to appear in the addColumn calls, in the zeile helper and in the QFETCH lines.
// The rows share the directory m_home, so whatever one run leaves there is visible to the next.
class Befehlszeilentest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void aufrufe_data() {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("fenstersystem");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("fehlerausgabe");

        // The build has to define these macros as quoted strings, because QStringLiteral accepts
        // nothing but a literal.
        const QString tafelrat = QStringLiteral(TAFELRAT_PROGRAMM);
        const QString import = QStringLiteral(TAFELRAT_IMPORT);
        const QString version = QStringLiteral(TAFELRAT_VERSION);
        const QString de = QStringLiteral("de");
        const QString en = QStringLiteral("en");
        // The values must be streamed in the order and with the types of the columns above. Qt
        // Test checks the types when the test runs, not when it is compiled.
        auto zeile = [](const char* name, const QString& programm, QStringList argumente,
                        const QString& sprache, bool fenstersystem, int status,
                        const QString& ausgabe, const QString& fehlerausgabe) {
            QTest::newRow(name) << programm << argumente << sprache << fenstersystem << status
                                << ausgabe << fehlerausgabe;
        };

        // The closing newline makes aufrufe compare the whole output, so one extra line fails the
        // row. Expected texts without it may stand anywhere in the output.
        zeile("version", tafelrat, {"--version"}, de, false, 0, "Tafelrat " + version + '\n', {});
        zeile("-v", tafelrat, {"-v"}, de, false, 0, "Tafelrat " + version + '\n', {});
        zeile("help German", tafelrat, {"--help"}, de, false, 0, "Zeigt die Version.", {});
        zeile("help English", tafelrat, {"-h"}, en, false, 0, "Shows the version.", {});
        // Qt's own single-dash options are words, not letters: -stylesheet holds an h.
        zeile("Qt option is no -h", tafelrat, {"-stylesheet", "a.qss", "--version"}, en, false, 0,
              "Tafelrat " + version + '\n', {});
        zeile("unknown option", tafelrat, {"--gibtsnicht"}, en, false, 2, {}, "gibtsnicht");
        // The wrong call from the row above has to end with status 2 even when a window could be
        // opened.
        zeile("unknown option, window system", tafelrat, {"--gibtsnicht"}, en, true, 2, {},
              "Help: tafelrat --help");
        // Qt takes -style and its value fusion for itself, so extra is the argument left to
        // complain about.
        zeile("argument", tafelrat, {"-style", "fusion", "extra"}, en, true, 2, {},
              "Unexpected argument");

        zeile("import version", import, {"--version"}, en, false, 0,
              "tafelrat-import " + version + '\n', {});
        zeile("import help English", import, {"--help"}, en, false, 0, "FILE.csv", {});
        zeile("import help German", import, {"--help"}, de, false, 0,
              "Verwendet wieder die eingebaute Datenbank.", {});
        zeile("import without file", import, {}, en, false, 2, {}, "No file given.");
        zeile("import two files", import, {"a.csv", "b.csv"}, en, false, 2, {},
              "Only one file at a time.");
        zeile("built-in and file", import, {"--eingebaut", "a.csv"}, en, false, 2, {},
              "--eingebaut takes no file.");
        zeile("import unknown option", import, {"--gibtsnicht"}, en, false, 2, {},
              "Help: tafelrat-import --help");
        // A file that cannot be imported is a failure of its own, not a wrong call.
        zeile("import missing file", import, {"fehlt.csv"}, en, false, 1, {}, "fehlt.csv");
        zeile("built-in", import, {"--eingebaut"}, en, false, 0, "built-in", {});
    }

    void aufrufe() {
        QFETCH(QString, programm);
        QFETCH(QStringList, argumente);
        QFETCH(QString, sprache);
        QFETCH(bool, fenstersystem);
        QFETCH(int, status);
        QFETCH(QString, ausgabe);
        QFETCH(QString, fehlerausgabe);

        // Without a window system a program that opened a window would fail to start.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES outrank LANG, so values from the tester's own session would
        // otherwise win over the ones set below.
        for (const char* variable :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(variable));
        if (fenstersystem)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // LANG is the same for every row; the row's language is handed over in LANGUAGE.
        env.insert(QStringLiteral("LANGUAGE"), sprache);
        // Data and settings are looked up below the temporary directory, away from those of the
        // user who runs the test.
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());

        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_home.path());
        p.start(programm, argumente);
        QVERIFY(p.waitForStarted());
        // A program that sits in an event loop is given 20 seconds. It is killed and waited for
        // before QFAIL, which leaves the function and would destroy p with the child still
        // running.
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            QFAIL("the program did not end by itself");
        }
        // Reading empties the buffers, so both texts are kept for the checks and their messages.
        const QString aus = QString::fromUtf8(p.readAllStandardOutput());
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        // This comes before the status check, since an exit code means nothing after a crash.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(fehler));
        QVERIFY2(p.exitCode() == status, qPrintable(QStringLiteral("status %1, expected %2\n%3")
                                                        .arg(p.exitCode())
                                                        .arg(status)
                                                        .arg(fehler)));
        // An empty ausgabe is contained in any text, so rows without one are judged by status and
        // standard error.
        if (ausgabe.endsWith(QLatin1Char('\n')))
            QCOMPARE(aus, ausgabe);
        else
            QVERIFY2(aus.contains(ausgabe), qPrintable(aus));
        // Success has to be silent: with status 0 and no expected message, even a stray warning
        // fails the row.
        if (fehlerausgabe.isEmpty())
            QVERIFY2(status != 0 || fehler.isEmpty(), qPrintable(fehler));
        else
            QVERIFY2(fehler.contains(fehlerausgabe), qPrintable(fehler));
    }
};

// Creates a QCoreApplication, so the test itself needs no window system either.
QTEST_GUILESS_MAIN(Befehlszeilentest)
#include "tst_befehlszeile.moc"
