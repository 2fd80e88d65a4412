#include "lookup/WordSearch.h"

#include "lookup/FilterPattern.h"
#include "lookup/Folding.h"
#include "lookup/LiteralFinder.h"

#include <algorithm>
#include <numeric>

namespace lookup {
namespace {

constexpr Level ngokoOnly[] = {Level::ngoko};
constexpr Level kramaLevels[] = {Level::kramaMadya, Level::kramaInggil};
constexpr Level allLevels[] = {Level::ngoko, Level::kramaMadya, Level::kramaInggil};

// Checking the rows of the last answer one by one pays while they are a small part of the list;
// past that, one pass over the whole block is quicker.
constexpr std::uint32_t narrowingShare = 4;
// Once half the rows match, testing the rest of them on the next level beats scanning it.
constexpr std::uint32_t remainderShare = 2;

} // namespace

WordSearch::WordSearch(const WordIndex& index)
    : index_(index) {}

bool WordSearch::rowMatches(std::uint32_t row, Level level, const FilterPattern& pattern) const {
    const TextColumn& column = index_.column(level);
    return pattern.matches(column.folded(row)) && column.kind(index_.key(row)) == ValueKind::text;
}

void WordSearch::scan(Level level, const FilterPattern& pattern,
                      std::vector<std::uint32_t>& out) const {
    const TextColumn& column = index_.column(level);
    const std::uint32_t rowCount = column.rowCount();
    if (pattern.literal().empty()) {
        // Only wildcards: nothing to look for first, so every row is tested.
        for (std::uint32_t row = 0; row < rowCount; ++row) {
            if (rowMatches(row, level, pattern)) {
                out.push_back(row);
            }
        }
        return;
    }
    const std::string& block = column.foldedBlock();
    const char* const begin = block.data();
    const char* const end = begin + block.size();
    const LiteralFinder finder(pattern.literal());
    std::uint32_t row = 0;
    const char* from = begin;
    while (row < rowCount) {
        const char* hit = finder.find(from, end);
        if (hit == nullptr) {
            break;
        }
        // The literal holds no NUL, so a hit never spans two rows.
        row = column.rowOf(static_cast<std::uint32_t>(hit - begin), row);
        if (pattern.confirms(begin + column.start(row)) &&
            column.kind(index_.key(row)) == ValueKind::text) {
            out.push_back(row);
        }
        from = begin + column.end(row) + 1;
        ++row;
    }
}

void WordSearch::narrow(std::span<const std::uint32_t> candidates, std::span<const Level> levels,
                        const FilterPattern& pattern, std::vector<std::uint32_t>& out) const {
    for (const std::uint32_t row : candidates) {
        if (std::any_of(levels.begin(), levels.end(),
                        [&](Level level) { return rowMatches(row, level, pattern); })) {
            out.push_back(row);
        }
    }
}

void WordSearch::scanLevels(std::span<const Level> levels, const FilterPattern& pattern,
                            std::vector<std::uint32_t>& out) {
    for (const Level level : levels) {
        if (out.empty()) {
            scan(level, pattern, out);
            continue;
        }
        merged_.clear();
        if (out.size() * remainderShare >= index_.rowCount()) {
            // Many rows matched already: test only the others, one by one, which keeps the
            // order and saves a scan of the whole level.
            std::size_t next = 0;
            for (std::uint32_t row = 0; row < index_.rowCount(); ++row) {
                if (next < out.size() && out[next] == row) {
                    merged_.push_back(row);
                    ++next;
                } else if (rowMatches(row, level, pattern)) {
                    merged_.push_back(row);
                }
            }
        } else {
            levelRows_.clear();
            scan(level, pattern, levelRows_);
            std::set_union(out.begin(), out.end(), levelRows_.begin(), levelRows_.end(),
                           std::back_inserter(merged_));
        }
        out.swap(merged_);
    }
}

bool WordSearch::canNarrow(std::string_view foldedFilter, Scope scope) const {
    // Every text matching '%...new...%' matches '%old%' when the old filter stands inside the new.
    return hasLast_ && scope == lastScope_ && lastGeneration_ == index_.generation() &&
           !lastFilter_.empty() && foldedFilter.find(lastFilter_) != std::string_view::npos &&
           rows_.size() * narrowingShare < index_.rowCount();
}

void WordSearch::run(std::string_view filter, Scope scope) {
    foldedFilter_.clear();
    appendFolded(filter, foldedFilter_);
    next_.clear();
    bool inKramaOnly = false;
    if (filter.empty()) {
        next_.resize(index_.rowCount());
        std::iota(next_.begin(), next_.end(), 0u);
    } else {
        const FilterPattern pattern(foldedFilter_);
        const std::span<const Level> levels =
            scope == Scope::allLevels ? std::span<const Level>(allLevels) : ngokoOnly;
        bool mayFallBack = true;
        if (canNarrow(foldedFilter_, scope)) {
            // A narrowed Krama answer stays one: no Ngoko word matches the longer filter either;
            // and when the last filter found nothing anywhere, neither does this one.
            inKramaOnly = foundInKramaOnly_;
            mayFallBack = !inKramaOnly && !rows_.empty();
            narrow(rows_, inKramaOnly ? std::span<const Level>(kramaLevels) : levels, pattern,
                   next_);
        } else {
            scanLevels(levels, pattern, next_);
        }
        if (next_.empty() && scope == Scope::ngoko && mayFallBack) {
            scanLevels(kramaLevels, pattern, next_);
            inKramaOnly = true;
        }
        inKramaOnly = inKramaOnly && !next_.empty();
    }
    rows_.swap(next_);
    foundInKramaOnly_ = inKramaOnly;
    lastFilter_ = foldedFilter_;
    lastScope_ = scope;
    lastGeneration_ = index_.generation();
    hasLast_ = true;
}

} // namespace lookup
