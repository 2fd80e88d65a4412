// Importing a word list of 100,000 rows (reading the CSV, planning against the dictionary and
// adding in one transaction), next to the floor it is measured against: the same rows put in
// with one prepared INSERT in one transaction and nothing else. Prints the ratio of the two.

#include "bench/GeneratedWords.h"
#include "store/Connection.h"
#include "store/DictionaryTable.h"
#include "wordlists/ImportPlan.h"
#include "wordlists/WordListReader.h"
#include "wordlists/WordListWriter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sstream>

namespace {

constexpr int rowCount = 100'000;
constexpr double limitSeconds = 3.0;

struct Rows {
    std::vector<wordlists::WordEntry> entries;
    std::string csv;
};

// The rows, unique, some with a comma or a line break so the CSV has quoted fields.
const Rows& rows() {
    static const Rows made = [] {
        Rows result;
        std::mt19937 random(7);
        std::ostringstream out;
        wordlists::WordListWriter writer(out, wordlists::Format::Csv);
        for (int i = 0; i < rowCount; ++i) {
            std::string word = bench::generatedWord(random) + std::to_string(i);
            std::string madya =
                bench::generatedWord(random) + (i % 10 == 0 ? ", utawa liyane" : "");
            std::string inggil = bench::generatedWord(random) + (i % 25 == 0 ? "\nbaris loro" : "");
            writer.write(word, madya, inggil);
            result.entries.push_back({std::move(word), std::move(madya), std::move(inggil)});
        }
        result.csv = out.str();
        return result;
    }();
    return made;
}

// A fresh dictionary file for each round, holding a few thousand entries of its own.
class FreshDictionary {
public:
    FreshDictionary() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("lorvani-bench-import-" + std::to_string(++counter) + ".mdb");
        std::filesystem::remove(path_);
        connection_ = store::Connection::createNew(path_.string());
        store::DictionaryTable::createIn(*connection_);
        std::mt19937 random(11);
        std::vector<std::string> words;
        for (int i = 0; i < 5'000; ++i) {
            words.push_back(bench::generatedWord(random));
        }
        std::vector<store::NewEntry> entries;
        for (const std::string& word : words) {
            entries.push_back({word, word, word});
        }
        store::DictionaryTable(*connection_).addAll(entries);
    }
    ~FreshDictionary() {
        connection_.reset();
        std::filesystem::remove(path_);
    }
    store::Connection& connection() { return *connection_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<store::Connection> connection_;
};

void importWordList(benchmark::State& state) {
    const Rows& source = rows();
    std::unique_ptr<FreshDictionary> dictionary;
    for (auto _ : state) {
        state.PauseTiming();
        dictionary.reset();
        dictionary = std::make_unique<FreshDictionary>();
        store::DictionaryTable table(dictionary->connection());
        state.ResumeTiming();
        const wordlists::ImportPlan plan(
            wordlists::readWordList(source.csv, wordlists::Format::Csv), table);
        const auto keys = plan.addTo(table, [](std::size_t) { return true; });
        if (!keys || keys->size() != source.entries.size()) {
            state.SkipWithError("not every row was added");
        }
    }
}

// The same rows with the bare SQLite interface: one statement, one transaction.
void plainBulkInsert(benchmark::State& state) {
    const Rows& source = rows();
    std::unique_ptr<FreshDictionary> dictionary;
    sqlite3* db = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_close_v2(db);
        dictionary.reset();
        dictionary = std::make_unique<FreshDictionary>();
        sqlite3_open_v2(dictionary->connection().path().c_str(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(
            db, "INSERT INTO EngToMalay(Istilah, IstilahDesc, IstilahDes) VALUES (?1, ?2, ?3)", -1,
            &insert, nullptr);
        for (const wordlists::WordEntry& entry : source.entries) {
            sqlite3_bind_text(insert, 1, entry.word.data(), int(entry.word.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, entry.kramaMadya.data(), int(entry.kramaMadya.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, entry.kramaInggil.data(), int(entry.kramaInggil.size()),
                              SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError("the plain insert failed");
        }
    }
    sqlite3_close_v2(db);
}

// Keeps each benchmark's mean time per round, to compare them once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                seconds[run.run_name.function_name] =
                    run.real_accumulated_time / double(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

} // namespace

BENCHMARK(importWordList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(plainBulkInsert)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto import = reporter.seconds.find("importWordList");
    const auto plain = reporter.seconds.find("plainBulkInsert");
    if (import != reporter.seconds.end() && plain != reporter.seconds.end()) {
        std::printf("importing %d rows: %.3f s (limit %.1f s: %s); plain bulk insert: %.3f s; "
                    "ratio %.2f\n",
                    rowCount, import->second, limitSeconds,
                    import->second < limitSeconds ? "within" : "OVER", plain->second,
                    import->second / plain->second);
    }
    return 0;
}
