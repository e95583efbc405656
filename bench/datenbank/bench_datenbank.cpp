// Loading the built-in database at start: reading and decoding the resource, then ordering the
// names as the food list shows them, in German and under the English food names.
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QTranslator>

#include <benchmark/benchmark.h>

namespace {

void laden(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Lebensmittelspeicher::laden(Lebensmittelspeicher::datenbankRessource));
}

void ladenUndOrdnen(benchmark::State& state, bool englisch) {
    QTranslator uebersetzung;
    if (englisch && (!uebersetzung.load(QStringLiteral(":/i18n/lebensmittel_en.qm")) ||
                     !QCoreApplication::installTranslator(&uebersetzung))) {
        state.SkipWithError("no English food names");
        return;
    }
    const QLocale locale(englisch ? QLocale::English : QLocale::German);
    for (auto _ : state) {
        const auto ladung = Lebensmittelspeicher::laden(Lebensmittelspeicher::datenbankRessource);
        benchmark::DoNotOptimize(
            Lebensmittelspeicher::datenbankReihenfolge(ladung.daten.keys(), lokalisiert, locale));
    }
    QCoreApplication::removeTranslator(&uebersetzung);
}

} // namespace

BENCHMARK(laden)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ladenUndOrdnen, deutsch, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ladenUndOrdnen, englisch, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The translators need an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
