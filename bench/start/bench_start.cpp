// Start-up of the program to its first painted main window, with the built-in database and with
// imported databases of 1,000 to 1,000,000 foods, in a German and an English session; each run
// paired with a run of a bare Qt Widgets program under the same settings. The time is taken
// from outside, from starting the process to the program's log line; the program reports its
// resident memory at that point and its peak so far.
#include "Kindprozess.h"
#include "Testbestand.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A data home per database size; 0 stands for the built-in database.
QString home(int anzahl) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> homes;
    auto& h = homes[anzahl];
    if (!h) {
        h = std::make_unique<QTemporaryDir>();
        if (anzahl > 0) {
            const QByteArray vorher = qgetenv("XDG_DATA_HOME");
            qputenv("XDG_DATA_HOME", h->path().toUtf8());
            Testbestand::einrichten(anzahl);
            qputenv("XDG_DATA_HOME", vorher);
        }
    }
    return h->path();
}

Kindprozess::Lauf starten(const char* programm, int anzahl, bool englisch) {
    const QString sprache =
        englisch ? QStringLiteral("en_US.UTF-8") : QStringLiteral("de_DE.UTF-8");
    return Kindprozess::starten(
        QString::fromUtf8(programm), {},
        {QStringLiteral("QT_QPA_PLATFORM=offscreen"),
         QStringLiteral("XDG_DATA_HOME=") + home(anzahl),
         QStringLiteral("XDG_CONFIG_HOME=") + home(anzahl), QStringLiteral("LC_ALL=") + sprache,
         QStringLiteral("LANG=") + sprache, QStringLiteral("TAFELRAT_STARTMESSUNG=beenden")},
        "erstes Bild");
}

// The first start after an import decodes the database and keeps it as it is held, with its
// order, beside it (Tafelablage, Ordnungsablage); it is timed once, apart from the starts after.
double ersterStart(int anzahl, bool englisch) {
    static std::map<std::pair<int, bool>, double> zeiten;
    const auto schluessel = std::make_pair(anzahl, englisch);
    if (!zeiten.contains(schluessel))
        zeiten[schluessel] = starten(TAFELRAT_PROGRAMM, anzahl, englisch).sekundenBisMarke;
    return zeiten[schluessel];
}

void start(benchmark::State& state, bool englisch) {
    const int anzahl = int(state.range(0));
    home(anzahl);
    const double erster = ersterStart(anzahl, englisch);
    double nackt = 0, rss = 0, spitze = 0;
    for (auto _ : state) {
        const Kindprozess::Lauf n = starten(NACKTES_QT, anzahl, englisch);
        const Kindprozess::Lauf t = starten(TAFELRAT_PROGRAMM, anzahl, englisch);
        if (!n.markeGesehen || !t.markeGesehen) {
            state.SkipWithError(("no first paint: " + t.ausgabe.left(500)).toStdString().c_str());
            return;
        }
        // An alert at start: the database was not taken, and the time is not of this size.
        if (t.ausgabe.contains("tafelrat.start: Meldung")) {
            state.SkipWithError(("alert at start: " + t.ausgabe.left(500)).toStdString().c_str());
            return;
        }
        state.SetIterationTime(t.sekundenBisMarke);
        nackt += n.sekundenBisMarke;
        rss += Kindprozess::wert(t.ausgabe, "rss_kib") / 1024;
        spitze += Kindprozess::wert(t.ausgabe, "hwm_kib") / 1024;
    }
    const double laeufe = double(state.iterations());
    state.counters["nacktes_qt_ms"] = nackt * 1000 / laeufe;
    state.counters["erster_start_ms"] = erster * 1000;
    state.counters["rss_MB"] = rss / laeufe;
    state.counters["spitze_MB"] = spitze / laeufe;
}

void nacktesQt(benchmark::State& state) {
    double rss = 0;
    for (auto _ : state) {
        const Kindprozess::Lauf n = starten(NACKTES_QT, 0, false);
        state.SetIterationTime(n.sekundenBisMarke);
        rss += Kindprozess::wert(n.ausgabe, "rss_kib") / 1024;
    }
    state.counters["rss_MB"] = rss / double(state.iterations());
}

} // namespace

BENCHMARK(nacktesQt)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(start, deutsch, false)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(400000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(start, englisch, true)
    ->Arg(0)
    ->Arg(100000)
    ->Arg(400000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("foods", Testbestand::herkunft().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
