// The plan window's add field over 1,000 to 1,000,000 foods: every keystroke of a name typed letter
// by letter, from the text in the field to the hits in its drop-down list, the favourites read
// from the diary and the chosen hit's amount. Each run types the words once; the time is per
// keystroke, "langsamste_ms" the slowest keystroke of all runs.
#include "Hinzufuegefeld.h"
#include "Lebensmittelbestand.h"
#include "Tagebuch.h"
#include "Tagesplan.h"
#include "Testbestand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Aufbau {
    Lebensmittelbestand bestand;
    std::unique_ptr<Tagebuch> tagebuch;
    std::unique_ptr<Tagesplan> plan;
    std::unique_ptr<Hinzufuegefeld> feld;
};

QTemporaryDir& home() {
    static QTemporaryDir ordner;
    return ordner;
}

Aufbau& aufbau(int anzahl) {
    static std::map<int, std::unique_ptr<Aufbau>> cache;
    auto& a = cache[anzahl];
    if (!a) {
        a = std::make_unique<Aufbau>();
        a->bestand.setzen(Testbestand::bestand(anzahl).daten);
        a->tagebuch = std::make_unique<Tagebuch>(
            home().filePath(QStringLiteral("tagebuch-%1.db").arg(anzahl)));
        a->tagebuch->oeffnen();
        a->plan = std::make_unique<Tagesplan>(*a->tagebuch);
        a->feld = std::make_unique<Hinzufuegefeld>(a->bestand, *a->plan, *a->tagebuch);
        a->feld->show();
        // The index is folded at the first keystroke after start; that is not measured here.
        a->feld->trefferZeigen(QStringLiteral("a"));
    }
    return *a;
}

void tippen(benchmark::State& state, const std::vector<const char*>& woerter) {
    Aufbau& a = aufbau(int(state.range(0)));
    QLineEdit* feld = a.feld->namensfeld();
    qint64 langsamste = 0;
    qint64 gesamt = 0;
    qint64 tasten = 0;
    for (auto _ : state) {
        for (const char* wort : woerter) {
            const QString text = QString::fromUtf8(wort);
            for (qsizetype n = 1; n <= text.size(); ++n) {
                QElapsedTimer uhr;
                uhr.start();
                feld->setText(text.left(n));
                const qint64 dauer = uhr.nsecsElapsed();
                langsamste = std::max(langsamste, dauer);
                gesamt += dauer;
                ++tasten;
            }
            state.PauseTiming();
            feld->clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(tasten);
    state.counters["je_taste_ms"] = tasten ? double(gesamt) / double(tasten) / 1e6 : 0;
    state.counters["langsamste_ms"] = double(langsamste) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto groessen = [](benchmark::internal::Benchmark* b) {
        b->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
    };
    // The day of the add field's test, as typed in German; and short texts with many hits.
    groessen(benchmark::RegisterBenchmark(
        "tippen/tag", tippen,
        std::vector<const char*>{"haferfl", "kuhmilch 3", "apfel, r", "vollkornbrot", "gouda",
                                 "lachs", "pellkart", "brokkoli, g"}));
    groessen(benchmark::RegisterBenchmark("tippen/viele_treffer", tippen,
                                          std::vector<const char*>{"e", "a", "kaese", "muesli"}));
    benchmark::AddCustomContext("foods", Testbestand::herkunft().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    home().remove();
    return 0;
}
