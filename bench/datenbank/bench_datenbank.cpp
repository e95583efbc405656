// Loading the database at start: reading the built-in one or an imported one of 1,000 to
// 1,000,000 foods (with its English names in an English session), and building from it the name
// lists the food table and the searches use (ordered by shown name, shown and case-folded names),
// in German and under the English food names.
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"
#include "Suche.h"
#include "Testbestand.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A data home per size with the database installed; 0 stands for the built-in database.
void home(int anzahl) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> homes;
    auto& h = homes[anzahl];
    if (!h) {
        h = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", h->path().toUtf8());
        if (anzahl > 0)
            Testbestand::einrichten(anzahl);
    }
    qputenv("XDG_DATA_HOME", h->path().toUtf8());
}

void laden(benchmark::State& state, bool englisch) {
    home(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Lebensmittelspeicher::datenbankLaden(englisch));
}

// What the browser builds from the loaded database. The built-in database's English names come
// from the translation files, an imported one's from its names file.
void ordnen(benchmark::State& state, bool englisch) {
    const int anzahl = int(state.range(0));
    home(anzahl);
    QTranslator uebersetzung;
    if (englisch && anzahl == 0 &&
        (!uebersetzung.load(QStringLiteral(":/i18n/lebensmittel_en.qm")) ||
         !QCoreApplication::installTranslator(&uebersetzung))) {
        state.SkipWithError("no English food names");
        return;
    }
    const Lebensmittelspeicher::Datenbank db = Lebensmittelspeicher::datenbankLaden(englisch);
    setLebensmittelnamen(db.englischeNamenNachSchluessel());
    const QLocale locale(englisch ? QLocale::English : QLocale::German);
    for (auto _ : state) {
        const auto liste = Lebensmittelspeicher::datenbankliste(db, lokalisiert, locale);
        benchmark::DoNotOptimize(Suche::namensliste(liste.schluessel, liste.angezeigt));
    }
    setLebensmittelnamen({});
    QCoreApplication::removeTranslator(&uebersetzung);
}

void groessen(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(400000)->Arg(1000000)->Unit(
        benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(laden, deutsch, false)->Apply(groessen);
BENCHMARK_CAPTURE(laden, englisch, true)->Apply(groessen);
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
