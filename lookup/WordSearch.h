#pragma once

#include "lookup/FilterPattern.h"
#include "lookup/ScriptSearch.h"
#include "lookup/WordIndex.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lookup {

class LiteralFinder;
class TextColumn;

// Where a filter is looked for.
enum class Scope : std::uint8_t {
    ngoko,    // the Ngoko word; the Krama forms only when no Ngoko word matches, and the humble
              // form and the meanings only when no form matches
    allLevels // every form, the humble form and the meanings
};

// Where the rows of an answer were found, in the Ngoko scope.
enum class FoundIn : std::uint8_t {
    ngoko,      // the Ngoko words (also: every answer of the all-levels scope, and no answer)
    kramaForms, // only the Krama forms, because no Ngoko word matched
    meanings    // only the humble forms and meanings, because no form matched
};

// How an answer is ordered.
enum class Order : std::uint8_t {
    list,     // list order
    bestFirst // the rows whose text is the filter, then those beginning with it, then the rest;
              // each group in list order
};

// Answers a filter with the rows that match it, in list order. While the filter only grows, the
// last answer is narrowed instead of scanning every row again. Its buffers are kept from one
// search to the next, so a keystroke allocates nothing once they have grown.
class WordSearch {
public:
    explicit WordSearch(const WordIndex& index);

    // Matches the filter case- and accent-blind, as a LIKE '%filter%' on the folded texts; the
    // empty filter lists every row. A filter in Javanese script is compared with the forms as the
    // script writes them (ScriptSearch), in list order.
    void run(std::string_view filter, Scope scope, Order order = Order::list);

    std::span<const std::uint32_t> rows() const noexcept {
        return order_ == Order::bestFirst ? std::span<const std::uint32_t>(ordered_)
                                          : std::span<const std::uint32_t>(rows_);
    }
    FoundIn foundIn() const noexcept { return foundIn_; }
    // The rows matched only a Krama form, because no Ngoko word did.
    bool foundInKramaOnly() const noexcept { return foundIn_ == FoundIn::kramaForms; }
    // The levels (a bit each: 1 << Level) whose form of this row matches the last filter, tested
    // on the row itself, so it holds whichever way the answer was found (a scan, a narrowing, the
    // fall-back to the Krama forms); none for the empty filter. Meant for the rows on screen.
    std::uint8_t matchedLevels(std::uint32_t row) const;
    // The index was built anew: the next search starts afresh.
    void forget() noexcept {
        hasLast_ = false;
        script_.forget();
    }
    const ScriptSearch& scriptSearch() const noexcept { return script_; }
    // Makes what a search in script needs for every level the index holds, so that the first
    // one costs no more than the next.
    void prepareScriptSearch() { script_.prepare(); }
    // Runs before any search of the Krama forms or the meanings: the index may be waiting for
    // them.
    void beforeKramaSearch(std::function<void()> prepare) { prepareKrama_ = std::move(prepare); }

private:
    bool rowMatches(std::uint32_t row, Level level, const FilterPattern& pattern) const;
    // The rows of the candidates where any of the levels (or the meanings) matches.
    void narrow(std::span<const std::uint32_t> candidates, std::span<const Level> levels,
                bool meanings, const FilterPattern& pattern, std::vector<std::uint32_t>& out);
    // The rows where any of the levels (or the meanings) matches, by scanning each level.
    void scanLevels(std::span<const Level> levels, bool meanings, const FilterPattern& pattern,
                    std::vector<std::uint32_t>& out);
    // Marks the rows not marked yet whose meanings match.
    void markMeaningRemainder(const FilterPattern& pattern);
    // Puts the answer's rows in best-first order into ordered_.
    void orderBestFirst(FoundIn found, Scope scope);
    // 0 when one of the row's texts searched is the filter, 1 when one begins with it, else 2.
    int rankOf(std::uint32_t row, std::span<const Level> levels, bool meanings) const;
    int rankOfText(const char* foldedText, std::size_t length) const;
    // Marks every row whose text on this level is the filter (without wildcards) or begins with
    // it (the marks of best-first order).
    void rankByPass(const TextColumn& column, std::uint8_t* marks) const;
    // Marks the rows not marked yet whose text on this level holds the finder's run.
    void markRemainder(const TextColumn& column, std::uint8_t bit, const LiteralFinder& finder);
    // Whether the full test passes on one of the levels (bits) whose text holds the literal.
    bool confirms(std::uint32_t row, std::uint8_t levels, const FilterPattern& pattern) const;
    bool canNarrow(std::string_view foldedFilter, Scope scope) const;
    void prepareKrama() const;

    const WordIndex& index_;
    std::vector<std::uint32_t> rows_;
    std::vector<std::uint32_t> next_;
    // One byte a row: a bit for each level whose text holds the literal.
    std::vector<std::uint8_t> marks_;
    // Whether this search's scan listed its answer from the marks (each search clears it first).
    bool marksHoldAnswer_ = false;
    std::vector<std::uint32_t> ordered_;
    FoundIn foundIn_ = FoundIn::ngoko;
    Order order_ = Order::list;
    // The meanings' side of the filter being searched for.
    MeaningColumn::Query meaningQuery_;
    // The filter anchored for best-first order: as the whole text, and at its start.
    std::string exactPattern_;
    std::string prefixPattern_;

    // What the last answer was for.
    std::string lastFilter_;
    Scope lastScope_ = Scope::ngoko;
    std::uint64_t lastGeneration_ = 0;
    bool hasLast_ = false;
    std::string foldedFilter_;
    // The last filter's pattern, while it is not empty.
    std::optional<FilterPattern> lastPattern_;
    std::function<void()> prepareKrama_;
    ScriptSearch script_;
};

} // namespace lookup
