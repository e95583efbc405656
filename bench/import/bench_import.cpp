// Reading the Swiss table (CSV parsing, conversion, marks) and installing the result.
// Usage: bench_import [FILE.csv] [benchmark options]; FILE defaults to $TAFELRAT_SCHWEIZ_CSV.
#include "CsvReader.h"
#include "Importinstallation.h"
#include "SchweizerImport.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QByteArray& schweizerDatei() {
    static QByteArray text;
    return text;
}

void csvLesen(benchmark::State& state) {
    for (auto _ : state) {
        CsvReader reader(schweizerDatei());
        qsizetype felder = 0;
        while (const auto r = reader.next())
            felder += r->fields.size();
        benchmark::DoNotOptimize(felder);
    }
    state.SetBytesProcessed(state.iterations() * schweizerDatei().size());
}
BENCHMARK(csvLesen)->Unit(benchmark::kMillisecond);

void importLesen(benchmark::State& state) {
    for (auto _ : state) {
        auto ergebnis = SchweizerImport::lesen(QByteArrayView(schweizerDatei()));
        benchmark::DoNotOptimize(ergebnis);
    }
    state.SetBytesProcessed(state.iterations() * schweizerDatei().size());
}
BENCHMARK(importLesen)->Unit(benchmark::kMillisecond);

// What the user waits for: reading, converting and writing both files into the data folder.
void importEinrichten(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    for (auto _ : state) {
        const auto ergebnis = SchweizerImport::lesen(QByteArrayView(schweizerDatei()));
        if (const auto grund = Importinstallation::einrichten(ergebnis.daten, ergebnis.englisch)) {
            state.SkipWithError(grund->toStdString().c_str());
            return;
        }
    }
}
BENCHMARK(importEinrichten)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QString pfad =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("TAFELRAT_SCHWEIZ_CSV");
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly)) {
        std::printf("skipped: no Swiss table; pass FILE.csv or set TAFELRAT_SCHWEIZ_CSV\n");
        return 0;
    }
    schweizerDatei() = datei.readAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
