// The name search and the profile search over synthetic databases of 1,000 and 100,000 foods.
#include "Suche.h"

#include <benchmark/benchmark.h>

namespace {

struct Bestand {
    QStringList schluessel;
    QStringList angezeigt;
    Suche::Namensliste namen;
    Lebensmittelverzeichnis daten;
    QStringList eigene;
    Lebensmittelverzeichnis eigeneDaten;
};

// Names built from syllables, so that a search text matches some of them in varied places.
const Bestand& bestand(int anzahl) {
    static std::map<int, Bestand> cache;
    auto [it, neu] = cache.try_emplace(anzahl);
    if (!neu)
        return it->second;
    static const char* silben[] = {"Ap",   "fel", "Bir", "ne",    "Kar",   "tof",  "Lin", "sen",
                                   "Brot", "Kä",  "se",  "Wurst", "Milch", "Reis", "Nu",  "del"};
    const QStringList marks = {"+", "0", "-"};
    Bestand& b = it->second;
    for (int i = 0; i < anzahl; ++i) {
        QString name;
        for (int n = i, s = 0; s < 4; ++s, n /= 16)
            name += QLatin1String(silben[(n + s * 7) % 16]);
        name += QStringLiteral(" %1").arg(i);
        Datenmodul d;
        d.setName(name);
        d.setprotein(float(i % 40));
        d.setkal(float(i % 900));
        for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
            d.setKennzeichen(Datenmodul::Kennzeichen(k), marks[(i + k) % 3]);
        b.schluessel << name;
        b.angezeigt << name.toUpper();
        b.daten.insert(name, d);
        if (i % 100 == 0) {
            b.eigene << QStringLiteral("Eigenes ") + name;
            b.eigeneDaten.insert(b.eigene.back(), d);
        }
    }
    b.namen = Suche::namensliste(b.schluessel, b.angezeigt);
    return b;
}

void namenssuche(benchmark::State& state, const char* text) {
    const Bestand& b = bestand(int(state.range(0)));
    const QString suchtext = QString::fromUtf8(text);
    qsizetype treffer = 0;
    for (auto _ : state) {
        Suche::Treffer t = Suche::namenssuche(suchtext, b.eigene, b.namen);
        treffer = t.liste.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["treffer"] = double(treffer);
}

void profilsuche(benchmark::State& state) {
    const Bestand& b = bestand(int(state.range(0)));
    Suche::Suchprofil p;
    p.protein = {true, ">", 10};
    p.kennzeichen[Datenmodul::Diabetes] = {true, "+"};
    p.kalorien = {true, "<", 400};
    qsizetype treffer = 0;
    for (auto _ : state) {
        Suche::Treffer t = Suche::profilsuche(p, b.eigene, b.eigeneDaten, b.namen, b.daten);
        treffer = t.liste.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["treffer"] = double(treffer);
}

} // namespace

BENCHMARK_CAPTURE(namenssuche, wenige_treffer, "kartofbir")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(namenssuche, viele_treffer, "fel")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(namenssuche, ein_buchstabe, "e")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(profilsuche)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
