// The one save: a failure anywhere, down to putting the bytes onto the disk, keeps the old file
// and says why.
#include "AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

// Saves to one file in a temporary folder while AtomicSave's sync step is replaced by one that
// fails, then checks the returned reason, the file's bytes and the folder's contents. The
// replacement is state shared by all cases, so cleanup() takes it out after each row, even one
// that stopped at a failed comparison. The folder lives as long as the test object, so each row
// first writes "alt" over what the row before left.
class AtomicSavetest : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    QString datei() const { return m_ordner.filePath(QStringLiteral("gespeichert.daten")); }
    QByteArray inhalt() const {
        QFile f(datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void cleanup() { AtomicSave::setSyncerForTesting({}); }

    void failedSyncKeepsTheOldFile_data() {
        QTest::addColumn<int>("fehler");
        QTest::addColumn<QString>("grund");
        QTest::newRow("disk full") << ENOSPC << QStringLiteral("Kein Speicherplatz mehr");
        QTest::newRow("quota") << EDQUOT << QStringLiteral("Kein Speicherplatz mehr");
        QTest::newRow("i/o error") << EIO << QString::fromLocal8Bit(std::strerror(EIO));
    }
    void failedSyncKeepsTheOldFile() {
        QFETCH(int, fehler);
        QFETCH(QString, grund);
        QCOMPARE(AtomicSave::write(datei(), "alt"), std::nullopt);
        // Fails the way a system call does, with errno set and -1 returned: for ENOSPC the next
        // write must return "Kein Speicherplatz mehr".
        AtomicSave::setSyncerForTesting([fehler](int) {
            errno = fehler;
            return -1;
        });
        QCOMPARE(AtomicSave::write(datei(), "neu"), std::optional<QString>(grund));
        QCOMPARE(inhalt(), QByteArray("alt"));
        // Nothing of the failed save is left beside it.
        QCOMPARE(QDir(m_ordner.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("gespeichert.daten")});
        AtomicSave::setSyncerForTesting({});
        QCOMPARE(AtomicSave::write(datei(), "neu"), std::nullopt);
        QCOMPARE(inhalt(), QByteArray("neu"));
    }
};

QTEST_GUILESS_MAIN(AtomicSavetest)
#include "tst_atomicsave.moc"
