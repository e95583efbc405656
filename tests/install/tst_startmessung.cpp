// The start-up measurement as the benchmark uses it: TAFELRAT_STARTMESSUNG=beenden ends the
// program after the main window's first paint, also when an alert comes up on the way.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the real program as a child process, once per data row, and judges it by its exit and by
// what it writes to standard error. Each row names a file to spoil and the alert that must follow;
// two empty strings stand for a start on an empty data folder. The environment points the child at
// a temporary home, so the user's own data neither affects the result nor is touched.
class Startmessungstest : public QObject {
    Q_OBJECT

private slots:
    void endetNachDemErstenBild_data() {
        QTest::addColumn<QString>("unlesbar"); // a file under the data folder, or none
        QTest::addColumn<QString>("meldung");
        QTest::newRow("no alert") << QString() << QString();
        QTest::newRow("imported database unreadable")
            << QStringLiteral("Import/DatabaseIII.daten")
            << QStringLiteral("Die importierte Datenbank konnte nicht gelesen werden.");
        QTest::newRow("own foods unreadable")
            << QStringLiteral("TafelratCustomnutr.daten")
            << QStringLiteral("Die eigenen Lebensmittel konnten nicht gelesen werden.");
    }
    void endetNachDemErstenBild() {
        QFETCH(QString, unlesbar);
        QFETCH(QString, meldung);
        // Fresh for each row, so a file spoiled for one row can't raise its alert in the next.
        QTemporaryDir home;
        const QString datenordner = home.filePath(QStringLiteral("data/Tafelrat/"));
        if (!unlesbar.isEmpty()) {
            const QString datei = datenordner + unlesbar;
            QVERIFY(QDir().mkpath(QFileInfo(datei).path()));
            // Closed at the end of this block, which puts the bytes on disk before the program
            // starts.
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein Archiv");
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Inherited rules could silence the log lines checked below.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // The alert texts expected in the rows are German.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("TAFELRAT_STARTMESSUNG"), QStringLiteral("beenden"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TAFELRAT_PROGRAMM), {});
        QVERIFY(p.waitForStarted());
        // Half a minute without an exit counts as hanging. The second wait, after the kill,
        // collects the remaining output for the failure text.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            QFAIL(qPrintable(QStringLiteral("the program did not end by itself:\n") +
                             QString::fromUtf8(p.readAllStandardError())));
        }
        const QString ausgabe = QString::fromUtf8(p.readAllStandardError());
        // Checked first because an exit code means nothing after a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(ausgabe.contains(QStringLiteral("tafelrat.start: erstes Bild ms=")),
                 qPrintable(ausgabe));
        if (meldung.isEmpty())
            QVERIFY2(!ausgabe.contains(QStringLiteral("Meldung:")), qPrintable(ausgabe));
        else
            QVERIFY2(ausgabe.contains(QStringLiteral("tafelrat.start: Meldung: ") + meldung),
                     qPrintable(ausgabe));
    }
};

QTEST_GUILESS_MAIN(Startmessungstest)
#include "tst_startmessung.moc"
