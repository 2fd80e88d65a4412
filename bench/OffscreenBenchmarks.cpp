#include "bench/OffscreenBenchmarks.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace bench {

int runOffscreenBenchmarks(int argc, char* argv[], benchmark::BenchmarkReporter* reporter,
                           const std::function<void()>& afterRun) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (reporter != nullptr) {
        benchmark::RunSpecifiedBenchmarks(reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    if (afterRun) {
        afterRun();
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
