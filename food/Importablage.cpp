/*
 * Installs, replaces and removes an imported database as a whole folder, so that a rename decides
 * which one is current. Import.neu holds the incoming import, Import.alt the earlier one during a
 * switch in two steps, and Import.weg one being deleted. A caller takes a Sperre, tests it, fills
 * neu() and calls einsetzen; the functions themselves do not look at the Sperre they are given.
 * aufraeumen sorts out whatever folders an interrupted run left.
 */
#include "Importablage.h"

#include "Datenordner.h"
#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Importablage {
namespace {

const QString datenbankName = QStringLiteral("DatabaseIII.daten");
const QString namenName = QStringLiteral("DatabaseIII.namen.tsv");

// Drops the one slash that ordner() and neu() end in so that file names can be appended to them.
QString ohneSchraegstrich(const QString& pfad) {
    return pfad.endsWith(u'/') ? pfad.chopped(1) : pfad;
}
// An import set aside while a new one takes its place, or on its way out.
QString alt() {
    return Datenordner::ordner() + QStringLiteral("Import.alt");
}
QString weg() {
    return Datenordner::ordner() + QStringLiteral("Import.weg");
}

// Reads errno, so it has to run before another system call can change it.
QString systemfehler(const QString& pfad) {
    return QStringLiteral("%1: %2").arg(pfad, QString::fromLocal8Bit(std::strerror(errno)));
}

// Holds the replacement set for tests; while it is empty, einsetzen uses systemTauschen.
Umbenennung& tauschen() {
    static Umbenennung t;
    return t;
}
Umbenennung& umbenennung() {
    static Umbenennung u;
    return u;
}

int systemTauschen(const char* von, const char* nach) {
    return ::renameat2(AT_FDCWD, von, AT_FDCWD, nach, RENAME_EXCHANGE);
}

std::optional<QString> umbenennen(const QString& von, const QString& nach) {
    const QByteArray vonPfad = QFile::encodeName(ohneSchraegstrich(von));
    const QByteArray nachPfad = QFile::encodeName(ohneSchraegstrich(nach));
    const int ergebnis = umbenennung() ? umbenennung()(vonPfad.constData(), nachPfad.constData())
                                       : std::rename(vonPfad.constData(), nachPfad.constData());
    if (ergebnis != 0)
        return systemfehler(ohneSchraegstrich(nach));
    return std::nullopt;
}

bool vorhanden(const QString& pfad) {
    return QFileInfo::exists(ohneSchraegstrich(pfad));
}

// Files of an import made before imports had a folder of their own, straight in the data folder.
void fruehereEinrichtungUebernehmen() {
    const QString fruehereDatenbank = Datenordner::ordner() + datenbankName;
    const QString fruehereNamen = Datenordner::ordner() + namenName;
    if (!vorhanden(fruehereDatenbank))
        return;
    // If Import/ exists already it takes precedence, and the older files are just deleted below.
    if (!vorhanden(ordner())) {
        // Linked, not moved: cut short, the files are still where they were for the next try.
        if (!QDir().mkpath(neu()))
            return;
        // A hard link is tried first and a copy where linking fails. The names file may be missing
        // and is then skipped.
        for (const auto& [von, nach] : {std::pair{fruehereDatenbank, neu() + datenbankName},
                                        std::pair{fruehereNamen, neu() + namenName}})
            if (vorhanden(von) &&
                ::link(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) !=
                    0 &&
                !QFile::copy(von, nach))
                return;
        if (umbenennen(neu(), ordner()))
            return;
    }
    // Reached only when Import/ is in place, so the old files are no longer needed.
    QFile::remove(fruehereDatenbank);
    QFile::remove(fruehereNamen);
}

} // namespace

QString ordner() {
    return Datenordner::ordner() + QStringLiteral("Import/");
}
QString neu() {
    return Datenordner::ordner() + QStringLiteral("Import.neu/");
}
QString datenbank() {
    return ordner() + datenbankName;
}
QString namen() {
    return ordner() + namenName;
}
QString tafel() {
    return ordner() + QStringLiteral("DatabaseIII.tafel");
}

// The locale name becomes the end of the file name: "de" gives "DatabaseIII.ordnung-de".
QString ordnung(const QString& sprache) {
    return ordner() + QStringLiteral("DatabaseIII.ordnung-") + sprache;
}

Sperre::Sperre(int wartenMs) {
    QDir().mkpath(Datenordner::ordner());
    const QByteArray pfad =
        QFile::encodeName(Datenordner::ordner() + QStringLiteral("Import.lock"));
    // O_CLOEXEC keeps the descriptor out of programs started from here, which would otherwise go
    // on holding the lock.
    m_fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        m_grund = systemfehler(QFile::decodeName(pfad));
        return;
    }
    // Tries without blocking, then every 50 ms. With 0 there is a single try; with 120 the tries
    // come after 0, 50, 100 and 150 ms, and the last one gives up.
    for (int gewartet = 0; ::flock(m_fd, LOCK_EX | LOCK_NB) != 0; gewartet += 50) {
        if (errno != EWOULDBLOCK || gewartet >= wartenMs) {
            m_grund = errno == EWOULDBLOCK
                          ? QCoreApplication::translate("Tafelrat",
                                                        "Ein anderer Import in %1 ist noch nicht "
                                                        "fertig")
                                .arg(Datenordner::ordner())
                          : systemfehler(QFile::decodeName(pfad));
            ::close(m_fd);
            // Makes the object test false and keeps the destructor from closing the descriptor
            // again.
            m_fd = -1;
            return;
        }
        ::usleep(50 * 1000);
    }
}

// Closing the descriptor releases the lock; the lock file stays for the next holder.
Sperre::~Sperre() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void aufraeumen(const Sperre&) {
    // A switch cut short between its two steps: the earlier import goes back.
    if (!vorhanden(ordner()) && vorhanden(alt()))
        umbenennen(alt(), ordner());
    // If Import/ and Import.alt both exist, the new import is already in place and Import.alt is
    // only the one it replaced.
    for (const QString& rest : {alt(), weg(), neu()})
        QDir(rest).removeRecursively();
    // Left by the installer before imports had a folder of their own.
    const QDir daten(Datenordner::ordner());
    for (const QString& datei : daten.entryList({QStringLiteral("*.neu")}, QDir::Files))
        QFile::remove(daten.filePath(datei));
    // Comes after the removal of Import.neu, which it fills afresh: neither link nor QFile::copy
    // replaces a file that is already there.
    fruehereEinrichtungUebernehmen();
}

void aufraeumen() {
    if (const Sperre sperre; sperre)
        aufraeumen(sperre);
}

std::optional<QString> einsetzen(const Sperre&) {
    if (!vorhanden(ordner()))
        return umbenennen(neu(), ordner());
    // Both folders swap places in one step where the file system can do it.
    const Umbenennung& tausch = tauschen() ? tauschen() : systemTauschen;
    if (tausch(QFile::encodeName(ohneSchraegstrich(neu())).constData(),
               QFile::encodeName(ohneSchraegstrich(ordner())).constData()) == 0) {
        // After the swap neu() holds the replaced import.
        QDir(neu()).removeRecursively();
        return std::nullopt;
    }
    // These three mean that the exchange is not supported here. Any other error is a real failure,
    // and both folders are still where they were.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return systemfehler(ohneSchraegstrich(ordner()));
    // Elsewhere in two steps; aufraeumen puts the earlier import back if the second is missed.
    if (auto grund = umbenennen(ordner(), alt()))
        return grund;
    if (auto grund = umbenennen(neu(), ordner())) {
        // Moves the earlier import back; the reason returned is that of the rename that failed
        // before it.
        umbenennen(alt(), ordner());
        return grund;
    }
    QDir(alt()).removeRecursively();
    return std::nullopt;
}

void setUmbenennungForTesting(Umbenennung t, Umbenennung u) {
    tauschen() = std::move(t);
    umbenennung() = std::move(u);
}

std::optional<QString> entfernen(const Sperre&) {
    if (!vorhanden(ordner()))
        return std::nullopt;
    // Renamed before it is deleted, so that Import/ disappears in one step and never stands half
    // empty. A deletion cut short leaves Import.weg, which aufraeumen removes.
    if (auto grund = umbenennen(ordner(), weg()))
        return QCoreApplication::translate("Tafelrat", "%1 lässt sich nicht entfernen: %2")
            .arg(ohneSchraegstrich(ordner()), *grund);
    QDir(weg()).removeRecursively();
    return std::nullopt;
}

} // namespace Importablage
