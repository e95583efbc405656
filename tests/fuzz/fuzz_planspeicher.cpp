// The plan store as the day's plan reads it at start: whatever the bytes, the plan starts,
// either empty with the file moved aside or with one entry per usable record, in
// case-insensitive order and with amounts a user could type, taken into the diary; and a plan
// saved from there comes back as it was.
#include "Datenordner.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Mengeneingabe.h"
#include "Pruefung.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

namespace {

void pruefeReihenfolge(const Tagesplan& p) {
    const QList<Planeintrag>& e = p.eintraege();
    for (qsizetype i = 0; i < e.size(); ++i) {
        PRUEFEN(!Mengeneingabe::pruefen(e[i].menge));
        if (i > 0)
            PRUEFEN(QString::compare(e[i - 1].schluessel, e[i].schluessel, Qt::CaseInsensitive) <=
                    0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir home;
    static const bool bereit = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        static int argc = 1;
        static char name[] = "fuzz_planspeicher";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        Meldung::setAntwortgeber([](const Meldung::Inhalt&) { return 0; });
        // The plan logs every file it sets aside; at thousands of inputs a second that is noise.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    PRUEFEN(bereit);
    const QString pfad = *Datenordner::pathForDataFile(QStringLiteral("plandaten"));
    // Each input meets an empty diary, which takes the store in as another program's.
    for (const QString& f : QDir(Datenordner::ordner()).entryList({"tagebuch.sqlite*"}))
        QFile::remove(Datenordner::ordner() + f);
    {
        QFile datei(pfad);
        PRUEFEN(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        PRUEFEN(datei.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    QList<Planeintrag> gespeichert;
    {
        Tagebuch tagebuch;
        tagebuch.oeffnen();
        Tagesplan p(tagebuch);
        p.laden();
        pruefeReihenfolge(p);
        if (!QFile::exists(pfad))
            PRUEFEN(p.eintraege().isEmpty());
        for (const QString& f : QDir(Datenordner::ordner()).entryList({"*.unlesbar-*"}))
            QFile::remove(Datenordner::ordner() + f);
        p.anhaengen(QStringLiteral("Brot"));
        gespeichert = p.eintraege();
    }
    Tagebuch tagebuch;
    PRUEFEN(!tagebuch.oeffnen());
    Tagesplan wieder(tagebuch);
    PRUEFEN(!wieder.laden());
    PRUEFEN(wieder.eintraege() == gespeichert);
    return 0;
}
