// What the quick check of the dictionary costs at start: the start as the program runs it
// (window, connection, table check, quick check, lookup index, full word list) and the quick
// check alone on a fresh connection, both timed in every iteration; the slow-down is the check's
// time over the rest of the start. The limit is a slow-down of 10 %.

#include "GeneratedDictionary.h"
#include "mainwindow/frmMain.h"
#include "services/ApplicationInfo.h"
#include "store/Connection.h"
#include "store/DictionaryTable.h"
#include "store/Module1.h"

#include <QAbstractItemView>
#include <QDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr double allowedSlowDown = 0.10;

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void quickCheckAtStart(benchmark::State& state) {
    const QString folder = bench::generatedDictionary(int(state.range(0))).folder();
    services::ApplicationInfo::setApplicationFolder(folder);
    const std::string path = QDir(folder).filePath("Lorvani.mdb").toStdString();
    double start = 0;
    double check = 0;
    for (auto _ : state) {
        const double once = secondsOf([] {
            frmMain window;
            window.Form_Load();
            benchmark::DoNotOptimize(
                window.findChild<QAbstractItemView*>("lstView")->model()->rowCount());
            Module1::gConnection.reset();
        });
        // The check alone, as the start runs it: on a fresh connection, before anything else.
        check += secondsOf([&path] {
            const auto connection = store::Connection::openExisting(path);
            store::DictionaryTable::checkIntact(*connection);
        });
        start += once;
        state.SetIterationTime(once);
    }
    const double iterations = double(state.iterations());
    state.counters["start_ms"] = 1000 * start / iterations;
    state.counters["check_ms"] = 1000 * check / iterations;
    // How much slower the start is than it would be without the check.
    const double slowDown = check / (start - check);
    state.counters["slowdown"] = slowDown;
    state.counters["slowdown_vs_limit"] = slowDown / allowedSlowDown;
}

} // namespace

BENCHMARK(quickCheckAtStart)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
