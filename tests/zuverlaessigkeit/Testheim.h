#pragma once

// A home of its own for one test case: the data and the configuration folders lie below a fresh
// folder, on a small file system of its own (tmpfs) where the machine lets the test mount one.
// That file system can then be filled to the last byte or made read-only; a folder can be made
// read-only without it too, except for root, whom no file mode stops.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class Testheim {
public:
    // groesse: bytes of the own file system, 0 for none.
    explicit Testheim(qint64 groesse = 0) {
        if (groesse > 0 && m_ordner.isValid()) {
            m_optionen = QByteArray("size=") + QByteArray::number(groesse) + ",mode=0755";
            m_eigenes = ::mount("tmpfs", QFile::encodeName(m_ordner.path()).constData(), "tmpfs", 0,
                                m_optionen.constData()) == 0;
        }
        qputenv("XDG_DATA_HOME", (m_ordner.path() + QStringLiteral("/share")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_ordner.path() + QStringLiteral("/config")).toUtf8());
        QDir().mkpath(m_ordner.path() + QStringLiteral("/share"));
        QDir().mkpath(m_ordner.path() + QStringLiteral("/config"));
        // QSettings takes the configuration folder from the environment only once.
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_ordner.path() + "/config");
    }
    ~Testheim() {
        for (const QString& o : std::as_const(m_geschuetzt))
            ::chmod(QFile::encodeName(o).constData(), 0755);
        if (m_eigenes)
            ::umount2(QFile::encodeName(m_ordner.path()).constData(), MNT_DETACH);
    }
    Testheim(const Testheim&) = delete;
    Testheim& operator=(const Testheim&) = delete;

    bool gueltig() const { return m_ordner.isValid(); }
    bool eigenesDateisystem() const { return m_eigenes; }
    QString pfad() const { return m_ordner.path(); }

    // Nothing can be created, renamed or removed in the folder any more: by its mode for a
    // user, by a read-only file system (the whole home) for root. False where neither works.
    bool schreibschuetzen(const QString& ordner) {
        if (::geteuid() != 0) {
            if (::chmod(QFile::encodeName(ordner).constData(), 0555) != 0)
                return false;
            m_geschuetzt << ordner;
            return true;
        }
        return m_eigenes && umhaengen(MS_RDONLY);
    }
    void schreibschutzAufheben() {
        for (const QString& o : std::as_const(m_geschuetzt))
            ::chmod(QFile::encodeName(o).constData(), 0755);
        m_geschuetzt.clear();
        if (m_eigenes)
            umhaengen(0);
    }

    // Fills the own file system to the last byte; false without one.
    bool fuellen() {
        if (!m_eigenes)
            return false;
        QFile fueller(m_ordner.path() + QStringLiteral("/fueller"));
        if (!fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(64 * 1024, 'x');
        for (qint64 groesse = block.size(); groesse > 0; groesse /= 2)
            while (fueller.write(block.constData(), groesse) == groesse) {
            }
        return true;
    }
    void leeren() { QFile::remove(m_ordner.path() + QStringLiteral("/fueller")); }

private:
    bool umhaengen(unsigned long flags) {
        return ::mount("tmpfs", QFile::encodeName(m_ordner.path()).constData(), "tmpfs",
                       MS_REMOUNT | flags, m_optionen.constData()) == 0;
    }

    QTemporaryDir m_ordner;
    QByteArray m_optionen;
    bool m_eigenes = false;
    QStringList m_geschuetzt;
};
