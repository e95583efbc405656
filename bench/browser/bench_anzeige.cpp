// Filling the display: loading a food from the table and changing the amount, in the real main
// window (offscreen), including the daily-need comparison and the relations.
#include "AppController.h"
#include "Programm.h"
#include "Hauptfenster.h"

#include <QApplication>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void laden(benchmark::State& state) {
    Programm programm_c;
    AppController& c = programm_c.browser();
    QTableView* t = c.fenster()->Tabelle;
    const int zeilen = t->model()->rowCount();
    int zeile = 1;
    for (auto _ : state) {
        t->selectRow(zeile);
        c.Laden(t->model()->index(zeile, 0));
        zeile = zeile % (zeilen - 1) + 1;
    }
}

void mengeAendern(benchmark::State& state) {
    Programm programm_c;
    AppController& c = programm_c.browser();
    QTableView* t = c.fenster()->Tabelle;
    t->selectRow(1);
    c.Laden(t->model()->index(1, 0));
    QSlider* regler = c.fenster()->lebensmittelmenge[0];
    int gramm = 1;
    for (auto _ : state) {
        regler->setValue(gramm);
        gramm = gramm % 1000 + 1;
    }
}

} // namespace

BENCHMARK(laden)->Unit(benchmark::kMicrosecond);
BENCHMARK(mengeAendern)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // A home of its own, so that no user file is read or written.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
