// What the quick check of the dictionary costs at start: the start as the program runs it
// (window, connection, table check, quick check, full word list) against the same start without
// the quick check, both timed in every iteration. The limit is a slow-down of 10 %.

#include "GeneratedDictionary.h"
#include "mainwindow/frmMain.h"
#include "services/ApplicationInfo.h"
#include "store/Connection.h"
#include "store/DictionaryTable.h"
#include "store/Module1.h"

#include <QDir>
#include <QTreeView>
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
    double withCheck = 0;
    double withoutCheck = 0;
    double checkAlone = 0;
    bool checkedFirst = true;
    for (auto _ : state) {
        const auto checkedStart = [] {
            frmMain window;
            window.Form_Load();
            benchmark::DoNotOptimize(window.findChild<QTreeView*>("lstView")->model()->rowCount());
            Module1::gConnection.reset();
        };
        const auto plainStart = [&path] {
            frmMain window;
            Module1::gConnection = store::Connection::openExisting(path);
            store::DictionaryTable::checkIn(*Module1::gConnection);
            window.LoadWordList(QString());
            benchmark::DoNotOptimize(window.findChild<QTreeView*>("lstView")->model()->rowCount());
            Module1::gConnection.reset();
        };
        // Each goes first in every other iteration, so neither gains from what the other warmed.
        double with = 0;
        double without = 0;
        if (checkedFirst) {
            with = secondsOf(checkedStart);
            without = secondsOf(plainStart);
        } else {
            without = secondsOf(plainStart);
            with = secondsOf(checkedStart);
        }
        checkedFirst = !checkedFirst;
        checkAlone += secondsOf([&path] {
            const auto connection = store::Connection::openExisting(path);
            benchmark::DoNotOptimize(connection->quickCheck());
        });
        withCheck += with;
        withoutCheck += without;
        state.SetIterationTime(with);
    }
    const double iterations = double(state.iterations());
    state.counters["start_ms"] = 1000 * withoutCheck / iterations;
    state.counters["start_checked_ms"] = 1000 * withCheck / iterations;
    state.counters["check_alone_ms"] = 1000 * checkAlone / iterations;
    const double slowDown = withCheck / withoutCheck - 1;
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
