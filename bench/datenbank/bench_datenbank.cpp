// Loading the database at start: reading and decoding the built-in one, and building the name
// lists the food table and the searches use (ordered by shown name, shown and case-folded
// names), for the built-in database and for databases of 1,000 to 100,000 foods, in German and
// under the English food names.
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"
#include "Suche.h"
#include "Testbestand.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <benchmark/benchmark.h>

namespace {

void laden(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Lebensmittelspeicher::laden(Lebensmittelspeicher::datenbankRessource));
}

// What the browser builds from the loaded database.
Suche::Namensliste namenslisten(const Lebensmittelverzeichnis& daten, const QLocale& locale) {
    const auto liste = Lebensmittelspeicher::datenbankliste(daten.keys(), lokalisiert, locale);
    return Suche::namensliste(liste.schluessel, liste.angezeigt);
}

// The built-in database's English names come from the translation files, an imported one's from
// its names file.
void ordnen(benchmark::State& state, bool englisch) {
    const int anzahl = int(state.range(0));
    QTranslator uebersetzung;
    if (englisch && anzahl == 0 &&
        (!uebersetzung.load(QStringLiteral(":/i18n/lebensmittel_en.qm")) ||
         !QCoreApplication::installTranslator(&uebersetzung))) {
        state.SkipWithError("no English food names");
        return;
    }
    Lebensmittelverzeichnis daten;
    if (anzahl == 0) {
        daten = Lebensmittelspeicher::laden(Lebensmittelspeicher::datenbankRessource).daten;
    } else {
        const Testbestand::Bestand& b = Testbestand::bestand(anzahl);
        daten = b.daten;
        if (englisch) {
            QHash<QString, QString> namen;
            for (auto it = b.englisch.cbegin(); it != b.englisch.cend(); ++it)
                namen.insert(it.key(), it.value());
            setLebensmittelnamen(namen);
        }
    }
    const QLocale locale(englisch ? QLocale::English : QLocale::German);
    for (auto _ : state)
        benchmark::DoNotOptimize(namenslisten(daten, locale));
    setLebensmittelnamen({});
    QCoreApplication::removeTranslator(&uebersetzung);
}

void groessen(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(laden)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ordnen, deutsch, false)->Apply(groessen);
BENCHMARK_CAPTURE(ordnen, englisch, true)->Apply(groessen);

int main(int argc, char** argv) {
    // The translators need an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("foods", Testbestand::herkunft().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
