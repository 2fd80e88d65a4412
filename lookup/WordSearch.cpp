#include "lookup/WordSearch.h"

#include "lookup/Folding.h"
#include "lookup/LiteralFinder.h"
#include "lookup/VectorWidth.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <sqlite3.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace lookup {
namespace {

constexpr Level ngokoOnly[] = {Level::ngoko};
constexpr Level kramaLevels[] = {Level::kramaMadya, Level::kramaInggil};
constexpr Level allLevels[] = {Level::ngoko, Level::kramaMadya, Level::kramaInggil};

// Checking the rows of the last answer one by one pays while they are a small part of the list;
// past that, one pass over the whole block is quicker.
constexpr std::uint32_t narrowingShare = 4;
// Testing a row on its own costs several times what passing over it in the whole block does:
// once all but an eighth of the rows are marked, testing the rest of them on the next level beats
// passing over its whole block.
constexpr std::uint32_t remainderShare = 8;
// A row's meanings are found and read one by one far slower than one pass reads them all.
constexpr std::uint32_t meaningRemainderShare = 16;
// Ranking the rows one by one pays for a small answer; for a large one, the rows whose texts
// begin with the filter are found by a pass over each block instead.
constexpr std::size_t rankingShare = 8;

constexpr std::uint8_t levelBit(Level level) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(level));
}
// The mark of a row whose humble form or meanings hold the literal.
constexpr std::uint8_t meaningBit = 1u << levelCount;
// The marks a search sets for the rows of its answer.
constexpr std::uint8_t answerBits = meaningBit | (meaningBit - 1);
// The marks of best-first order, set next to those: a row has a text searched that begins with the
// filter, or is it.
constexpr std::uint8_t beginsWithFilter = meaningBit << 1;
constexpr std::uint8_t isFilter = meaningBit << 2;
constexpr std::uint8_t rankBits = beginsWithFilter | isFilter;

// Room past the end of a list that listMarked may write into.
constexpr std::size_t listSlack = 16;

// Which rows a listing picks: those whose mark holds any of `any` and whose bits under `mask` are
// `value` (the groups of best-first order).
struct MarkTest {
    std::uint8_t any = answerBits;
    std::uint8_t mask = 0;
    std::uint8_t value = 0;
    bool operator()(std::uint8_t mark) const noexcept {
        return (mark & any) != 0 && (mark & mask) == value;
    }
};
constexpr MarkTest anyMark{0xFF, 0, 0};
constexpr MarkTest isFilterRow{answerBits, isFilter, isFilter};
constexpr MarkTest beginsWithFilterRow{answerBits, rankBits, beginsWithFilter};
constexpr MarkTest otherRow{answerBits, rankBits, 0};

// Adds the rows from row on that the test picks to the count listed in out, without a branch a
// row (each row is written, and kept by counting it); returns the new count.
std::size_t listRest(const std::uint8_t* marks, std::uint32_t row, std::uint32_t rowCount,
                     MarkTest test, std::uint32_t* out, std::size_t count) {
    for (; row < rowCount; ++row) {
        out[count] = row;
        count += test(marks[row]) ? 1 : 0;
    }
    return count;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define LORVANI_X86_LISTING 1

// Sixteen rows at a time: the numbers of those picked, packed together.
__attribute__((target("avx512f,avx512bw,avx512vl,popcnt"))) std::size_t
listMarkedAvx512(const std::uint8_t* marks, std::uint32_t rowCount, MarkTest test,
                 std::uint32_t* out) {
    std::size_t count = 0;
    std::uint32_t row = 0;
    const __m512i sixteen = _mm512_set1_epi32(16);
    const __m128i any = _mm_set1_epi8(static_cast<char>(test.any));
    const __m128i mask = _mm_set1_epi8(static_cast<char>(test.mask));
    const __m128i value = _mm_set1_epi8(static_cast<char>(test.value));
    __m512i rows = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (; row + 16 <= rowCount; row += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks + row));
        const __mmask16 marked =
            _mm_test_epi8_mask(bytes, any) & _mm_cmpeq_epi8_mask(_mm_and_si128(bytes, mask), value);
        _mm512_storeu_si512(out + count, _mm512_maskz_compress_epi32(marked, rows));
        count += static_cast<std::size_t>(__builtin_popcount(marked));
        rows = _mm512_add_epi32(rows, sixteen);
    }
    return listRest(marks, row, rowCount, test, out, count);
}

// For each set of eight marks (a bit each), the places of those set, in order, a byte each.
struct SetPlaces {
    std::array<std::uint64_t, 256> places{};
    constexpr SetPlaces() {
        for (unsigned set = 0; set < 256; ++set) {
            unsigned count = 0;
            for (unsigned place = 0; place < 8; ++place) {
                if ((set >> place) & 1u) {
                    places[set] |= std::uint64_t{place} << (8 * count++);
                }
            }
        }
    }
};
constexpr SetPlaces setPlaces;

// The marks among 32 that a test picks, a bit each.
__attribute__((target("avx2"))) inline std::uint32_t picked(const std::uint8_t* marks,
                                                            MarkTest test) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(marks));
    const __m256i zero = _mm256_setzero_si256();
    const auto lacking = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(
        _mm256_and_si256(bytes, _mm256_set1_epi8(static_cast<char>(test.any))), zero)));
    const auto matching = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_and_si256(bytes, _mm256_set1_epi8(static_cast<char>(test.mask))),
                          _mm256_set1_epi8(static_cast<char>(test.value)))));
    return ~lacking & matching;
}

// Thirty-two rows at a time: the numbers of those picked, packed together eight at a time by a
// permutation from the table. Writes up to eight numbers past the end.
__attribute__((target("avx2,popcnt"))) std::size_t listMarkedAvx2(const std::uint8_t* marks,
                                                                  std::uint32_t rowCount,
                                                                  MarkTest test,
                                                                  std::uint32_t* out) {
    std::size_t count = 0;
    std::uint32_t row = 0;
    const __m256i eight = _mm256_set1_epi32(8);
    __m256i rows = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (; row + 32 <= rowCount; row += 32) {
        const std::uint32_t marked = picked(marks + row, test);
        for (int part = 0; part < 4; ++part) {
            const unsigned set = (marked >> (8 * part)) & 0xFFu;
            const __m256i places = _mm256_cvtepu8_epi32(
                _mm_cvtsi64_si128(static_cast<long long>(setPlaces.places[set])));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + count),
                                _mm256_permutevar8x32_epi32(rows, places));
            count += static_cast<std::size_t>(__builtin_popcount(set));
            rows = _mm256_add_epi32(rows, eight);
        }
    }
    return listRest(marks, row, rowCount, test, out, count);
}

// The same for few rows picked among many marks: 32 tested at a time, and a step for each picked.
__attribute__((target("avx2,popcnt,bmi"))) std::size_t listFewMarkedAvx2(const std::uint8_t* marks,
                                                                         std::uint32_t rowCount,
                                                                         MarkTest test,
                                                                         std::uint32_t* out) {
    std::size_t count = 0;
    std::uint32_t row = 0;
    for (; row + 32 <= rowCount; row += 32) {
        for (std::uint32_t found = picked(marks + row, test); found != 0; found &= found - 1) {
            out[count++] = row + static_cast<std::uint32_t>(__builtin_ctz(found));
        }
    }
    return listRest(marks, row, rowCount, test, out, count);
}

// The unset marks, 32 at a time.
__attribute__((target("avx2,popcnt"))) std::size_t countUnmarkedAvx2(const std::uint8_t* marks,
                                                                     std::uint32_t rowCount) {
    std::size_t count = 0;
    std::uint32_t row = 0;
    for (; row + 32 <= rowCount; row += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(marks + row));
        count += static_cast<std::size_t>(__builtin_popcount(static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_setzero_si256())))));
    }
    return count + static_cast<std::size_t>(std::count(marks + row, marks + rowCount, 0));
}

// The marks a test picks, 32 at a time; returns the row it stopped at.
__attribute__((target("avx2,popcnt"))) std::uint32_t countPickedAvx2(const std::uint8_t* marks,
                                                                     std::uint32_t rowCount,
                                                                     MarkTest test,
                                                                     std::size_t& count) {
    std::uint32_t row = 0;
    for (; row + 32 <= rowCount; row += 32) {
        count += static_cast<std::size_t>(__builtin_popcount(picked(marks + row, test)));
    }
    return row;
}

const bool hasAvx512 = allowedVectorWidth() >= VectorWidth::avx512 &&
                       __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
const bool hasAvx2 = allowedVectorWidth() >= VectorWidth::avx2 && __builtin_cpu_supports("avx2");
#endif

// Calls each(row) for every row whose mark is unset, in order; most are set.
template <typename Each>
void forEachUnmarked(const std::uint8_t* marks, std::uint32_t rowCount, Each each) {
    std::uint32_t row = 0;
    // Eight marks at a time, and only the unset ones visited.
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    for (; row + 8 <= rowCount; row += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, marks + row, sizeof eight);
        // The high bit of each byte that is zero (an exact test: no borrow crosses a set byte).
        std::uint64_t unset = ~(((eight & ~highBits) + ~highBits) | eight) & highBits;
        while (unset != 0) {
            each(row + static_cast<std::uint32_t>(__builtin_ctzll(unset) / 8));
            unset &= unset - 1;
        }
    }
    for (; row < rowCount; ++row) {
        if (marks[row] == 0) {
            each(row);
        }
    }
}

// How many rows a test picks.
std::size_t countPicked(const std::uint8_t* marks, std::uint32_t rowCount, MarkTest test) {
    std::size_t count = 0;
    std::uint32_t row = 0;
#ifdef LORVANI_X86_LISTING
    if (hasAvx2) {
        row = countPickedAvx2(marks, rowCount, test, count);
    }
#endif
    for (; row < rowCount; ++row) {
        count += test(marks[row]) ? 1 : 0;
    }
    return count;
}

std::size_t countUnmarked(const std::uint8_t* marks, std::uint32_t rowCount) {
#ifdef LORVANI_X86_LISTING
    if (hasAvx2) {
        return countUnmarkedAvx2(marks, rowCount);
    }
#endif
    return static_cast<std::size_t>(std::count(marks, marks + rowCount, 0));
}

// Writes the rows the test picks, in order, to out, which has room for all of them and listSlack
// more; returns how many. `marked` is how many there are.
std::size_t listMarked(const std::uint8_t* marks, std::uint32_t rowCount, std::size_t marked,
                       MarkTest test, std::uint32_t* out) {
    if (marked == 0) {
        return 0;
    }
#ifdef LORVANI_X86_LISTING
    if (hasAvx512) {
        return listMarkedAvx512(marks, rowCount, test, out);
    }
    if (hasAvx2) {
        return marked * 8 >= rowCount ? listMarkedAvx2(marks, rowCount, test, out)
                                      : listFewMarkedAvx2(marks, rowCount, test, out);
    }
#endif
    std::size_t count = 0;
    std::uint32_t row = 0;
    if (marked * 8 < rowCount) {
        // Few: eight marks at a time pass over the unmarked stretches.
        for (; row + 8 <= rowCount; row += 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, marks + row, sizeof eight);
            for (std::uint32_t each = row; eight != 0 && each < row + 8; ++each) {
                out[count] = each;
                count += test(marks[each]) ? 1 : 0;
            }
        }
    }
    // Many: without a branch a row.
    return listRest(marks, row, rowCount, test, out, count);
}

} // namespace

WordSearch::WordSearch(const WordIndex& index)
    : index_(index)
    , script_(index, marks_) {}

bool WordSearch::rowMatches(std::uint32_t row, Level level, const FilterPattern& pattern) const {
    const TextColumn& column = index_.column(level);
    return pattern.matches(column.folded(row)) && column.kind(index_.key(row)) == ValueKind::text;
}

void WordSearch::narrow(std::span<const std::uint32_t> candidates, std::span<const Level> levels,
                        bool meanings, const FilterPattern& pattern,
                        std::vector<std::uint32_t>& out) {
    for (const std::uint32_t row : candidates) {
        if (std::any_of(levels.begin(), levels.end(),
                        [&](Level level) { return rowMatches(row, level, pattern); }) ||
            (meanings && index_.meanings().rowMatches(row, meaningQuery_, pattern))) {
            out.push_back(row);
        }
    }
}

void WordSearch::scanLevels(std::span<const Level> levels, bool meanings,
                            const FilterPattern& pattern, std::vector<std::uint32_t>& out) {
    // Mark the rows holding the literal, one bit a level, by one pass over each level's block;
    // then list the marked rows in order.
    const std::uint32_t rowCount = index_.rowCount();
    const bool onlyWildcards = pattern.literal().empty();
    std::uint8_t bits = 0;
    for (const Level level : levels) {
        bits |= levelBit(level);
    }
    if (meanings) {
        bits |= meaningBit;
    }
    // With only wildcards there is nothing to look for first: every row is a candidate.
    marks_.assign(rowCount, onlyWildcards ? bits : 0);
    const LiteralFinder finder(pattern.literal());
    // A mark is a match unless wildcards or a BLOB call for the full test of each mark.
    const bool confirmEach =
        pattern.hasWildcards() ||
        std::any_of(levels.begin(), levels.end(),
                    [this](Level level) { return index_.column(level).hasBlobs(); }) ||
        (meanings && (meaningQuery_.confirm || meaningQuery_.everyRow));
    // Rows no level has marked yet; counted only while it may pay to test them one by one.
    std::uint32_t unmarked = rowCount;
    for (std::size_t each = 0; each < levels.size() && !onlyWildcards; ++each) {
        const Level level = levels[each];
        const TextColumn& column = index_.column(level);
        if (!confirmEach && unmarked * remainderShare < rowCount) {
            // Most rows match already (an entry whose word matches needs no Krama check): test
            // only the others, one by one, instead of passing over the whole block.
            markRemainder(column, levelBit(level), finder);
        } else {
            finder.markTexts(column.foldedBlock(), levelBit(level), marks_.data());
        }
        if (!confirmEach && (each + 1 < levels.size() || meanings)) {
            unmarked = static_cast<std::uint32_t>(countUnmarked(marks_.data(), rowCount));
        }
    }
    if (meanings && !onlyWildcards) {
        // The rows of the meanings are read in order, so testing the unmarked ones pays sooner.
        if (!confirmEach && unmarked * meaningRemainderShare < rowCount) {
            markMeaningRemainder(pattern);
        } else {
            index_.meanings().markRows(meaningQuery_, meaningBit, marks_.data());
        }
    }
    const std::uint8_t* const marks = marks_.data();
    if (!confirmEach) {
        // Every mark is a match: list them in a list of the answer's size (and a little room
        // written past its end).
        const std::size_t first = out.size();
        const std::size_t matches = rowCount - countUnmarked(marks, rowCount);
        if (matches == 0) {
            return;
        }
        out.resize(first + matches + listSlack);
        out.resize(first + listMarked(marks, rowCount, matches, anyMark, out.data() + first));
        marksHoldAnswer_ = true;
        return;
    }
    std::uint32_t row = 0;
    // Eight rows at a time pass over the unmarked stretches quickly.
    for (; row + 8 <= rowCount; row += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, marks + row, sizeof eight);
        if (eight == 0) {
            continue;
        }
        for (std::uint32_t each = row; each < row + 8; ++each) {
            if (marks[each] != 0 && (!confirmEach || confirms(each, marks[each], pattern))) {
                out.push_back(each);
            }
        }
    }
    for (; row < rowCount; ++row) {
        if (marks[row] != 0 && (!confirmEach || confirms(row, marks[row], pattern))) {
            out.push_back(row);
        }
    }
}

void WordSearch::markMeaningRemainder(const FilterPattern& pattern) {
    const MeaningColumn& meanings = index_.meanings();
    std::uint8_t* const marks = marks_.data();
    forEachUnmarked(marks, index_.rowCount(), [&](std::uint32_t row) {
        if (meanings.rowMatches(row, meaningQuery_, pattern)) {
            marks[row] = meaningBit;
        }
    });
}

void WordSearch::markRemainder(const TextColumn& column, std::uint8_t bit,
                               const LiteralFinder& finder) {
    std::uint8_t* const marks = marks_.data();
    forEachUnmarked(marks, index_.rowCount(), [&](std::uint32_t row) {
        if (finder.occursIn(column.folded(row))) {
            marks[row] = bit;
        }
    });
}

bool WordSearch::confirms(std::uint32_t row, std::uint8_t levels,
                          const FilterPattern& pattern) const {
    for (const Level level : allLevels) {
        if ((levels & levelBit(level)) != 0) {
            const TextColumn& column = index_.column(level);
            if (pattern.confirms(column.foldedBlock().data() + column.start(row)) &&
                column.kind(index_.key(row)) == ValueKind::text) {
                return true;
            }
        }
    }
    return (levels & meaningBit) != 0 && index_.meanings().confirms(row, meaningQuery_, pattern);
}

std::uint8_t WordSearch::matchedLevels(std::uint32_t row) const {
    if (!lastPattern_ || row >= index_.rowCount()) {
        return 0;
    }
    std::uint8_t levels = 0;
    for (const Level level : allLevels) {
        if ((level == Level::ngoko || index_.hasForms()) && rowMatches(row, level, *lastPattern_)) {
            levels |= levelBit(level);
        }
    }
    return levels;
}

void WordSearch::prepareKrama() const {
    if (prepareKrama_) {
        prepareKrama_();
    }
}

bool WordSearch::canNarrow(std::string_view foldedFilter, Scope scope) const {
    // Every text matching '%...new...%' matches '%old%' when the old filter stands inside the new.
    return hasLast_ && scope == lastScope_ && lastGeneration_ == index_.generation() &&
           !lastFilter_.empty() && foldedFilter.find(lastFilter_) != std::string_view::npos &&
           rows_.size() * narrowingShare < index_.rowCount();
}

void WordSearch::run(std::string_view filter, Scope scope, Order order) {
    // The answer is made in rows_, whose memory is kept for the next one; only a narrowing, which
    // reads the last answer, writes to next_ and copies the answer over, so next_ stays as small
    // as a narrowed answer (a quarter of the rows at most) and the large list is held once.
    // The marks describe an answer only once this search's scan has listed it from them.
    marksHoldAnswer_ = false;
    if (ScriptSearch::isScript(filter)) {
        rows_.clear();
        const bool inKrama = script_.run(
            filter, scope, [this] { prepareKrama(); }, rows_);
        foundIn_ = inKrama ? FoundIn::kramaForms : FoundIn::ngoko;
        order_ = Order::list;
        // A script answer is not narrowed by the next filter.
        hasLast_ = false;
        return;
    }
    foldedFilter_.clear();
    appendFolded(filter, foldedFilter_);
    FoundIn found = FoundIn::ngoko;
    if (filter.empty()) {
        rows_.resize(index_.rowCount());
        std::iota(rows_.begin(), rows_.end(), 0u);
    } else {
        const FilterPattern pattern(foldedFilter_);
        const bool everyLevel = scope == Scope::allLevels;
        const std::span<const Level> levels =
            everyLevel ? std::span<const Level>(allLevels) : ngokoOnly;
        bool meaningsPrepared = false;
        const auto prepareMeanings = [&] {
            if (!meaningsPrepared) {
                prepareKrama();
                meaningQuery_ = index_.meanings().prepare(pattern);
                meaningsPrepared = true;
            }
        };
        if (everyLevel) {
            prepareMeanings();
        }
        bool mayFallBack = true;
        if (canNarrow(foldedFilter_, scope)) {
            // A narrowed Krama answer has no Ngoko word matching the longer filter either, and a
            // narrowed answer from the meanings no form; when the last filter found nothing
            // anywhere, neither does this one.
            found = foundIn_;
            mayFallBack = found != FoundIn::meanings && !rows_.empty();
            if (found == FoundIn::meanings) {
                prepareMeanings();
            }
            const std::span<const Level> narrowedLevels =
                found == FoundIn::kramaForms ? std::span<const Level>(kramaLevels)
                : found == FoundIn::meanings ? std::span<const Level>()
                                             : levels;
            next_.clear();
            narrow(rows_, narrowedLevels, everyLevel || found == FoundIn::meanings, pattern, next_);
            rows_.assign(next_.begin(), next_.end());
        } else {
            rows_.clear();
            scanLevels(levels, everyLevel, pattern, rows_);
        }
        if (rows_.empty() && scope == Scope::ngoko && mayFallBack) {
            if (found == FoundIn::ngoko) {
                prepareKrama();
                scanLevels(kramaLevels, false, pattern, rows_);
                found = FoundIn::kramaForms;
            }
            if (rows_.empty()) {
                prepareMeanings();
                scanLevels({}, true, pattern, rows_);
                found = FoundIn::meanings;
            }
        }
        if (rows_.empty()) {
            found = FoundIn::ngoko;
        }
    }
    foundIn_ = found;
    if (foldedFilter_.empty()) {
        lastPattern_.reset();
    } else {
        lastPattern_.emplace(foldedFilter_);
    }
    lastFilter_ = foldedFilter_;
    lastScope_ = scope;
    lastGeneration_ = index_.generation();
    hasLast_ = true;
    order_ = order;
    if (order == Order::bestFirst) {
        orderBestFirst(found, scope);
    } else if (ordered_.capacity() != 0) {
        ordered_ = {};
    }
}

int WordSearch::rankOfText(const char* foldedText, std::size_t length) const {
    const std::string_view text(foldedText, length);
    if (exactPattern_.empty()) {
        return text == foldedFilter_ ? 0 : text.starts_with(foldedFilter_) ? 1 : 2;
    }
    // With wildcards, the engine's LIKE anchored at both ends, then at the start only.
    return sqlite3_strlike(exactPattern_.c_str(), foldedText, 0) == 0    ? 0
           : sqlite3_strlike(prefixPattern_.c_str(), foldedText, 0) == 0 ? 1
                                                                         : 2;
}

int WordSearch::rankOf(std::uint32_t row, std::span<const Level> levels, bool meanings) const {
    int best = 2;
    for (const Level level : levels) {
        const TextColumn& column = index_.column(level);
        if (column.kind(index_.key(row)) == ValueKind::text) {
            best = std::min(best, rankOfText(column.foldedBlock().data() + column.start(row),
                                             column.end(row) - column.start(row)));
        }
    }
    if (meanings && best > 0 && exactPattern_.empty()) {
        best = std::min(best, index_.meanings().rank(row, foldedFilter_));
    } else if (meanings && best > 0) {
        thread_local std::array<std::string, meaningCount> texts;
        index_.meanings().foldedTexts(row, texts);
        for (const std::string& text : texts) {
            best = std::min(best, rankOfText(text.c_str(), text.size()));
        }
    }
    return best;
}

void WordSearch::rankByPass(const TextColumn& column, std::uint8_t* marks) const {
    const std::string& block = column.foldedBlock();
    if (column.rowCount() == 0) {
        return;
    }
    if (!column.hasBlobs()) {
        LiteralFinder(foldedFilter_).markBeginnings(block, beginsWithFilter, isFilter, marks);
        return;
    }
    // A text beginning with the filter starts the block or follows a NUL; one that is the filter
    // is also followed by one. A BLOB's bytes are no text.
    const std::size_t length = foldedFilter_.size();
    const auto rankAt = [&](std::uint32_t start, std::uint32_t row) {
        if (column.kind(index_.key(row)) == ValueKind::text) {
            marks[row] |= block[start + length] == '\0' ? isFilter : beginsWithFilter;
        }
    };
    if (block.compare(0, length, foldedFilter_) == 0) {
        rankAt(0, 0);
    }
    const LiteralFinder finder(std::string(1, '\0') + foldedFilter_);
    const char* const end = block.data() + block.size();
    std::uint32_t row = 0;
    for (const char* at = block.data(); const char* hit = finder.find(at, end); at = hit + 1) {
        const auto start = static_cast<std::uint32_t>(hit - block.data()) + 1;
        row = column.rowOf(start, row);
        rankAt(start, row);
    }
}

void WordSearch::orderBestFirst(FoundIn found, Scope scope) {
    if (foldedFilter_.empty()) {
        ordered_.assign(rows_.begin(), rows_.end());
        return;
    }
    exactPattern_.clear();
    prefixPattern_.clear();
    if (FilterPattern(foldedFilter_).hasWildcards()) {
        exactPattern_ = foldedFilter_;
        prefixPattern_ = foldedFilter_ + "%";
    }
    const bool everyLevel = scope == Scope::allLevels;
    const std::span<const Level> levels = everyLevel ? std::span<const Level>(allLevels)
                                          : found == FoundIn::kramaForms
                                              ? std::span<const Level>(kramaLevels)
                                          : found == FoundIn::meanings ? std::span<const Level>()
                                                                       : ngokoOnly;
    const bool meanings = everyLevel || found == FoundIn::meanings;
    const std::size_t answerSize = rows_.size();
    const std::uint32_t rowCount = index_.rowCount();
    if (exactPattern_.empty() && answerSize * rankingShare >= rowCount) {
        // The rank of every row, from one pass over each block searched and over the meanings,
        // set next to the marks of the answer; then each group listed in order from the marks.
        if (!marksHoldAnswer_) {
            marks_.assign(rowCount, 0);
            for (const std::uint32_t row : rows_) {
                marks_[row] = meaningBit;
            }
        }
        std::uint8_t* const marks = marks_.data();
        for (const Level level : levels) {
            rankByPass(index_.column(level), marks);
        }
        if (meanings) {
            index_.meanings().markBestRows(foldedFilter_, beginsWithFilter, isFilter, marks);
        }
        const std::size_t exact = countPicked(marks, rowCount, isFilterRow);
        const std::size_t beginning = countPicked(marks, rowCount, beginsWithFilterRow);
        // Each listing may write a little past its group, into the next one, listed after it.
        ordered_.resize(answerSize + listSlack);
        std::uint32_t* const ordered = ordered_.data();
        listMarked(marks, rowCount, exact, isFilterRow, ordered);
        listMarked(marks, rowCount, beginning, beginsWithFilterRow, ordered + exact);
        listMarked(marks, rowCount, answerSize - exact - beginning, otherRow,
                   ordered + exact + beginning);
        ordered_.resize(answerSize);
        return;
    }
    // The rank of each row of the answer, then each group in list order.
    marks_.resize(std::max<std::size_t>(marks_.size(), answerSize));
    for (std::size_t at = 0; at < answerSize; ++at) {
        marks_[at] = static_cast<std::uint8_t>(rankOf(rows_[at], levels, meanings));
    }
    const std::uint8_t* const ranks = marks_.data();
    std::array<std::size_t, 3> next{};
    next[1] = static_cast<std::size_t>(std::count(ranks, ranks + answerSize, 0));
    next[2] = next[1] + static_cast<std::size_t>(std::count(ranks, ranks + answerSize, 1));
    ordered_.resize(answerSize);
    for (std::size_t at = 0; at < answerSize; ++at) {
        ordered_[next[ranks[at]]++] = rows_[at];
    }
}

} // namespace lookup
