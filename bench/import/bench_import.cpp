// Importing the Swiss table with its rows repeated under unique names and IDs to 1,000, 10,000
// and 100,000 foods (the whole import also to 1,000,000): reading the CSV, reading and converting
// it from its file, and the whole import as the user runs it (the import tool in a data home of its
// own), with its peak memory. The table comes from $TAFELRAT_SCHWEIZ_CSV; without it the benchmarks
// skip. bench_import --csv N FILE writes the table of N foods to FILE instead.
#include "CsvReader.h"
#include "Kindprozess.h"
#include "SchweizerImport.h"
#include "Testbestand.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

namespace {

QTemporaryDir& ordner() {
    static QTemporaryDir d;
    return d;
}

QByteArray csvFeld(const QString& feld) {
    QByteArray b = feld.toUtf8();
    if (b.contains(',') || b.contains('"') || b.contains('\n') || b.contains('\r'))
        b = '"' + b.replace("\"", "\"\"") + '"';
    return b;
}

// The table with its rows repeated to anzahl foods; the copies' German and English names and
// IDs get the copy's number.
QString datei(int anzahl) {
    static std::map<int, QString> dateien;
    auto [it, neu] = dateien.try_emplace(anzahl);
    if (!neu)
        return it->second;
    CsvReader csv(Testbestand::schweizerTabelle());
    const CsvRecord kopf = *csv.next();
    std::vector<QStringList> zeilen;
    while (auto r = csv.next())
        zeilen.push_back(r->fields);
    const qsizetype id = kopf.fields.indexOf(QStringLiteral("ID"));
    const qsizetype deutsch = kopf.fields.indexOf(QStringLiteral("name D"));
    const qsizetype englisch = kopf.fields.indexOf(QStringLiteral("name E"));
    QByteArray text;
    auto zeile = [&text](const QStringList& felder) {
        for (qsizetype i = 0; i < felder.size(); ++i) {
            if (i > 0)
                text += ',';
            text += csvFeld(felder[i]);
        }
        text += '\n';
    };
    zeile(kopf.fields);
    for (int i = 0; i < anzahl; ++i) {
        QStringList felder = zeilen[size_t(i) % zeilen.size()];
        const int runde = i / int(zeilen.size());
        if (runde > 0) {
            felder[id] += QStringLiteral("%1").arg(runde, 3, 10, QLatin1Char('0'));
            felder[deutsch] += QStringLiteral(" %1").arg(runde + 1);
            if (!felder[englisch].isEmpty())
                felder[englisch] += QStringLiteral(" %1").arg(runde + 1);
        }
        zeile(felder);
    }
    it->second = ordner().filePath(QStringLiteral("schweiz-%1.csv").arg(anzahl));
    QFile f(it->second);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(it->second));
    return it->second;
}

bool ohneTabelle(benchmark::State& state) {
    if (Testbestand::schweizerTabelle().isEmpty()) {
        state.SkipWithError("no Swiss table: set TAFELRAT_SCHWEIZ_CSV");
        return true;
    }
    return false;
}

// The CSV layer alone, from the file as the importer reads it.
void csvLesen(benchmark::State& state) {
    if (ohneTabelle(state))
        return;
    const QString pfad = datei(int(state.range(0)));
    for (auto _ : state) {
        QFile f(pfad);
        f.open(QIODevice::ReadOnly);
        CsvReader reader(f);
        CsvRecord r;
        qsizetype felder = 0;
        while (reader.next(r))
            felder += r.fields.size();
        benchmark::DoNotOptimize(felder);
    }
    state.SetBytesProcessed(state.iterations() * QFile(pfad).size());
}

// Reading and converting, from the file.
void importLesen(benchmark::State& state) {
    if (ohneTabelle(state))
        return;
    const QString pfad = datei(int(state.range(0)));
    for (auto _ : state) {
        QFile f(pfad);
        f.open(QIODevice::ReadOnly);
        try {
            benchmark::DoNotOptimize(SchweizerImport::lesen(f));
        } catch (const Importfehler& e) {
            state.SkipWithError(e.meldung().toStdString().c_str());
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(pfad).size());
}

// What the user waits for: the import tool reads, converts and installs both files in a data
// home of its own. Time and peak memory of the whole process.
void importWerkzeug(benchmark::State& state) {
    if (ohneTabelle(state))
        return;
    const QString pfad = datei(int(state.range(0)));
    QTemporaryDir home;
    double spitze = 0;
    for (auto _ : state) {
        const auto lauf =
            Kindprozess::starten(QStringLiteral(TAFELRAT_IMPORT), {pfad},
                                 {QStringLiteral("XDG_DATA_HOME=") + home.path()}, {}, true);
        if (lauf.exitCode != 0) {
            state.SkipWithError(lauf.ausgabe.left(300).toStdString().c_str());
            return;
        }
        state.SetIterationTime(lauf.sekunden);
        spitze += double(lauf.spitzeKiB) / 1024;
    }
    state.SetBytesProcessed(state.iterations() * QFile(pfad).size());
    state.counters["spitze_MB"] = spitze / double(state.iterations());
}

void groessen(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(csvLesen)->Apply(groessen);
BENCHMARK(importLesen)->Apply(groessen);
BENCHMARK(importWerkzeug)->Apply(groessen)->Arg(1000000)->UseManualTime()->Iterations(3);

int main(int argc, char** argv) {
    // bench_import --csv N FILE: writes the table of N foods to FILE, to time the import by hand.
    if (argc == 4 && std::string_view(argv[1]) == "--csv") {
        if (Testbestand::schweizerTabelle().isEmpty()) {
            std::fprintf(stderr, "no Swiss table: set TAFELRAT_SCHWEIZ_CSV\n");
            return 1;
        }
        const QString ziel = QString::fromLocal8Bit(argv[3]);
        QFile::remove(ziel);
        return QFile::copy(datei(std::atoi(argv[2])), ziel) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (!Testbestand::schweizerTabelle().isEmpty())
        for (int n : {1000, 10000, 100000, 1000000})
            benchmark::AddCustomContext("file_" + std::to_string(n) + "_bytes",
                                        std::to_string(QFile(datei(n)).size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
