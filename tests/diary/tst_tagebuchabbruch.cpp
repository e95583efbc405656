// A change cut short: a child process changes the diary again and again and is killed with SIGKILL
// at random moments (seeded; TAFELRAT_SEED replays a run, TAFELRAT_KILLS sets how many). After
// every kill the diary holds every change the child reported done, and at most the one it was
// making besides, and the database is whole.
#include "Abbruchfolge.h"
#include "Tagebuch.h"
#include "zuverlaessigkeit/Testheim.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

quint32 startwert() {
    const QByteArray s = qgetenv("TAFELRAT_SEED");
    return s.isEmpty() ? 20240601u : s.toUInt();
}

int abbrueche() {
    const int n = qEnvironmentVariableIntValue("TAFELRAT_KILLS");
    return n > 0 ? n : 25;
}

Abbruchfolge::Stand gelesen(const Tagebuch& tagebuch) {
    Abbruchfolge::Stand stand;
    for (const Tagebucheintrag& e :
         tagebuch.eintraege(Abbruchfolge::erster, Abbruchfolge::erster.addDays(3))) {
        auto& liste = stand[{e.datum, e.mahlzeit}];
        if (e.position != liste.size())
            return {};
        liste.append({e.lebensmittel, e.menge});
    }
    return stand;
}

QString pruefung(const QString& pfad) {
    QString ergebnis;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "pruefung");
        db.setDatabaseName(pfad);
        db.open();
        QSqlQuery q(db);
        if (q.exec("PRAGMA integrity_check") && q.next())
            ergebnis = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase("pruefung");
    return ergebnis;
}

} // namespace

class Tagebuchabbruchtest : public QObject {
    Q_OBJECT
private slots:
    void getoeteteAenderungVerliertNurSichSelbst() {
        Testheim heim;
        QVERIFY(heim.gueltig());
        QRandomGenerator zufall(startwert());
        qInfo("seed %u", startwert());
        int stand = 0; // how many changes the diary holds
        int mittendrin = 0;
        for (int n = 0; n < abbrueche(); ++n) {
            QProcess kind;
            kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            kind.start(QStringLiteral(TAFELRAT_TAGEBUCHKIND), {QString::number(stand)});
            QVERIFY(kind.waitForStarted());
            // Killed after its first change, some time into the following ones.
            QVERIFY2(kind.waitForReadyRead(10000), "the child changed nothing");
            QThread::usleep(zufall.bounded(20000));
            kind.kill();
            QVERIFY(kind.waitForFinished());
            QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
            int gemeldet = stand - 1;
            for (const QByteArray& z : kind.readAllStandardOutput().split('\n'))
                if (!z.isEmpty())
                    gemeldet = z.toInt();
            Tagebuch tagebuch;
            QCOMPARE(tagebuch.oeffnen(), std::nullopt);
            const Abbruchfolge::Stand jetzt = gelesen(tagebuch);
            if (jetzt == Abbruchfolge::nach(gemeldet + 1)) {
                stand = gemeldet + 1;
            } else {
                QVERIFY2(jetzt == Abbruchfolge::nach(gemeldet + 2),
                         qPrintable(QStringLiteral("kill %1: neither %2 nor %3 changes")
                                        .arg(n)
                                        .arg(gemeldet + 1)
                                        .arg(gemeldet + 2)));
                stand = gemeldet + 2;
                ++mittendrin;
            }
            QCOMPARE(pruefung(Datenordner::tagebuch()), QString("ok"));
        }
        qInfo("%d kills, %d changes, %d after a change was done but not yet reported", abbrueche(),
              stand, mittendrin);
    }
};

QTEST_GUILESS_MAIN(Tagebuchabbruchtest)
#include "tst_tagebuchabbruch.moc"
