// A save cut short: a child process saves one store again and again and is killed with SIGKILL
// at random moments (seeded; TAFELRAT_SEED replays a run, TAFELRAT_KILLS sets how many). After
// every kill the store holds exactly the last save that was done, or the one after it if that
// was done but not yet reported, and reads without fault; the database and the names of an
// import always belong to the same import.
#include "Datenordner.h"
#include "Einstellungen.h"
#include "Lebensmittelspeicher.h"
#include "Reste.h"
#include "Speicherstaende.h"
#include "Testheim.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>

#include <bit>

namespace {

bool gleich(const Lebensmittelverzeichnis& a, const Lebensmittelverzeichnis& b) {
    if (a.keys() != b.keys())
        return false;
    for (auto it = a.cbegin(), jt = b.cbegin(); it != a.cend(); ++it, ++jt)
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            if (std::bit_cast<quint32>(it->wert(Datenmodul::Feld(f))) !=
                    std::bit_cast<quint32>(jt->wert(Datenmodul::Feld(f))) ||
                it->name() != jt->name() || it->uebergewicht() != jt->uebergewicht())
                return false;
    return true;
}

quint32 startwert() {
    const QByteArray s = qgetenv("TAFELRAT_SEED");
    return s.isEmpty() ? 20240601u : s.toUInt();
}

int abbrueche() {
    const int n = qEnvironmentVariableIntValue("TAFELRAT_KILLS");
    return n > 0 ? n : 60;
}

// Which save the store holds now; -1 for none of the expected ones.
qint64 gefunden(const QByteArray& speicher, qint64 a, qint64 b) {
    for (const qint64 i : {a, b}) {
        if (speicher == "eigene") {
            const auto l = Lebensmittelspeicher::laden(
                *Datenordner::pathForDataFile(QStringLiteral("customdaten")));
            if (!l.fehler && gleich(l.daten, Speicherstaende::eigene(i)))
                return i;
        } else if (speicher == "plan") {
            const auto l = Lebensmittelspeicher::laden(
                *Datenordner::pathForDataFile(QStringLiteral("plandaten")));
            if (!l.fehler && gleich(l.daten, Speicherstaende::plan(i)))
                return i;
        } else if (speicher == "import") {
            const auto db = Lebensmittelspeicher::datenbankLaden();
            const auto namen = Speicherstaende::importNamen(i);
            if (db.importiert && gleich(db.daten.verzeichnis(), Speicherstaende::importDaten(i)) &&
                db.englischeNamenNachSchluessel() == QHash<QString, QString>(namen.begin(), namen.end()))
                return i;
        } else {
            QSettings s(QStringLiteral("Tafelrat"), QStringLiteral("Tafelrat"));
            if (s.status() == QSettings::NoError && s.value(QStringLiteral("Gewicht")) == i)
                return i;
        }
    }
    return -1;
}

// What the data and the configuration folder hold.
QStringList dateien() {
    QStringList alle;
    for (const QString& ordner :
         {Datenordner::ordner(), QFileInfo(Einstellungen::datei()).path() + QLatin1Char('/')})
        for (const QString& name :
             QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            // QSettings's lock file, left naming its dead owner, is no harm.
            if (name != QLatin1String("Tafelrat.conf.lock"))
                alle << name;
    return alle;
}

QStringList erwartet(const QByteArray& speicher) {
    if (speicher == "eigene")
        return {"TafelratCustomnutr.daten"};
    // The plan goes to the diary first, which keeps its journal beside it while it is open.
    if (speicher == "plan")
        return {"TafelratPlanmod.daten", "tagebuch.sqlite", "tagebuch.sqlite-shm",
                "tagebuch.sqlite-wal"};
    if (speicher == "import")
        return {"Import", "Import.lock"};
    return {"Tafelrat.conf"};
}

} // namespace

class Abbruchtest : public QObject {
    Q_OBJECT
private slots:
    void getoeteteSicherungLaesstGanzeDatei_data() {
        QTest::addColumn<QByteArray>("speicher");
        QTest::newRow("own foods") << QByteArray("eigene");
        QTest::newRow("plan") << QByteArray("plan");
        QTest::newRow("import") << QByteArray("import");
        QTest::newRow("preferences") << QByteArray("einstellungen");
    }
    void getoeteteSicherungLaesstGanzeDatei() {
        QFETCH(QByteArray, speicher);
        Testheim heim;
        QVERIFY(heim.gueltig());
        QRandomGenerator zufall(startwert() ^ qHash(speicher));
        qInfo("seed %u", startwert());
        if (speicher == "plan")
            QCOMPARE(Lebensmittelspeicher::speichern(
                         Speicherstaende::plan(0),
                         *Datenordner::pathForDataFile(QStringLiteral("plandaten"))),
                     std::nullopt);
        qint64 stand = speicher == "plan" ? 0 : -1; // the save the store holds
        int mittendrin = 0;
        for (int n = 0; n < abbrueche(); ++n) {
            QProcess kind;
            kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            kind.start(QStringLiteral(TAFELRAT_SPEICHERKIND),
                       {QString::fromLatin1(speicher), QString::number(stand + 1)});
            QVERIFY(kind.waitForStarted());
            // Killed after its first save, some time into the following ones.
            QVERIFY2(kind.waitForReadyRead(10000), "the child saved nothing");
            QThread::usleep(zufall.bounded(20000));
            kind.kill();
            QVERIFY(kind.waitForFinished());
            QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
            const QList<QByteArray> zeilen = kind.readAllStandardOutput().split('\n');
            qint64 gemeldet = stand;
            for (const QByteArray& z : zeilen)
                if (!z.isEmpty())
                    gemeldet = z.toLongLong();
            const qint64 jetzt = gefunden(speicher, gemeldet, gemeldet + 1);
            QVERIFY2(jetzt >= 0, qPrintable(QStringLiteral("kill %1: neither save %2 nor %3")
                                                .arg(n)
                                                .arg(gemeldet)
                                                .arg(gemeldet + 1)));
            // A start leaves nothing of the save that was cut short.
            Reste::entfernen();
            QCOMPARE(dateien(), erwartet(speicher));
            mittendrin += jetzt != gemeldet;
            stand = jetzt;
        }
        qInfo("%d kills, %d after a save was done but not yet reported", abbrueche(), mittendrin);
    }

    // What a kill leaves goes at start; what is kept on purpose stays.
    void resteGehenBeimStart() {
        Testheim heim;
        const QString eigene = *Datenordner::pathForDataFile(QStringLiteral("customdaten"));
        const QString konfiguration = Einstellungen::datei();
        QDir().mkpath(QFileInfo(konfiguration).path());
        const QStringList weg = {eigene + ".Ab3dE9", konfiguration + ".x7Yq2P",
                                 konfiguration + ".lock"};
        const QStringList bleibt = {eigene, eigene + ".unlesbar-2024-01-01", eigene + ".Ab3dE",
                                    eigene + ".Ab3d-9"};
        for (const QString& datei : weg + bleibt)
            QVERIFY(QFile(datei).open(QIODevice::WriteOnly));
        Reste::entfernen();
        for (const QString& datei : weg)
            QVERIFY2(!QFile::exists(datei), qPrintable(datei));
        for (const QString& datei : bleibt)
            QVERIFY2(QFile::exists(datei), qPrintable(datei));

        // A lock that names its owner stays.
        QLockFile sperre(konfiguration + ".lock");
        QVERIFY(sperre.tryLock());
        Reste::entfernen();
        QVERIFY(QFile::exists(konfiguration + ".lock"));
    }
};

QTEST_GUILESS_MAIN(Abbruchtest)
#include "tst_abbruch.moc"
