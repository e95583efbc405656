// The diary with ten years of days of 20 entries each (73,000 entries): opening the database at
// start, opening a day, reading a month for the overview, the month's overview (every day
// evaluated, the averages, the weight projection), exporting a year as CSV (in memory, and into a
// file as the export dialog writes it).
#include "Koerperwerte.h"
#include "Lebensmittelbestand.h"
#include "Lebensmittelspeicher.h"
#include "Lokalisierung.h"
#include "Tagebuch.h"
#include "Tagebuchbericht.h"
#include "Tagebuchexport.h"
#include "Tagebuchfuellung.h"
#include "Tagebuchquellen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Day offsets in the benchmarks count from here, so valid ones run from 0 to tage - 1.
const QDate erster(2015, 1, 1);
constexpr int tage = 3650;
// Both are set by main before the filling and the benchmarks, which read them without a check.
QString pfad;
const Lebensmittelspeicher::Datenbank* datenbank = nullptr;

void fuellen() {
    Tagebuchfuellung::fuellen(pfad, erster, tage, datenbank->daten.keys());
}

void oeffnen(benchmark::State& state) {
    for (auto _ : state) {
        // Made anew in each pass, so its construction and destruction are timed along with the
        // opening.
        Tagebuch tagebuch(pfad);
        benchmark::DoNotOptimize(tagebuch.oeffnen());
    }
}

void tagOeffnen(benchmark::State& state) {
    Tagebuch tagebuch(pfad);
    tagebuch.oeffnen();
    int t = 0;
    for (auto _ : state) {
        // Walks the days in order and starts again at the first after 3650 steps, so it never asks
        // for a day that was not filled.
        const auto tag = tagebuch.eintraege(erster.addDays(t++ % tage));
        if (tag.size() != 20)
            state.SkipWithError("not 20 entries");
    }
}

void monatLesen(benchmark::State& state) {
    Tagebuch tagebuch(pfad);
    tagebuch.oeffnen();
    // Offset 1800 is 6 December 2019, near the middle of the diary. Both ends count, so von plus
    // 30 days makes 31 days, or 620 entries.
    const QDate von = erster.addDays(1800);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tagebuch.tageMitEintraegen(von, von.addDays(30)));
        benchmark::DoNotOptimize(tagebuch.eintraege(von, von.addDays(30)));
    }
}

void einfuegen(benchmark::State& state) {
    Tagebuch tagebuch(pfad);
    tagebuch.oeffnen();
    for (auto _ : state) {
        // Goes in at position 0 of a lunch that already holds five entries, not at its end.
        const auto neu =
            tagebuch.einfuegen(erster.addDays(100), Mahlzeit::Mittagessen, 0, "Apfel", 5);
        // The removal is not timed, but it must happen in every pass: it brings the day back to 20
        // entries, so the meal does not grow from pass to pass and the later benchmarks find the
        // diary as it was filled.
        state.PauseTiming();
        tagebuch.entfernen(neu.wert);
        state.ResumeTiming();
    }
}

void jahrExportieren(benchmark::State& state) {
    Tagebuch tagebuch(pfad);
    tagebuch.oeffnen();
    Lebensmittelbestand bestand;
    bestand.setzen(datenbank->daten.verzeichnis());
    // Holds the food stock by reference, so it may only be used while bestand lives.
    const auto nachschlagen = [&bestand](const QString& k) { return bestand.ausDatenbank(k); };
    for (auto _ : state) {
        // Read inside the loop, so the time covers the query as well as the CSV text. Offsets 0 to
        // 364 are the whole of 2015: 365 days, 7,300 entries.
        const QList<Tagebucheintrag> jahr = tagebuch.eintraege(erster, erster.addDays(364));
        benchmark::DoNotOptimize(
            Tagebuchexport::csv(jahr, nachschlagen, lokalisiert, QLocale(QLocale::German)));
    }
}

// What the overview window computes for a month, from the owners.
void monatsuebersicht(benchmark::State& state) {
    Tagebuch tagebuch(pfad);
    tagebuch.oeffnen();
    Lebensmittelbestand bestand;
    bestand.setzen(datenbank->daten.verzeichnis());
    Koerperwerte koerper;
    const Tagebuchquellen quellen{tagebuch, bestand, koerper};
    const QDate von = erster.addDays(1800);
    for (auto _ : state) {
        const Uebersichtsrechnung::Uebersicht u = quellen.uebersicht(von, von.addDays(30));
        // Guards the measurement: a month with missing days would be evaluated faster and give a
        // time that means nothing.
        if (u.durchschnitt.tage != 31)
            state.SkipWithError("not 31 days");
        benchmark::DoNotOptimize(quellen.gewichtsverlauf(u));
    }
}

void jahrInDatei(benchmark::State& state) {
    Tagebuch tagebuch(pfad);
    tagebuch.oeffnen();
    Lebensmittelbestand bestand;
    bestand.setzen(datenbank->daten.verzeichnis());
    Koerperwerte koerper;
    const Tagebuchquellen quellen{tagebuch, bestand, koerper};
    // Lies beside the diary in the temporary home, and each pass writes to this same name. A
    // result that tests true counts as a failure.
    const QString datei = QFileInfo(pfad).dir().filePath("jahr.csv");
    for (auto _ : state)
        if (Tagebuchbericht::csvSchreiben(datei, quellen, erster, erster.addDays(364), ';'))
            state.SkipWithError("not written");
}

} // namespace

BENCHMARK(oeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(tagOeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(monatLesen)->Unit(benchmark::kMillisecond);
BENCHMARK(einfuegen)->Unit(benchmark::kMillisecond);
BENCHMARK(jahrExportieren)->Unit(benchmark::kMillisecond);
BENCHMARK(monatsuebersicht)->Unit(benchmark::kMillisecond);
BENCHMARK(jahrInDatei)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    const Lebensmittelspeicher::Datenbank db = Lebensmittelspeicher::datenbankLaden(false);
    // Without foods the filling would take a remainder by zero when it picks a name.
    if (db.daten.isEmpty())
        return 1;
    datenbank = &db;
    pfad = home.path() + "/tagebuch.sqlite";
    // Needs datenbank and pfad, so it comes after both. It runs once, and the benchmarks share the
    // file it leaves.
    fuellen();
    // 3650 days of 20 entries, written out by hand: it has to follow when tage changes.
    benchmark::AddCustomContext("entries", "73000");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
