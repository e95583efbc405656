// The add field's forgiving search over databases of 1,000 to 1,000,000 foods, in German
// and English names: folding every name into the index once (`aufbauen`), and one keystroke's
// hits for each text a user types on the way to a food (`taste`), all of them and the first 50
// that a drop-down shows.
#include "Namensindex.h"
#include "Testbestand.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// The database foods, one in a hundred also as an own food.
QList<Namenssuche::Eintrag> eintraege(int anzahl, bool englisch) {
    const Testbestand::Bestand& bestand = Testbestand::bestand(anzahl);
    QList<Namenssuche::Eintrag> e;
    e.reserve(anzahl + anzahl / 100 + 1);
    qsizetype i = 0;
    for (auto it = bestand.daten.cbegin(); it != bestand.daten.cend(); ++it, ++i) {
        const QString angezeigt = englisch ? bestand.englisch.value(it.key(), it.key()) : it.key();
        e.append({it.key(), angezeigt, false});
        if (i % 100 == 0)
            e.append({u"Eigenes "_qs + it.key(), u"Eigenes "_qs + angezeigt, true});
    }
    return e;
}

const Namenssuche::Namensindex& index(int anzahl, bool englisch) {
    static std::map<std::pair<int, bool>, Namenssuche::Namensindex> cache;
    auto [it, neu] = cache.try_emplace({anzahl, englisch});
    if (neu)
        it->second = Namenssuche::Namensindex(eintraege(anzahl, englisch));
    return it->second;
}

void aufbauen(benchmark::State& state, bool englisch) {
    const QList<Namenssuche::Eintrag> e = eintraege(int(state.range(0)), englisch);
    for (auto _ : state) {
        Namenssuche::Namensindex i(e);
        benchmark::DoNotOptimize(i);
    }
    state.SetLabel(Testbestand::herkunft().toStdString());
}

void taste(benchmark::State& state, bool englisch, const char* text, qsizetype hoechstens) {
    const Namenssuche::Namensindex& i = index(int(state.range(0)), englisch);
    const QString suchtext = QString::fromUtf8(text);
    size_t treffer = 0;
    for (auto _ : state) {
        const std::vector<Namenssuche::Treffer> t = i.suchen(suchtext, hoechstens);
        treffer = t.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["treffer"] = double(treffer);
}

void registrieren() {
    const auto groessen = [](benchmark::internal::Benchmark* b) {
        b->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
    };
    groessen(benchmark::RegisterBenchmark("aufbauen/de", aufbauen, false));
    groessen(benchmark::RegisterBenchmark("aufbauen/en", aufbauen, true));
    // What a user types letter by letter, plus a text nothing holds.
    const std::pair<bool, std::vector<const char*>> texte[] = {
        {false,
         {"a", "k", "ka", "kae", "kaes", "kaese", "käse", "m", "mu", "mue", "muesli", "xyz"}},
        {true, {"o", "oa", "oat", "a", "ap", "apple", "creme", "xyz"}},
    };
    for (const auto& [englisch, liste] : texte)
        for (const char* text : liste)
            for (const qsizetype hoechstens : {Namenssuche::unbegrenzt, qsizetype(50)}) {
                const std::string name = std::string("taste/") + (englisch ? "en/" : "de/") + text +
                                         (hoechstens == 50 ? "/50" : "/alle");
                groessen(
                    benchmark::RegisterBenchmark(name.c_str(), taste, englisch, text, hoechstens));
            }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registrieren();
    benchmark::AddCustomContext("foods", Testbestand::herkunft().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
