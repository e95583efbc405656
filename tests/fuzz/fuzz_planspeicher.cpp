// The plan store as a plan controller reads it when it is made: whatever the bytes, the plan
// starts, either empty with the file moved aside or with one entry per record, in
// case-insensitive order and with finite amounts; and a plan saved from there comes back as it
// was.
#include "Datenordner.h"
#include "Lebensmittelspeicher.h"
#include "Meldung.h"
#include "Planmodul.h"
#include "Pruefung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

namespace {

Lebensmittelverzeichnis datenbank() {
    Lebensmittelverzeichnis v;
    for (const char* name : {"Apfel", "Brot", "Milch"}) {
        Datenmodul d;
        d.setName(QString::fromUtf8(name));
        d.setkal(50);
        v.insert(*d.name(), d);
    }
    return v;
}

void pruefeReihenfolge(const Planmodul& p) {
    PRUEFEN(p.PlanArray.size() == p.mengenarray.size());
    PRUEFEN(p.PlanArray.size() == p.plansavedictionary.size());
    for (qsizetype i = 0; i < p.PlanArray.size(); ++i) {
        PRUEFEN(p.plansavedictionary.contains(p.PlanArray[i]));
        PRUEFEN(std::isfinite(p.mengenarray[i]));
        if (i > 0)
            PRUEFEN(QString::compare(p.PlanArray[i - 1], p.PlanArray[i], Qt::CaseInsensitive) <= 0);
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
    {
        QFile datei(pfad);
        PRUEFEN(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        PRUEFEN(datei.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    QStringList namen;
    QList<float> mengen;
    {
        Planmodul p(datenbank());
        pruefeReihenfolge(p);
        if (!QFile::exists(pfad)) {
            PRUEFEN(p.PlanArray.isEmpty());
            for (const QString& f : QDir(Datenordner::ordner()).entryList({"*.unlesbar-*"}))
                QFile::remove(Datenordner::ordner() + f);
        }
        p.nameimportvontoolbar(QStringLiteral("Brot"));
        // The order a restart gives, from the same keys.
        namen = Lebensmittelspeicher::eigeneReihenfolge(p.plansavedictionary.keys());
        for (const QString& n : std::as_const(namen))
            mengen << p.mengenarray[p.PlanArray.indexOf(n)];
    }
    Planmodul wieder(datenbank());
    pruefeReihenfolge(wieder);
    PRUEFEN(wieder.PlanArray == namen);
    PRUEFEN(wieder.mengenarray == mengen);
    return 0;
}
