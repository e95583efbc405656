#include "Startmessung.h"

#include "Meldung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStart, "tafelrat.start", QtWarningMsg)

namespace Startmessung {
namespace {

// Milliseconds since the process started, from the kernel's start time (in clock ticks since
// boot, so to 10 ms at most machines).
double msSeitProzessstart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray zeile = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
    // Field 22 of the line is the 20th after the name.
    if (felder.size() < 20)
        return -1;
    const double startTicks = felder[19].toDouble();
    timespec jetzt{};
    clock_gettime(CLOCK_BOOTTIME, &jetzt);
    return double(jetzt.tv_sec) * 1000.0 + double(jetzt.tv_nsec) / 1e6 -
           startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Resident and peak resident memory in KiB.
QByteArray speicher() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    QByteArray rss, hoechst;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmRSS:"))
            rss = zeile.mid(6).trimmed().split(' ').value(0);
        else if (zeile.startsWith("VmHWM:"))
            hoechst = zeile.mid(6).trimmed().split(' ').value(0);
    }
    return "rss_kib=" + rss + " hwm_kib=" + hoechst;
}

bool beenden() {
    return qgetenv("TAFELRAT_STARTMESSUNG") == "beenden";
}

// The answer a person gives who closes the alert: its cancel button, or its only one.
int schliessen(const Meldung::Inhalt& m) {
    if (m.abbrechen >= 0)
        return m.abbrechen;
    return m.knoepfe.size() <= 1 ? 0 : -1;
}

class Beobachter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint and those of the children it brings, which all run in one pass.
            QTimer::singleShot(0, this, [this] { gemalt(); });
        }
        return false;
    }

private:
    void gemalt() {
        qCInfo(lcStart, "erstes Bild ms=%.0f %s", msSeitProzessstart(), speicher().constData());
        if (beenden())
            QCoreApplication::quit();
        deleteLater();
    }
};

} // namespace

void einschalten() {
    if (!qEnvironmentVariableIsEmpty("TAFELRAT_STARTMESSUNG"))
        const_cast<QLoggingCategory&>(lcStart()).setEnabled(QtInfoMsg, true);
    // An alert would wait for a person, and the window it stands before would never be painted.
    if (beenden())
        Meldung::setAntwortgeber([](const Meldung::Inhalt& m) {
            qCInfo(lcStart, "Meldung: %s %s", qUtf8Printable(m.text), qUtf8Printable(m.informativ));
            return schliessen(m);
        });
}

void beobachten(QWidget& fenster) {
    if (!lcStart().isInfoEnabled())
        return;
    fenster.installEventFilter(new Beobachter(&fenster));
}

} // namespace Startmessung
