// Writing and reading food files of growing size.
#include "Lebensmittelarchiv.h"

#include <benchmark/benchmark.h>

namespace {

Lebensmittelverzeichnis synthetisch(int anzahl) {
    Lebensmittelverzeichnis v;
    for (int i = 0; i < anzahl; ++i) {
        Datenmodul d;
        const QString name = QStringLiteral("Lebensmittel %1").arg(i);
        d.setName(name);
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            d.setWert(Datenmodul::Feld(f), float(i % 97) * 0.37f + float(f));
        d.setuebergewicht(QStringLiteral("+"));
        d.setdiabetes(QStringLiteral("0"));
        d.setgicht(QStringLiteral("-"));
        d.sethkk(QStringLiteral("0"));
        v.insert(name, d);
    }
    return v;
}

void schreiben(benchmark::State& state) {
    const Lebensmittelverzeichnis v = synthetisch(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Lebensmittelarchiv::schreiben(v));
}

void lesen(benchmark::State& state) {
    const QByteArray bytes = Lebensmittelarchiv::schreiben(synthetisch(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(Lebensmittelarchiv::lesen(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(schreiben)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(lesen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
