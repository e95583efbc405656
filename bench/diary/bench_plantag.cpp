// The plan window showing one day of ten years of diary (73,000 entries): the day read from the
// diary, the plan store written, and the table, the evaluation and the meal sums shown anew.
#include "Datenordner.h"
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Lebensmittelspeicher.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Tagebuch.h"
#include "Tagebuchfuellung.h"
#include "Tagesplan.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The filled days run from here to 28 December 2024. Days outside that span hold no entries, so
// the benchmark must stay within it.
const QDate erster(2015, 1, 1);
constexpr int tage = 3650;
// Points at a local of main, set before the benchmarks run and alive until they end.
Lebensmittelbestand* bestand = nullptr;

void tagZeigen(benchmark::State& state) {
    Tagebuch tagebuch;
    tagebuch.oeffnen();
    Tagesplan plan(tagebuch);
    plan.laden();
    Koerperwerte koerper;
    Planmodul modul(*bestand, plan, koerper);
    modul.showWindow();
    QApplication::processEvents();
    QTableView* tabelle = modul.planfenster()->PlanTabelle;
    int t = 0;
    for (auto _ : state) {
        // Each step goes a week ahead and wraps: step 521 gives offset 3647, step 522 gives 3654 %
        // 3650 = 4. As 7 and 3650 share no factor, every day comes up once before one repeats.
        plan.tagZeigen(erster.addDays(t++ * 7 % tage));
        // Paints at once, so the time includes it; update() would only queue it for an event loop
        // that does not run here.
        tabelle->viewport()->repaint();
        if (plan.eintraege().size() != 20)
            state.SkipWithError("not 20 entries");
    }
}

} // namespace

BENCHMARK(tagZeigen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Lebensmittelspeicher::Datenbank db = Lebensmittelspeicher::datenbankLaden(false);
    // The filling takes names modulo their count, so an empty list would divide by zero.
    if (db.daten.isEmpty())
        return 1;
    const QStringList namen = db.daten.keys();
    Lebensmittelbestand lebensmittel;
    lebensmittel.setzen(db.daten.verzeichnis());
    bestand = &lebensmittel;
    Tagebuchfuellung::fuellen(Datenordner::tagebuch(), erster, tage, namen);
    benchmark::AddCustomContext("entries", "73000");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
