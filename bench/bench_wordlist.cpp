// How long one keystroke in the search box takes (the search statement and the refill of the
// word list through its real model), and the start-up fill, on generated dictionaries.

#include "bench/GeneratedWords.h"
#include "mainwindow/frmMain.h"
#include "services/ApplicationInfo.h"
#include "store/Module1.h"
#include "store/StarterDictionary.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <map>
#include <random>

namespace {

// One application folder per dictionary size, made once per run.
const QString& dictionaryFolder(int entries) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[entries];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        std::vector<store::TsvEntry> generated;
        generated.reserve(std::size_t(entries));
        std::mt19937 random(entries);
        for (int i = 0; i < entries; ++i) {
            const std::string word = bench::generatedWord(random);
            generated.push_back({word, word + "-madya", word + "-inggil"});
        }
        store::writeNewDictionary(QDir(folder->path()).filePath("Lorvani.mdb").toStdString(),
                                  generated);
    }
    static QString path;
    path = folder->path();
    return path;
}

void keystroke(benchmark::State& state, const char* filter) {
    services::ApplicationInfo::setApplicationFolder(dictionaryFolder(int(state.range(0))));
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
    services::ApplicationInfo::setApplicationFolder(dictionaryFolder(int(state.range(0))));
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

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
