// How long one keystroke in the search box takes (the search statement and the refill of the
// word list through its real model), and the start-up fill, on generated dictionaries.

#include "GeneratedDictionary.h"
#include "mainwindow/frmMain.h"
#include "services/ApplicationInfo.h"
#include "store/Module1.h"

#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

void keystroke(benchmark::State& state, const char* filter) {
    services::ApplicationInfo::setApplicationFolder(
        GeneratedDictionary::folder(int(state.range(0))));
    frmMain window;
    window.Form_Load();
    const QString text = QString::fromLatin1(filter);
    auto* list = window.findChild<QTreeView*>("lstView");
    for (auto _ : state) {
        window.LoadWordList(text);
        benchmark::DoNotOptimize(list->model()->rowCount());
    }
    state.counters["rows"] = list->model()->rowCount();
    Module1::gConnection.reset();
}

void startUpFill(benchmark::State& state) {
    services::ApplicationInfo::setApplicationFolder(
        GeneratedDictionary::folder(int(state.range(0))));
    for (auto _ : state) {
        frmMain window;
        window.Form_Load();
        benchmark::DoNotOptimize(window.findChild<QTreeView*>("lstView")->model()->rowCount());
    }
    Module1::gConnection.reset();
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(keystroke, all, "")->Apply(sizes);
BENCHMARK_CAPTURE(keystroke, a, "a")->Apply(sizes);
BENCHMARK_CAPTURE(keystroke, ng, "ng")->Apply(sizes);
BENCHMARK_CAPTURE(keystroke, nomatch, "xq")->Apply(sizes);
BENCHMARK(startUpFill)->Apply(sizes);
