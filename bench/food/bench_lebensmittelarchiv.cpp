// Food files of 1,000, 10,000 and 100,000 foods written by our writer: reading them from disk
// into records, against reading and scanning the same bytes and against an independent reader;
// writing them, and saving them as the own foods are saved.
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Kindprozess.h"
#include "Lebensmittelarchiv.h"
#include "Lebensmittelspeicher.h"
#include "Testbestand.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace {

QTemporaryDir& ordner() {
    static QTemporaryDir d;
    return d;
}

// The food file of that size, written once.
QString datei(int anzahl) {
    static std::map<int, QString> dateien;
    auto [it, neu] = dateien.try_emplace(anzahl);
    if (neu) {
        it->second = ordner().filePath(QStringLiteral("lebensmittel-%1.daten").arg(anzahl));
        QFile f(it->second);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(Lebensmittelarchiv::schreiben(Testbestand::bestand(anzahl).daten)) < 0)
            qFatal("cannot write %s", qPrintable(it->second));
    }
    return it->second;
}

qint64 groesse(int anzahl) {
    return QFile(datei(anzahl)).size();
}

void einlesen(benchmark::State& state, QFile& f) {
    if (!f.open(QIODevice::ReadOnly))
        state.SkipWithError("cannot open the file");
}

// The floor: reading the bytes and looking at each once.
void durchsehen(benchmark::State& state) {
    const QString pfad = datei(int(state.range(0)));
    for (auto _ : state) {
        QFile f(pfad);
        einlesen(state, f);
        const QByteArray bytes = f.readAll();
        benchmark::DoNotOptimize(std::count(bytes.cbegin(), bytes.cend(), '\x86'));
    }
    state.SetBytesProcessed(state.iterations() * groesse(int(state.range(0))));
}

void lesen(benchmark::State& state) {
    const QString pfad = datei(int(state.range(0)));
    for (auto _ : state) {
        QFile f(pfad);
        einlesen(state, f);
        benchmark::DoNotOptimize(Lebensmittelarchiv::lesen(f));
    }
    state.SetBytesProcessed(state.iterations() * groesse(int(state.range(0))));
}

// Through the generic tree, which foreign files take.
void lesenAllgemein(benchmark::State& state) {
    const QString pfad = datei(int(state.range(0)));
    for (auto _ : state) {
        QFile f(pfad);
        einlesen(state, f);
        benchmark::DoNotOptimize(Lebensmittelarchiv::auslesen(typedstream::ArchiveReader::read(f)));
    }
    state.SetBytesProcessed(state.iterations() * groesse(int(state.range(0))));
}

// The independent reader from npm, timed inside node so that node's own start is left out. It
// reads the 4-byte integer form with only 2 bytes, so it loses its place in a file with a value
// or a table reference beyond 16 bits: 10,000 foods and more have such references, and the Swiss
// values reach beyond 32,767 mg. It gets the 1,000 foods with their values capped there, and our
// reader is timed on the same file.
void lesenFremdleser(benchmark::State& state) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty() || !QFile::exists(QStringLiteral(FREMDLESER_MODULE "/node-typedstream"))) {
        state.SkipWithError("node or node-typedstream not installed (build the tests first)");
        return;
    }
    Lebensmittelverzeichnis v = Testbestand::bestand(int(state.range(0))).daten;
    for (Datenmodul& d : v)
        for (int f = 0; f < Datenmodul::AnzahlFelder; ++f)
            d.setWert(Datenmodul::Feld(f), std::min(d.wert(Datenmodul::Feld(f)), 32767.0f));
    const QByteArray bytes = Lebensmittelarchiv::schreiben(v);
    const QString pfad = ordner().filePath(QStringLiteral("fuer-fremdleser.daten"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    f.close();
    double unsere = 0;
    for (auto _ : state) {
        const auto lauf = Kindprozess::starten(
            node, {QStringLiteral(FREMDLESER_SKRIPT), pfad, QStringLiteral("5")},
            {QStringLiteral("NODE_PATH=" FREMDLESER_MODULE)});
        const double sekunden = Kindprozess::wert(lauf.ausgabe, "sekunden");
        if (sekunden < 0) {
            state.SkipWithError(lauf.ausgabe.left(300).toStdString().c_str());
            return;
        }
        state.SetIterationTime(sekunden);
        const auto anfang = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Lebensmittelarchiv::lesen(bytes));
        unsere += std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["unser_ms"] = unsere * 1000 / double(state.iterations());
}

void schreiben(benchmark::State& state) {
    const Lebensmittelverzeichnis& v = Testbestand::bestand(int(state.range(0))).daten;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray b = Lebensmittelarchiv::schreiben(v);
        bytes = b.size();
        benchmark::DoNotOptimize(b);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void schreibenAllgemein(benchmark::State& state) {
    const Lebensmittelverzeichnis& v = Testbestand::bestand(int(state.range(0))).daten;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray b = typedstream::ArchiveWriter::write(Lebensmittelarchiv::einpacken(v));
        bytes = b.size();
        benchmark::DoNotOptimize(b);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Saving the own foods: the whole dictionary into its file, atomically.
void speichern(benchmark::State& state) {
    const Lebensmittelverzeichnis& v = Testbestand::bestand(int(state.range(0))).daten;
    const QString pfad = ordner().filePath(QStringLiteral("eigene.daten"));
    for (auto _ : state) {
        if (const auto grund = Lebensmittelspeicher::speichern(v, pfad)) {
            state.SkipWithError(grund->toStdString().c_str());
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(pfad).size());
}

void groessen(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(durchsehen)->Apply(groessen);
BENCHMARK(lesen)->Apply(groessen);
BENCHMARK(lesenAllgemein)->Apply(groessen);
BENCHMARK(lesenFremdleser)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(schreiben)->Apply(groessen);
BENCHMARK(schreibenAllgemein)->Apply(groessen);
BENCHMARK(speichern)->Apply(groessen);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("foods", Testbestand::herkunft().toStdString());
    for (int n : {1000, 10000, 100000})
        benchmark::AddCustomContext("file_" + std::to_string(n) + "_bytes",
                                    std::to_string(groesse(n)));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
