#pragma once

#include <functional>

namespace benchmark {
class BenchmarkReporter;
}

namespace bench {

// Runs the benchmarks of this program with their windows on the offscreen platform, so the
// figures need no display. The reporter, when given, receives the results; afterRun runs while
// the application object still lives (to close windows the benchmarks share).
int runOffscreenBenchmarks(int argc, char* argv[], benchmark::BenchmarkReporter* reporter = nullptr,
                           const std::function<void()>& afterRun = {});

} // namespace bench
