// The main() of the benchmark programs that need nothing else before and after the run.

#include "bench/OffscreenBenchmarks.h"

int main(int argc, char* argv[]) {
    return bench::runOffscreenBenchmarks(argc, argv);
}
