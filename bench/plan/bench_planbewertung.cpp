// Evaluating a plan of foods from the built-in database, from ten entries to a hundred thousand.
// The time should grow in proportion with the entries; 1,000 entries take well under 1 ms.
#include "Lebensmittelbestand.h"
#include "Lebensmittelspeicher.h"
#include "Planbewertung.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const Lebensmittelspeicher::Datenbank* datenbank = nullptr;

void bewerten(benchmark::State& state) {
    Lebensmittelbestand bestand;
    bestand.setzen(datenbank->daten.verzeichnis());
    const QStringList namen = datenbank->daten.keys();
    QList<Planeintrag> plan;
    for (int i = 0; i < state.range(0); ++i)
        plan << Planeintrag{namen[i % namen.size()], float(50 + (i * 37) % 250)};
    const Planbewertung::Nachschlagen nachschlagen = [&](const QString& schluessel) {
        return bestand.lebensmittel(schluessel);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(Planbewertung::bewerten(plan, nachschlagen, 2200));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(bewerten)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // A home of its own, so that no imported database of the user is read.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    const Lebensmittelspeicher::Datenbank db = Lebensmittelspeicher::datenbankLaden();
    if (db.daten.isEmpty())
        return 1;
    datenbank = &db;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
