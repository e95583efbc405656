// The name search and the profile search over databases of 1,000 to 1,000,000 foods: the search
// alone beside an in-memory SQLite LIKE '%…%' over the same names, plain and through an FTS5
// trigram index, and the name search as
// the user types into the main window, with the table's refresh and repaint.
#include "AppController.h"
#include "Hauptfenster.h"
#include "Programm.h"
#include "Suche.h"
#include "Testbestand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

struct Listen {
    QStringList schluessel;
    QStringList eigene;
    Lebensmittelverzeichnis eigeneDaten;
    Suche::Namensliste namen;
};

// The keys in their stored order, shown as themselves (a German session); one food in a hundred
// also as an own food.
const Listen& listen(int anzahl) {
    static std::map<int, Listen> cache;
    auto [it, neu] = cache.try_emplace(anzahl);
    if (!neu)
        return it->second;
    const Lebensmittelverzeichnis& daten = Testbestand::bestand(anzahl).daten;
    Listen& l = it->second;
    l.schluessel = daten.keys();
    for (qsizetype i = 0; i < l.schluessel.size(); i += 100) {
        l.eigene << QStringLiteral("Eigenes ") + l.schluessel[i];
        l.eigeneDaten.insert(l.eigene.back(), daten[l.schluessel[i]]);
    }
    l.namen = Suche::namensliste(l.schluessel, l.schluessel, Naehrwerttafel(daten));
    return l;
}

void namenssuche(benchmark::State& state, const char* text) {
    const Listen& l = listen(int(state.range(0)));
    const QString suchtext = QString::fromUtf8(text);
    qsizetype treffer = 0;
    for (auto _ : state) {
        Suche::Treffer t = Suche::namenssuche(suchtext, l.eigene, l.namen);
        treffer = t.liste.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["treffer"] = double(treffer);
}

// The peer: the same names in an in-memory SQLite table, searched with LIKE '%text%' (which
// ignores case for ASCII letters only), the positions of the hits collected as ours are.
// The same names searched with the same LIKE through an FTS5 index of trigrams, as a program
// built on SQLite would search them; patterns of fewer than three letters scan the table.
void sqlite(benchmark::State& state, const char* text, const char* tabelle) {
    const Listen& l = listen(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, tabelle, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* einfuegen = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO namen(rowid, name) VALUES(?1, ?2)", -1, &einfuegen,
                       nullptr);
    for (const QStringList* liste : {&l.eigene, &l.namen.angezeigt}) {
        for (const QString& name : *liste) {
            const QByteArray utf8 = name.toUtf8();
            sqlite3_bind_null(einfuegen, 1);
            sqlite3_bind_text(einfuegen, 2, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            sqlite3_step(einfuegen);
            sqlite3_reset(einfuegen);
        }
    }
    sqlite3_finalize(einfuegen);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt* suche = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid FROM namen WHERE name LIKE ?1", -1, &suche, nullptr);
    const QByteArray muster = "%" + QByteArray(text) + "%";
    qsizetype treffer = 0;
    for (auto _ : state) {
        std::vector<qint64> positionen;
        sqlite3_bind_text(suche, 1, muster.constData(), int(muster.size()), SQLITE_STATIC);
        while (sqlite3_step(suche) == SQLITE_ROW)
            positionen.push_back(sqlite3_column_int64(suche, 0));
        sqlite3_reset(suche);
        treffer = qsizetype(positionen.size());
        benchmark::DoNotOptimize(positionen);
    }
    state.counters["treffer"] = double(treffer);
    sqlite3_finalize(suche);
    sqlite3_close(db);
}

void sqliteLike(benchmark::State& state, const char* text) {
    sqlite(state, text, "CREATE TABLE namen(name TEXT)");
}

void sqliteTrigramm(benchmark::State& state, const char* text) {
    sqlite(state, text, "CREATE VIRTUAL TABLE namen USING fts5(name, tokenize='trigram')");
}

void profilsuche(benchmark::State& state) {
    const Listen& l = listen(int(state.range(0)));
    Suche::Suchprofil p;
    p.protein = {true, ">", 10};
    p.kennzeichen[Datenmodul::Diabetes] = {true, "+"};
    p.kalorien = {true, "<", 400};
    qsizetype treffer = 0;
    for (auto _ : state) {
        Suche::Treffer t = Suche::profilsuche(p, l.eigene, l.eigeneDaten, l.namen);
        treffer = t.liste.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["treffer"] = double(treffer);
}

// Typing "kartoffel" into the search field letter by letter and deleting it again, in the main
// window over an imported database: each step searches, refreshes the table, shows the first
// food when not every food matched, and repaints. The time is per keystroke, "langsamste_ms" the
// slowest keystroke.
void tippen(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    Testbestand::einrichten(anzahl);
    Programm programm_c;
    AppController& c = programm_c.browser();
    c.fenster()->show();
    QApplication::processEvents();
    QLineEdit* feld = c.fenster()->suchfeld;
    const QString wort = QStringLiteral("kartoffel");
    std::vector<QString> schritte;
    for (qsizetype n = 1; n <= wort.size(); ++n)
        schritte.push_back(wort.left(n));
    for (qsizetype n = wort.size() - 1; n >= 0; --n)
        schritte.push_back(wort.left(n));
    size_t schritt = 0;
    qint64 langsamste = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        feld->setText(schritte[schritt]);
        QApplication::processEvents();
        langsamste = std::max(langsamste, uhr.nsecsElapsed());
        schritt = (schritt + 1) % schritte.size();
    }
    state.counters["langsamste_ms"] = double(langsamste) / 1e6;
}

void groessen(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Arg(400000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(namenssuche, kartoffel, "kartoffel")->Apply(groessen);
BENCHMARK_CAPTURE(sqliteLike, kartoffel, "kartoffel")->Apply(groessen);
BENCHMARK_CAPTURE(sqliteTrigramm, kartoffel, "kartoffel")->Apply(groessen);
BENCHMARK_CAPTURE(namenssuche, apfel, "apfel")->Apply(groessen);
BENCHMARK_CAPTURE(sqliteLike, apfel, "apfel")->Apply(groessen);
BENCHMARK_CAPTURE(sqliteTrigramm, apfel, "apfel")->Apply(groessen);
BENCHMARK_CAPTURE(namenssuche, ein_buchstabe, "e")->Apply(groessen);
BENCHMARK_CAPTURE(sqliteLike, ein_buchstabe, "e")->Apply(groessen);
BENCHMARK_CAPTURE(sqliteTrigramm, ein_buchstabe, "e")->Apply(groessen);
BENCHMARK(profilsuche)->Apply(groessen);
BENCHMARK(tippen)->Apply(groessen);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on every window would drown the table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("foods", Testbestand::herkunft().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
