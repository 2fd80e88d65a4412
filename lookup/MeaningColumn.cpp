#include "lookup/MeaningColumn.h"

#include "lookup/FilterPattern.h"
#include "lookup/Folding.h"
#include "lookup/LiteralFinder.h"
#include "lookup/MarkWindow.h"
#include "lookup/TextsWithHits.h"
#include "lookup/VectorWidth.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

#if defined(__x86_64__) && defined(__GNUC__)
#define LORVANI_X86_MEANINGS 1
#include <immintrin.h>
#endif

namespace lookup {
namespace {

constexpr char fieldEndByte = '\x01';
constexpr std::uint32_t fieldEnd = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t rowEnd = fieldEnd - 1;
constexpr std::uint32_t rowsPerCheckpoint = 16;
// The fields in the order a row holds them: the humble form last, and only when there is one
// (most entries have none), so most rows need one byte 1 and no more.
constexpr std::size_t fieldInRow[meaningCount] = {1, 2, 0};
// Words searched for one by one, each by a pass over the rows; past this many, one pass that
// reads the numbers that may be theirs is quicker.
constexpr std::size_t wordsSearchedAlone = 1;

// A word's number in bytes that never hold 0 or 1 (which part fields and rows): one byte
// (2-127) for the 126 most frequent words, then a lead byte telling the length and bytes of
// 128-191, as UTF-8 does, so a number's bytes never occur inside another's.
struct CodeBand {
    std::uint32_t size;
    unsigned lead;
    int continuation;
};
constexpr CodeBand codeBands[] = {
    {32u << 6, 0xC0, 1}, {16u << 12, 0xE0, 2}, {8u << 18, 0xF0, 3}, {8u << 24, 0xF8, 4}};
constexpr std::uint32_t singleByteCodes = 126;

void appendCode(std::uint32_t id, std::string& out) {
    if (id < singleByteCodes) {
        out += static_cast<char>(id + 2);
        return;
    }
    std::uint32_t rest = id - singleByteCodes;
    for (const CodeBand& band : codeBands) {
        if (rest < band.size) {
            out += static_cast<char>(band.lead + (rest >> (6 * band.continuation)));
            for (int each = band.continuation - 1; each >= 0; --each) {
                out += static_cast<char>(0x80 + ((rest >> (6 * each)) & 63u));
            }
            return;
        }
        rest -= band.size;
    }
    throw std::length_error("too many different words in the meanings");
}

// Reads the number whose code starts at `at`, and moves past it.
std::uint32_t readCode(const unsigned char*& at) {
    const unsigned lead = *at++;
    if (lead < 0x80) {
        return lead - 2;
    }
    std::uint32_t first = singleByteCodes;
    for (const CodeBand& band : codeBands) {
        const unsigned leads = band.size >> (6 * band.continuation);
        if (lead < band.lead + leads) {
            std::uint32_t rest = lead - band.lead;
            for (int each = 0; each < band.continuation; ++each) {
                rest = (rest << 6) | (*at++ & 63u);
            }
            return first + rest;
        }
        first += band.size;
    }
    return first;
}

// The same for a code at a place followed by at least two more bytes, without a branch on its
// length for the codes of one to three bytes.
inline std::uint32_t shortCode(const unsigned char* at) {
    const unsigned lead = at[0];
    if (lead >= 0xF0) [[unlikely]] {
        return readCode(at);
    }
    const std::uint32_t one = lead - 2;
    const std::uint32_t two = singleByteCodes + (((lead & 0x1Fu) << 6) | (at[1] & 63u));
    const std::uint32_t three = singleByteCodes + codeBands[0].size +
                                (((lead & 0x0Fu) << 12) | ((at[1] & 63u) << 6) | (at[2] & 63u));
    return lead < 0x80 ? one : lead < 0xE0 ? two : three;
}

// The same for a number of two bytes or more, with the choice between two and three bytes made
// by masks: a compiler turns the choice above into branches, which a mix of lengths defeats.
inline std::uint32_t longCode(const unsigned char* at) {
    const unsigned lead = at[0];
    if (lead >= 0xF0) [[unlikely]] {
        return readCode(at);
    }
    const std::uint32_t two = singleByteCodes + (((lead & 0x1Fu) << 6) | (at[1] & 63u));
    const std::uint32_t three = singleByteCodes + codeBands[0].size +
                                (((lead & 0x0Fu) << 12) | ((at[1] & 63u) << 6) | (at[2] & 63u));
    // All ones for a lead of three bytes (0xE0-0xEF), from its bit 5.
    const std::uint32_t isThree = 0u - ((lead >> 5) & 1u);
    return (two & ~isThree) | (three & isThree);
}

// The words of a folded text, parted at each space (no words for the empty text).
template <typename Each> void forEachWord(std::string_view text, Each each) {
    if (text.empty()) {
        return;
    }
    std::size_t from = 0;
    while (true) {
        const std::size_t space = text.find(' ', from);
        each(text.substr(from,
                         space == std::string_view::npos ? std::string_view::npos : space - from));
        if (space == std::string_view::npos) {
            return;
        }
        from = space + 1;
    }
}

void checkSize(std::size_t bytes) {
    if (bytes > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error(
            "the dictionary's meanings are too large to be listed (over 4 GiB)");
    }
}

#ifdef LORVANI_X86_MEANINGS

// A set of bytes tested 32 at a time: a byte b is in the set when the table of its low four bits
// and the table of its high four bits share a bit. Two pairs of tables, for the high halves 0-7
// and 8-15, so any set can be told. Each table is there twice, once for each half of a register.
struct ByteSetTables {
    alignas(32) std::uint8_t low[2][32] = {};
    alignas(32) std::uint8_t high[2][32] = {};
    explicit ByteSetTables(const std::array<bool, 256>& members) {
        for (unsigned byte = 0; byte < 256; ++byte) {
            const unsigned half = byte >> 7;
            const auto mask = static_cast<std::uint8_t>(1u << ((byte >> 4) & 7u));
            if (members[byte]) {
                low[half][byte & 15u] |= mask;
                low[half][16 + (byte & 15u)] |= mask;
            }
        }
        for (unsigned nibble = 0; nibble < 16; ++nibble) {
            const auto mask = static_cast<std::uint8_t>(1u << (nibble & 7u));
            high[nibble >> 3][nibble] = mask;
            high[nibble >> 3][16 + nibble] = mask;
        }
    }
};

__attribute__((target("avx2"))) inline std::uint32_t membersIn(const ByteSetTables& tables,
                                                               __m256i bytes) {
    const __m256i nibbles = _mm256_set1_epi8(0x0F);
    const __m256i low = _mm256_and_si256(bytes, nibbles);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibbles);
    __m256i shared = _mm256_setzero_si256();
    for (int half = 0; half < 2; ++half) {
        const __m256i lowTable =
            _mm256_load_si256(reinterpret_cast<const __m256i*>(tables.low[half]));
        const __m256i highTable =
            _mm256_load_si256(reinterpret_cast<const __m256i*>(tables.high[half]));
        shared = _mm256_or_si256(shared, _mm256_and_si256(_mm256_shuffle_epi8(lowTable, low),
                                                          _mm256_shuffle_epi8(highTable, high)));
    }
    return ~static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(shared, _mm256_setzero_si256())));
}

__attribute__((target("avx2"))) inline std::uint32_t membersAt(const ByteSetTables& tables,
                                                               const unsigned char* at) {
    return membersIn(tables, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)));
}

// The low four bits of a byte and of the next as one byte, 32 at a time: with the sets of leads
// and of second bytes it tells most pairs that start no wanted number.
__attribute__((target("avx2"))) inline std::uint32_t pairsAt(const ByteSetTables& tables,
                                                             const unsigned char* at) {
    const __m256i nibbles = _mm256_set1_epi8(0x0F);
    const __m256i first =
        _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), nibbles);
    const __m256i second =
        _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1)), nibbles);
    return membersIn(tables, _mm256_or_si256(_mm256_slli_epi16(first, 4), second));
}

__attribute__((target("avx2"))) inline std::uint32_t nulsAt(const unsigned char* at) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_setzero_si256())));
}

// The bytes 0 and 1 (a row's end and a field's end) among 32 bytes, as bits.
__attribute__((target("avx2"))) inline std::uint32_t partsAt(const unsigned char* at) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_min_epu8(bytes, _mm256_set1_epi8(1)), bytes)));
}

// Marks the rows holding one of the words, 64 bytes at a time. A wanted number of one byte is
// told by its byte; a longer one whose first two bytes may be wanted is read, and its bit set
// without a branch. The rows ending in the chunk that hold a word are then told at once, as
// LiteralFinder tells the texts holding a short run: subtracting the words from the NULs clears
// the NUL of each such row (the borrow of a row's words stops at its own NUL). Leaves room at the
// end for a number's bytes; returns where it stopped, with row the row there.
__attribute__((target("avx2,popcnt,bmi,lzcnt"))) std::size_t
markWordsAvx2(const unsigned char* begin, std::size_t size, const ByteSetTables& single,
              const ByteSetTables& leads, const ByteSetTables& seconds, const ByteSetTables& pairs,
              const std::uint64_t* isWord, std::uint8_t bit, std::uint8_t* marks,
              std::uint32_t& rowReached) {
    // Kept in a register: the marks, being bytes, could otherwise be the row itself.
    std::uint32_t row = rowReached;
    // Which rows hold a word, chunk after chunk.
    TextsWithHits texts;
    std::size_t at = 0;
    for (; at + 64 + 8 <= size; at += 64) {
        const unsigned char* const chunk = begin + at;
        const std::uint64_t nuls =
            nulsAt(chunk) | (static_cast<std::uint64_t>(nulsAt(chunk + 32)) << 32);
        std::uint64_t words = membersAt(single, chunk) |
                              (static_cast<std::uint64_t>(membersAt(single, chunk + 32)) << 32);
        for (std::uint64_t mayBe =
                 (membersAt(leads, chunk) |
                  (static_cast<std::uint64_t>(membersAt(leads, chunk + 32)) << 32)) &
                 (membersAt(seconds, chunk + 1) |
                  (static_cast<std::uint64_t>(membersAt(seconds, chunk + 33)) << 32)) &
                 (pairsAt(pairs, chunk) |
                  (static_cast<std::uint64_t>(pairsAt(pairs, chunk + 32)) << 32));
             mayBe != 0; mayBe &= mayBe - 1) {
            const int place = __builtin_ctzll(mayBe);
            const std::uint32_t id = longCode(chunk + place);
            words |= ((isWord[id / 64] >> (id % 64)) & 1u) << place;
        }
        TextsWithHits::mark(marks + row, texts.endedIn(nuls, words), nuls, bit);
        row += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    if (texts.pending()) {
        marks[row] |= bit;
    }
    rowReached = row;
    return at;
}

// Calls each(at, row) for every field whose first number may be one of the words (a byte of
// mayStart) and is, 64 bytes at a time. Leaves room at the end for a number's bytes; returns where
// it stopped, with row the row there and fieldStart whether a field starts there.
template <typename Each>
__attribute__((target("avx2,popcnt,bmi"))) std::size_t
forFirstWordsAvx2(const unsigned char* begin, std::size_t size, const ByteSetTables& mayStart,
                  const std::uint64_t* isWord, std::uint32_t& rowReached, bool& fieldStart,
                  Each each) {
    // Kept apart from the marks, which as bytes could otherwise be the count itself.
    std::uint32_t row = rowReached;
    std::size_t at = 0;
    std::uint64_t carry = 1;
    for (; at + 64 + 8 <= size; at += 64) {
        const unsigned char* const chunk = begin + at;
        const std::uint64_t nuls =
            nulsAt(chunk) | (static_cast<std::uint64_t>(nulsAt(chunk + 32)) << 32);
        const std::uint64_t parts =
            partsAt(chunk) | (static_cast<std::uint64_t>(partsAt(chunk + 32)) << 32);
        std::uint64_t starts =
            ((parts << 1) | carry) &
            (membersAt(mayStart, chunk) |
             (static_cast<std::uint64_t>(membersAt(mayStart, chunk + 32)) << 32));
        carry = parts >> 63;
        while (starts != 0) {
            const int place = __builtin_ctzll(starts);
            starts &= starts - 1;
            const std::uint32_t id = shortCode(chunk + place);
            if ((isWord[id / 64] >> (id % 64)) & 1u) {
                const std::uint64_t before = (std::uint64_t{1} << place) - 1;
                each(chunk + place,
                     row + static_cast<std::uint32_t>(__builtin_popcountll(nuls & before)));
            }
        }
        row += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    rowReached = row;
    fieldStart = carry != 0;
    return at;
}

// The bytes equal to one among 32, as bits.
__attribute__((target("avx2"))) inline std::uint32_t equalsAt(const unsigned char* at,
                                                              __m256i wanted) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, wanted)));
}

// For a filter of one word: every field whose first number is one of the words begins with the
// filter, and the rows holding one are marked 64 bytes at a time, as markWordsAvx2 marks its
// rows. Only the fields whose first number starts with filterLead (the lead of the filter's own
// word, which may be it) are handed to each.
template <typename Each>
__attribute__((target("avx2,popcnt,bmi,lzcnt"))) std::size_t
markFirstWordsAvx2(const unsigned char* begin, std::size_t size, const ByteSetTables& single,
                   const ByteSetTables& leads, const ByteSetTables& seconds,
                   const std::uint64_t* isWord, unsigned char filterLead,
                   std::uint8_t beginsWithFilter, std::uint8_t* marks, std::uint32_t& rowReached,
                   bool& fieldStart, Each each) {
    // Kept apart from the marks, which as bytes could otherwise be the count itself.
    std::uint32_t row = rowReached;
    const __m256i filterLeads = _mm256_set1_epi8(static_cast<char>(filterLead));
    // Which rows have such a field, chunk after chunk.
    TextsWithHits texts;
    std::uint64_t carry = 1;
    std::size_t at = 0;
    for (; at + 64 + 8 <= size; at += 64) {
        const unsigned char* const chunk = begin + at;
        const std::uint64_t nuls =
            nulsAt(chunk) | (static_cast<std::uint64_t>(nulsAt(chunk + 32)) << 32);
        const std::uint64_t parts =
            partsAt(chunk) | (static_cast<std::uint64_t>(partsAt(chunk + 32)) << 32);
        const std::uint64_t fieldStarts = (parts << 1) | carry;
        carry = parts >> 63;
        std::uint64_t words =
            fieldStarts & (membersAt(single, chunk) |
                           (static_cast<std::uint64_t>(membersAt(single, chunk + 32)) << 32));
        for (std::uint64_t mayBe =
                 fieldStarts &
                 (membersAt(leads, chunk) |
                  (static_cast<std::uint64_t>(membersAt(leads, chunk + 32)) << 32)) &
                 (membersAt(seconds, chunk + 1) |
                  (static_cast<std::uint64_t>(membersAt(seconds, chunk + 33)) << 32));
             mayBe != 0; mayBe &= mayBe - 1) {
            const int place = __builtin_ctzll(mayBe);
            const std::uint32_t id = longCode(chunk + place);
            words |= ((isWord[id / 64] >> (id % 64)) & 1u) << place;
        }
        for (std::uint64_t oneByOne =
                 words & (equalsAt(chunk, filterLeads) |
                          (static_cast<std::uint64_t>(equalsAt(chunk + 32, filterLeads)) << 32));
             oneByOne != 0; oneByOne &= oneByOne - 1) {
            const int place = __builtin_ctzll(oneByOne);
            const std::uint64_t before = (std::uint64_t{1} << place) - 1;
            each(chunk + place,
                 row + static_cast<std::uint32_t>(__builtin_popcountll(nuls & before)));
        }
        TextsWithHits::mark(marks + row, texts.endedIn(nuls, words), nuls, beginsWithFilter);
        row += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    if (texts.pending()) {
        marks[row] |= beginsWithFilter;
    }
    rowReached = row;
    fieldStart = carry != 0;
    return at;
}

const bool hasAvx2 = allowedVectorWidth() >= VectorWidth::avx2 && __builtin_cpu_supports("avx2");

// The words of a query as tables for a test of 64 bytes at once: for the numbers of one byte a
// byte each (set when the number is a word), for those of two bytes a bit each. Those of three
// bytes are told apart by their first two bytes and a part of the third (several numbers share
// a bit), so only a few are read in full.
struct WordTables {
    alignas(64) std::uint8_t single[128] = {};
    alignas(64) std::uint8_t pairs[256] = {};
    alignas(64) std::uint8_t triples[256] = {};
    explicit WordTables(const std::vector<std::uint32_t>& words) {
        std::string code;
        for (const std::uint32_t id : words) {
            if (id < singleByteCodes) {
                single[id + 2] = 0xFF;
                continue;
            }
            code.clear();
            appendCode(id, code);
            const auto lead = static_cast<unsigned char>(code[0]);
            const auto second = static_cast<unsigned char>(code[1]);
            if (code.size() == 2) {
                pairs[((lead & 31u) << 3) | ((second >> 3) & 7u)] |=
                    static_cast<std::uint8_t>(1u << (second & 7u));
            } else if (code.size() == 3) {
                const auto third = static_cast<unsigned char>(code[2]);
                triples[((lead & 3u) << 6) | (second & 63u)] |=
                    static_cast<std::uint8_t>(1u << ((third >> 3) & 7u));
            }
        }
    }
};

// What wordsAt finds in 64 bytes, a bit a byte: the numbers that are words, the longer numbers
// that may be (to be read), and the NULs.
struct ChunkWords {
    std::uint64_t words;
    std::uint64_t mayBe;
    std::uint64_t nuls;
};

// The bytes of a table of 256 at the places an index gives (its top bit picks the half).
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i
lookUp(const std::uint8_t* table, __m512i index) {
    return _mm512_mask_blend_epi8(
        _mm512_movepi8_mask(index),
        _mm512_permutex2var_epi8(_mm512_load_si512(table), index, _mm512_load_si512(table + 64)),
        _mm512_permutex2var_epi8(_mm512_load_si512(table + 128), index,
                                 _mm512_load_si512(table + 192)));
}

// The numbers of one and two bytes are told exactly by a table lookup of each byte and of each
// pair of bytes; three-byte numbers are read only when a bit for their first two bytes and part
// of the third says they may be words, numbers of four and five bytes always. The numbers start
// at the bytes of `bytes`; next and third hold the bytes after each.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline ChunkWords
wordsOf(const WordTables& tables, __m512i bytes, __m512i next, __m512i third) {
    // 1 << n for n of 0 to 7, in each 16 bytes.
    alignas(64) static constexpr std::uint8_t powerBytes[64] = {
        1,   2,   4, 8, 16, 32, 64, 128, 1,   2,   4, 8, 16, 32, 64, 128, 1,   2,  4, 8, 16, 32, 64,
        128, 1,   2, 4, 8,  16, 32, 64,  128, 1,   2, 4, 8,  16, 32, 64,  128, 1,  2, 4, 8,  16, 32,
        64,  128, 1, 2, 4,  8,  16, 32,  64,  128, 1, 2, 4,  8,  16, 32,  64,  128};
    const __m512i powers = _mm512_load_si512(powerBytes);
    const __m512i low3 = _mm512_set1_epi8(7);
    // One byte: below 128, looked up in its table (0 and 1 are no word).
    const std::uint64_t singles =
        _mm512_movepi8_mask(_mm512_permutex2var_epi8(_mm512_load_si512(tables.single), bytes,
                                                     _mm512_load_si512(tables.single + 64))) &
        ~_mm512_movepi8_mask(bytes);
    // Two bytes (a lead of 0xC0-0xDF): the number's bit, found by its top eight bits.
    const __m512i pairIndex =
        _mm512_or_si512(_mm512_slli_epi16(_mm512_and_si512(bytes, _mm512_set1_epi8(31)), 3),
                        _mm512_and_si512(_mm512_srli_epi16(next, 3), low3));
    const __m512i pairBit = _mm512_shuffle_epi8(powers, _mm512_and_si512(next, low3));
    const std::uint64_t pairLeads =
        _mm512_cmpeq_epi8_mask(_mm512_and_si512(bytes, _mm512_set1_epi8(static_cast<char>(0xE0))),
                               _mm512_set1_epi8(static_cast<char>(0xC0)));
    const std::uint64_t doubles =
        _mm512_test_epi8_mask(lookUp(tables.pairs, pairIndex), pairBit) & pairLeads;
    // Three bytes (a lead of 0xE0-0xEF).
    const __m512i tripleIndex =
        _mm512_or_si512(_mm512_slli_epi16(_mm512_and_si512(bytes, _mm512_set1_epi8(3)), 6),
                        _mm512_and_si512(next, _mm512_set1_epi8(63)));
    const __m512i tripleBit =
        _mm512_shuffle_epi8(powers, _mm512_and_si512(_mm512_srli_epi16(third, 3), low3));
    const std::uint64_t tripleLeads =
        _mm512_cmpeq_epi8_mask(_mm512_and_si512(bytes, _mm512_set1_epi8(static_cast<char>(0xF0))),
                               _mm512_set1_epi8(static_cast<char>(0xE0)));
    const std::uint64_t mayBe =
        (_mm512_test_epi8_mask(lookUp(tables.triples, tripleIndex), tripleBit) & tripleLeads) |
        _mm512_cmpge_epu8_mask(bytes, _mm512_set1_epi8(static_cast<char>(0xF0)));
    return {singles | doubles, mayBe, _mm512_testn_epi8_mask(bytes, bytes)};
}

// The same for the numbers starting in a chunk, which must be followed by two more bytes.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline ChunkWords
wordsAt(const WordTables& tables, const unsigned char* chunk) {
    return wordsOf(tables, _mm512_loadu_si512(chunk), _mm512_loadu_si512(chunk + 1),
                   _mm512_loadu_si512(chunk + 2));
}

// As markWordsAvx2, with the numbers found by wordsAt; the longer numbers that may be words are
// read one by one, and then the rows holding a word are marked at once, as LiteralFinder marks
// the texts holding a short run (the NULs less the words, one masked store).
__attribute__((target("avx512f,avx512bw,avx512vbmi,popcnt,bmi,bmi2,lzcnt"))) std::size_t
markWordsAvx512(const unsigned char* begin, std::size_t size, const WordTables& tables,
                const std::uint64_t* isWord, std::uint8_t bit, std::uint8_t* marks,
                std::uint32_t& rowReached) {
    std::uint32_t row = rowReached;
    // Which rows hold a word, chunk after chunk.
    TextsWithHits texts;
    MarkWindow window(marks, row, bit);
    std::size_t at = 0;
    for (; at + 64 + 8 <= size; at += 64) {
        const unsigned char* const chunk = begin + at;
        const ChunkWords found = wordsAt(tables, chunk);
        std::uint64_t words = found.words;
        for (std::uint64_t mayBe = found.mayBe; mayBe != 0; mayBe &= mayBe - 1) {
            const int place = __builtin_ctzll(mayBe);
            const std::uint32_t id = shortCode(chunk + place);
            words |= static_cast<std::uint64_t>((isWord[id / 64] >> (id % 64)) & 1u) << place;
        }
        const std::uint64_t nuls = found.nuls;
        window.mark(row, _pext_u64(texts.endedIn(nuls, words), nuls));
        row += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    window.finish();
    if (texts.pending()) {
        marks[row] |= bit;
    }
    rowReached = row;
    return at;
}

// As forFirstWordsAvx2, with the numbers found by wordsAt.
template <typename Each>
__attribute__((target("avx512f,avx512bw,avx512vbmi,popcnt,bmi"))) std::size_t
forFirstWordsAvx512(const unsigned char* begin, std::size_t size, const WordTables& tables,
                    const std::uint64_t* isWord, std::uint32_t& rowReached, bool& fieldStart,
                    Each each) {
    // Kept apart from the marks, which as bytes could otherwise be the count itself.
    std::uint32_t row = rowReached;
    std::size_t at = 0;
    std::uint64_t carry = 1;
    for (; at + 64 + 8 <= size; at += 64) {
        const unsigned char* const chunk = begin + at;
        const ChunkWords found = wordsAt(tables, chunk);
        const std::uint64_t parts =
            _mm512_cmple_epu8_mask(_mm512_loadu_si512(chunk), _mm512_set1_epi8(1));
        const std::uint64_t fieldStarts = (parts << 1) | carry;
        carry = parts >> 63;
        std::uint64_t starts = fieldStarts & (found.words | found.mayBe);
        while (starts != 0) {
            const int place = __builtin_ctzll(starts);
            starts &= starts - 1;
            if ((found.mayBe >> place) & 1u) {
                const std::uint32_t id = shortCode(chunk + place);
                if (((isWord[id / 64] >> (id % 64)) & 1u) == 0) {
                    continue;
                }
            }
            const std::uint64_t before = (std::uint64_t{1} << place) - 1;
            each(chunk + place,
                 row + static_cast<std::uint32_t>(__builtin_popcountll(found.nuls & before)));
        }
        row += static_cast<std::uint32_t>(__builtin_popcountll(found.nuls));
    }
    rowReached = row;
    fieldStart = carry != 0;
    return at;
}

// For a filter of one word: every field whose first number is one of the words (found by
// wordsAt) begins with the filter, and the rows holding one are marked 64 bytes at a time, as
// LiteralFinder marks the texts holding a short run. Only the fields that may be the filter's own
// word (a number starting with filterLead) and the longer numbers are handed to each.
template <typename Each>
__attribute__((target("avx512f,avx512bw,avx512vbmi,popcnt,bmi,bmi2,lzcnt"))) std::size_t
markFirstWordsAvx512(const unsigned char* begin, std::size_t size, const WordTables& tables,
                     const std::uint64_t* isWord, unsigned char filterLead,
                     std::uint8_t beginsWithFilter, std::uint8_t* marks, std::uint32_t& rowReached,
                     bool& fieldStart, Each each) {
    // Kept apart from the marks, which as bytes could otherwise be the count itself.
    std::uint32_t row = rowReached;
    const __m512i leads = _mm512_set1_epi8(static_cast<char>(filterLead));
    // Which rows have such a field, chunk after chunk.
    TextsWithHits texts;
    MarkWindow window(marks, row, beginsWithFilter);
    std::uint64_t carry = 1;
    std::size_t at = 0;
    for (; at + 64 + 8 <= size; at += 64) {
        const unsigned char* const chunk = begin + at;
        const ChunkWords found = wordsAt(tables, chunk);
        const __m512i bytes = _mm512_loadu_si512(chunk);
        const std::uint64_t parts = _mm512_cmple_epu8_mask(bytes, _mm512_set1_epi8(1));
        const std::uint64_t fieldStarts = (parts << 1) | carry;
        carry = parts >> 63;
        const std::uint64_t beginning = fieldStarts & found.words;
        std::uint64_t oneByOne =
            fieldStarts & ((found.words & _mm512_cmpeq_epi8_mask(bytes, leads)) | found.mayBe);
        const std::uint64_t nuls = found.nuls;
        while (oneByOne != 0) {
            const int place = __builtin_ctzll(oneByOne);
            oneByOne &= oneByOne - 1;
            if ((found.mayBe >> place) & 1u) {
                const std::uint32_t id = shortCode(chunk + place);
                if (((isWord[id / 64] >> (id % 64)) & 1u) == 0) {
                    continue;
                }
            }
            const std::uint64_t before = (std::uint64_t{1} << place) - 1;
            each(chunk + place,
                 row + static_cast<std::uint32_t>(__builtin_popcountll(nuls & before)));
        }
        window.mark(row, _pext_u64(texts.endedIn(nuls, beginning), nuls));
        row += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    window.finish();
    if (texts.pending()) {
        marks[row] |= beginsWithFilter;
    }
    rowReached = row;
    fieldStart = carry != 0;
    return at;
}

// Bits added a few at a time and taken 64 at a time, up to 128 held.
struct BitQueue {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    unsigned count = 0;
    // Adds the n lowest bits (those above are clear); at most 128 are held after.
    void add(std::uint64_t bits, unsigned n) {
        if (count < 64) {
            low |= bits << count;
            high |= (bits >> 1) >> (63 - count);
        } else {
            high |= bits << (count - 64);
        }
        count += n;
    }
    // The first 64 bits, or all when fewer are held (the bits above them clear).
    std::uint64_t take() {
        const std::uint64_t first = low;
        low = high;
        high = 0;
        count = count > 64 ? count - 64 : 0;
        return first;
    }
};

// The filter's own word as the bytes of its number (none when the filter is no word).
struct FilterCode {
    std::size_t length = 0;
    std::array<unsigned char, 3> bytes{};
};

// For a filter of one word, with AVX-512 VBMI2: the first four bytes of every field are gathered
// from the rows, in order, into a byte a field, and 64 fields are then ranked at once, where a
// pass over the rows' bytes looks up every byte of 64 and uses only the fields' first (a few in
// each chunk). A field's row is told by the fields that end their row, gathered with them: as
// each field ends at the next part (a byte 1, or the NUL ending its row), the n-th field is ended
// by the n-th part. Only for numbers of three bytes at most.
class GatheredFirstWords {
public:
    __attribute__((target("avx512f,avx512bw")))
    GatheredFirstWords(const WordTables& tables, const std::uint64_t* isWord,
                       const FilterCode& filterCode, std::uint8_t beginsWithFilter,
                       std::uint8_t isFilter, std::uint8_t* marks, std::uint32_t row)
        : tables_(tables)
        , isWord_(isWord)
        , filterCode_(filterCode)
        , row_(row)
        , beginningMarks_(marks, row, beginsWithFilter)
        , exactMarks_(marks, row, isFilter) {}

    // Gathers the fields starting in 64 bytes (followed by three more) and ranks those gathered
    // while 64 are ready.
    __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,popcnt,bmi,bmi2,lzcnt"))) void
    add(const unsigned char* chunk) {
        const __m512i bytes = _mm512_loadu_si512(chunk);
        const std::uint64_t parts = _mm512_cmple_epu8_mask(bytes, _mm512_set1_epi8(1));
        const std::uint64_t nuls = _mm512_testn_epi8_mask(bytes, bytes);
        const std::uint64_t starts = (parts << 1) | partBefore_;
        partBefore_ = parts >> 63;
        for (std::size_t each = 0; each < heads_.size(); ++each) {
            _mm512_storeu_si512(heads_[each].data() + held_,
                                _mm512_maskz_compress_epi8(
                                    starts, each == 0 ? bytes : _mm512_loadu_si512(chunk + each)));
        }
        held_ += static_cast<unsigned>(__builtin_popcountll(starts));
        rowEnds_.add(_pext_u64(nuls, parts), static_cast<unsigned>(__builtin_popcountll(parts)));
        while (held_ >= 64 && rowEnds_.count >= 64) {
            rankHeld(64);
        }
    }
    // Ranks the fields left; the rows after the last NUL are the next pass's. Returns the first
    // of those rows and whether a field starts after the last byte added.
    __attribute__((target("avx512f,avx512bw,avx512vbmi,popcnt,bmi,bmi2,lzcnt"))) std::uint32_t
    finish(bool& fieldStart) {
        while (held_ > 0) {
            rankHeld(std::min(held_, 64u));
        }
        // The fields of the row running on past the last chunk.
        beginningMarks_.mark(row_, beginning_.pending() ? 1 : 0);
        exactMarks_.mark(row_, exact_.pending() ? 1 : 0);
        beginningMarks_.finish();
        exactMarks_.finish();
        fieldStart = partBefore_ != 0;
        return row_;
    }

private:
    // Ranks the first `count` fields held (all their row ends are held when count is 64).
    __attribute__((target("avx512f,avx512bw,avx512vbmi,popcnt,bmi,bmi2,lzcnt"))) void
    rankHeld(unsigned count) {
        const __m512i lead = _mm512_load_si512(heads_[0].data());
        const __m512i second = _mm512_load_si512(heads_[1].data());
        const __m512i third = _mm512_load_si512(heads_[2].data());
        const __m512i fourth = _mm512_load_si512(heads_[3].data());
        const std::uint64_t fields =
            count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        const ChunkWords found = wordsOf(tables_, lead, second, third);
        std::uint64_t beginning = found.words & fields;
        for (std::uint64_t mayBe = found.mayBe & fields; mayBe != 0; mayBe &= mayBe - 1) {
            const int place = __builtin_ctzll(mayBe);
            const std::array<unsigned char, 3> code = {heads_[0][place], heads_[1][place],
                                                       heads_[2][place]};
            const std::uint32_t id = longCode(code.data());
            beginning |= ((isWord_[id / 64] >> (id % 64)) & 1u) << place;
        }
        std::uint64_t exact = 0;
        if (filterCode_.length != 0) {
            // The filter's word, and no other word after it in the field.
            const __m512i at[] = {lead, second, third};
            exact = fields;
            for (std::size_t each = 0; each < filterCode_.length; ++each) {
                exact &= _mm512_cmpeq_epi8_mask(
                    at[each], _mm512_set1_epi8(static_cast<char>(filterCode_.bytes[each])));
            }
            const __m512i after[] = {second, third, fourth};
            exact &= _mm512_cmple_epu8_mask(after[filterCode_.length - 1], _mm512_set1_epi8(1));
        }
        // A field ending its row may hold the hit itself, which the borrow cannot tell: those
        // rows are taken as they are.
        const std::uint64_t ends = rowEnds_.take();
        beginningMarks_.mark(
            row_,
            _pext_u64(beginning_.endedIn(ends, beginning & ~ends) | (beginning & ends), ends));
        exactMarks_.mark(row_,
                         _pext_u64(exact_.endedIn(ends, exact & ~ends) | (exact & ends), ends));
        row_ += static_cast<std::uint32_t>(__builtin_popcountll(ends));
        for (auto& each : heads_) {
            _mm512_store_si512(each.data(), _mm512_load_si512(each.data() + 64));
        }
        held_ -= count;
    }

    const WordTables& tables_;
    const std::uint64_t* isWord_;
    FilterCode filterCode_;
    // The first four bytes of each field gathered, a field a byte in each.
    alignas(64) std::array<std::array<unsigned char, 128>, 4> heads_{};
    unsigned held_ = 0;
    // A bit a field gathered: whether it ends its row.
    BitQueue rowEnds_;
    // Whether the byte before the next chunk is a part (a field starts the chunk).
    std::uint64_t partBefore_ = 1;
    // The row of the first field held.
    std::uint32_t row_;
    TextsWithHits beginning_;
    TextsWithHits exact_;
    MarkWindow beginningMarks_;
    MarkWindow exactMarks_;
};

const bool hasGathering =
    allowedVectorWidth() >= VectorWidth::avx512 && __builtin_cpu_supports("avx512vbmi2");

const bool hasAvx512 = allowedVectorWidth() >= VectorWidth::avx512 &&
                       __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi") &&
                       __builtin_cpu_supports("bmi2");

#endif

} // namespace

std::string_view MeaningColumn::word(std::uint32_t id) const {
    const std::uint32_t start = wordStarts_[id];
    const std::uint32_t end = id + 1 < wordCount() ? wordStarts_[id + 1] - 1
                                                   : static_cast<std::uint32_t>(words_.size() - 1);
    return std::string_view(words_).substr(start, end - start);
}

std::uint32_t MeaningColumn::rowStart(std::uint32_t row) const {
    // From the checkpoint before the row, or from the row asked for last when it lies between:
    // rows asked for in ascending order are then found by one pass.
    std::uint32_t from = row - row % rowsPerCheckpoint;
    std::uint32_t at = checkpoints_[row / rowsPerCheckpoint];
    if (lastRow_ <= row && lastRow_ > from) {
        from = lastRow_;
        at = lastStart_;
    }
    // Past row - from NULs, eight bytes at a time while eight are left: rows are short, and
    // a call to find each NUL cost more than the rows' bytes.
    std::uint32_t nulsLeft = row - from;
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    while (nulsLeft > 0 && at + 8 <= rows_.size()) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, rows_.data() + at, sizeof eight);
        // The high bit of each byte that is zero (an exact test: no borrow crosses a set byte).
        std::uint64_t nuls = ~(((eight & ~highBits) + ~highBits) | eight) & highBits;
        const auto count = static_cast<std::uint32_t>(__builtin_popcountll(nuls));
        if (count < nulsLeft) {
            nulsLeft -= count;
            at += 8;
            continue;
        }
        for (; nulsLeft > 1; --nulsLeft) {
            nuls &= nuls - 1;
        }
        at += static_cast<std::uint32_t>(__builtin_ctzll(nuls) / 8) + 1;
        nulsLeft = 0;
    }
    for (; nulsLeft > 0; --nulsLeft) {
        at = static_cast<std::uint32_t>(
                 static_cast<const char*>(std::memchr(rows_.data() + at, '\0', rows_.size() - at)) -
                 rows_.data()) +
             1;
    }
    lastRow_ = row;
    lastStart_ = at;
    return at;
}

void MeaningColumn::foldedTexts(std::uint32_t row,
                                std::array<std::string, meaningCount>& out) const {
    for (std::string& text : out) {
        text.clear();
    }
    const auto* at = reinterpret_cast<const unsigned char*>(rows_.data()) + rowStart(row);
    std::size_t place = 0;
    bool first = true;
    while (*at != 0) {
        if (*at == 1) {
            ++place, ++at, first = true;
            continue;
        }
        std::string& text = out[fieldInRow[place]];
        if (!first) {
            text += ' ';
        }
        text += word(readCode(at));
        first = false;
    }
}

std::string MeaningColumn::folded(std::uint32_t row, Meaning field) const {
    std::array<std::string, meaningCount> texts;
    foldedTexts(row, texts);
    return std::move(texts[static_cast<std::size_t>(field)]);
}

std::string MeaningColumn::original(std::uint32_t row, Meaning field, std::int64_t key) const {
    const auto at =
        std::lower_bound(originals_.begin(), originals_.end(), key,
                         [](const auto& pair, std::int64_t value) { return pair.first < value; });
    if (at != originals_.end() && at->first == key) {
        return at->second[static_cast<std::size_t>(field)];
    }
    return folded(row, field);
}

MeaningColumn::Query MeaningColumn::prepare(const FilterPattern& pattern) const {
    Query query;
    const std::string_view literal = pattern.literal();
    query.confirm = pattern.hasWildcards() || literal.find(' ') != std::string_view::npos;
    // The longest run without a space lies inside one word of every text that matches.
    std::string_view piece;
    forEachWord(literal, [&piece](std::string_view part) {
        if (part.size() > piece.size()) {
            piece = part;
        }
    });
    if (piece.empty()) {
        query.everyRow = true;
        query.confirm = true;
        return query;
    }
    std::vector<std::uint8_t> holds(wordCount() + 1, 0);
    LiteralFinder(piece).markTexts(words_, 1, holds.data());
    query.isWord.assign(wordCount() / 64 + 1, 0);
    for (std::uint32_t id = 0; id < wordCount(); ++id) {
        if (holds[id] != 0) {
            query.words.push_back(id);
            query.isWord[id / 64] |= std::uint64_t{1} << (id % 64);
        }
    }
    return query;
}

void MeaningColumn::markRows(const Query& query, std::uint8_t bit, std::uint8_t* marks) const {
    if (query.everyRow) {
        for (std::uint32_t row = 0; row < rowCount_; ++row) {
            marks[row] |= bit;
        }
        return;
    }
    if (query.words.size() <= wordsSearchedAlone) {
        std::string code;
        for (const std::uint32_t id : query.words) {
            code.clear();
            appendCode(id, code);
            LiteralFinder(code).markTexts(rows_, bit, marks);
        }
        return;
    }
    // Many words: one pass over every byte. Only where a byte can start one of their numbers (the
    // number itself, or the first two bytes of a longer one) is the number read. A NUL ends a
    // row.
    std::array<bool, 256> mayStart{};
    std::array<bool, 256> single{};
    std::array<bool, 256> leads{};
    std::array<bool, 256> seconds{};
    std::array<bool, 256> pairs{};
    std::string code;
    for (const std::uint32_t id : query.words) {
        code.clear();
        appendCode(id, code);
        const auto first = static_cast<unsigned char>(code.front());
        mayStart[first] = true;
        if (code.size() == 1) {
            single[first] = true;
        } else {
            leads[first] = true;
            seconds[static_cast<unsigned char>(code[1])] = true;
            pairs[((first & 15u) << 4) | (static_cast<unsigned char>(code[1]) & 15u)] = true;
        }
    }
    const auto* const begin = reinterpret_cast<const unsigned char*>(rows_.data());
    const auto* const end = begin + rows_.size();
    std::uint32_t row = 0;
    const unsigned char* from = begin;
#ifdef LORVANI_X86_MEANINGS
    if (hasAvx512) {
        from += markWordsAvx512(begin, rows_.size(), WordTables(query.words), query.isWord.data(),
                                bit, marks, row);
    } else if (hasAvx2) {
        from += markWordsAvx2(begin, rows_.size(), ByteSetTables(single), ByteSetTables(leads),
                              ByteSetTables(seconds), ByteSetTables(pairs), query.isWord.data(),
                              bit, marks, row);
    }
#endif
    // The rest, or all without AVX2. It may start inside a number: its later bytes start none.
    for (const unsigned char* at = from; at < end; ++at) {
        if (mayStart[*at]) [[unlikely]] {
            const unsigned char* number = at;
            const std::uint32_t id = readCode(number);
            if ((query.isWord[id / 64] >> (id % 64)) & 1u) {
                marks[row] |= bit;
                // The rest of the row need not be read: on to its NUL.
                at = static_cast<const unsigned char*>(
                    std::memchr(number, '\0', static_cast<std::size_t>(end - number)));
                ++row;
                continue;
            }
        }
        row += *at == 0 ? 1 : 0;
    }
}

bool MeaningColumn::rowMatches(std::uint32_t row, const Query& query,
                               const FilterPattern& pattern) const {
    if (query.everyRow || query.confirm) {
        return confirms(row, query, pattern);
    }
    const auto* at = reinterpret_cast<const unsigned char*>(rows_.data()) + rowStart(row);
    while (*at != 0) {
        if (*at == 1) {
            ++at;
            continue;
        }
        const std::uint32_t id = readCode(at);
        if ((query.isWord[id / 64] >> (id % 64)) & 1u) {
            return true;
        }
    }
    return false;
}

bool MeaningColumn::confirms(std::uint32_t row, const Query& query,
                             const FilterPattern& pattern) const {
    if (!query.everyRow && !query.confirm) {
        return true;
    }
    thread_local std::array<std::string, meaningCount> texts;
    foldedTexts(row, texts);
    return std::any_of(texts.begin(), texts.end(),
                       [&pattern](const std::string& text) { return pattern.matches(text); });
}

int MeaningColumn::fieldRank(const unsigned char*& at, std::string_view foldedFilter) const {
    // The field's text is compared with the filter as its words are read, and left at the first
    // byte that differs; most fields differ at their first.
    std::size_t matched = 0;
    bool differs = false;
    bool longer = false;
    bool firstWord = true;
    while (*at > 1) {
        if (differs || longer) {
            ++at;
            continue;
        }
        const std::uint32_t id = readCode(at);
        std::string_view text = word(id);
        if (!firstWord) {
            if (matched == foldedFilter.size()) {
                longer = true;
                continue;
            }
            differs = foldedFilter[matched++] != ' ';
        }
        firstWord = false;
        const std::size_t compared = std::min(text.size(), foldedFilter.size() - matched);
        differs = differs || foldedFilter.compare(matched, compared, text.substr(0, compared)) != 0;
        matched += compared;
        longer = longer || (!differs && text.size() > compared);
    }
    if (!differs && matched == foldedFilter.size()) {
        return longer ? 1 : 0;
    }
    return 2;
}

int MeaningColumn::rank(std::uint32_t row, std::string_view foldedFilter) const {
    const auto* at = reinterpret_cast<const unsigned char*>(rows_.data()) + rowStart(row);
    int best = 2;
    while (true) {
        best = std::min(best, fieldRank(at, foldedFilter));
        if (best == 0 || *at++ == 0) {
            return best;
        }
    }
}

void MeaningColumn::markBestRows(std::string_view foldedFilter, std::uint8_t beginsWithFilter,
                                 std::uint8_t isFilter, std::uint8_t* marks) const {
    // A field is or begins with the filter only when its first word begins with the filter's
    // first word (is that word, when the filter goes on past a space): the vocabulary tells which
    // numbers can start such a field, and only the fields starting with one of them are compared.
    const std::size_t space = foldedFilter.find(' ');
    const std::string_view firstWord = foldedFilter.substr(0, space);
    std::vector<std::uint64_t> canStart(wordCount() / 64 + 1, 0);
    std::vector<std::uint32_t> starting;
    std::array<bool, 256> mayStart{};
    bool any = false;
    std::string code;
    for (std::uint32_t id = 0; id < wordCount(); ++id) {
        const std::string_view each = word(id);
        if (space == std::string_view::npos ? each.starts_with(firstWord) : each == firstWord) {
            canStart[id / 64] |= std::uint64_t{1} << (id % 64);
            starting.push_back(id);
            code.clear();
            appendCode(id, code);
            mayStart[static_cast<unsigned char>(code.front())] = true;
            any = true;
        }
    }
    if (!any) {
        return;
    }
    // A filter of one word: a field beginning with such a word begins with the filter, and is
    // it when that word is the filter and the field has no other.
    std::uint32_t filterWord = std::numeric_limits<std::uint32_t>::max();
    if (space == std::string_view::npos) {
        for (const std::uint32_t id : starting) {
            if (word(id) == foldedFilter) {
                filterWord = id;
            }
        }
    }
    const auto rankField = [&](const unsigned char* at, std::uint32_t row) {
        if (space == std::string_view::npos) {
            const std::uint32_t id = readCode(at);
            marks[row] |= id == filterWord && *at <= 1 ? isFilter : beginsWithFilter;
            return;
        }
        const int rank = fieldRank(at, foldedFilter);
        marks[row] |= rank == 0 ? isFilter : rank == 1 ? beginsWithFilter : 0;
    };
    const auto* const begin = reinterpret_cast<const unsigned char*>(rows_.data());
    const auto* const end = begin + rows_.size();
    std::uint32_t row = 0;
    bool fieldStart = true;
    const unsigned char* from = begin;
#ifdef LORVANI_X86_MEANINGS
    // Gathering the fields' first bytes reads numbers of three bytes at most.
    constexpr std::uint32_t shortNumbers = singleByteCodes + codeBands[0].size + codeBands[1].size;
    if (hasAvx512 && hasGathering && space == std::string_view::npos &&
        wordCount() <= shortNumbers) {
        FilterCode filterCode;
        if (filterWord < wordCount()) {
            code.clear();
            appendCode(filterWord, code);
            filterCode.length = std::min(code.size(), filterCode.bytes.size());
            std::copy_n(code.begin(), filterCode.length, filterCode.bytes.begin());
        }
        const WordTables tables(starting);
        GatheredFirstWords gathered(tables, canStart.data(), filterCode, beginsWithFilter, isFilter,
                                    marks, row);
        std::size_t at = 0;
        for (; at + 64 + 8 <= rows_.size(); at += 64) {
            gathered.add(begin + at);
        }
        row = gathered.finish(fieldStart);
        from += at;
    } else if (hasAvx512 && space == std::string_view::npos) {
        std::string filterCode(1, '\0');
        if (filterWord < wordCount()) {
            filterCode.clear();
            appendCode(filterWord, filterCode);
        }
        // A filter word of three bytes or more is among the longer numbers, handed on anyway.
        from += markFirstWordsAvx512(begin, rows_.size(), WordTables(starting), canStart.data(),
                                     filterCode.size() <= 2 ? filterCode[0] : 0, beginsWithFilter,
                                     marks, row, fieldStart, rankField);
    } else if (hasAvx512) {
        from += forFirstWordsAvx512(begin, rows_.size(), WordTables(starting), canStart.data(), row,
                                    fieldStart, rankField);
    } else if (hasAvx2 && space == std::string_view::npos) {
        // The lead of the filter's own word (a NUL, which starts no field's number, without one).
        unsigned char filterLead = 0;
        std::array<bool, 256> single{};
        std::array<bool, 256> leads{};
        std::array<bool, 256> seconds{};
        for (const std::uint32_t id : starting) {
            code.clear();
            appendCode(id, code);
            const auto first = static_cast<unsigned char>(code.front());
            filterLead = id == filterWord ? first : filterLead;
            if (code.size() == 1) {
                single[first] = true;
            } else {
                leads[first] = true;
                seconds[static_cast<unsigned char>(code[1])] = true;
            }
        }
        from += markFirstWordsAvx2(begin, rows_.size(), ByteSetTables(single), ByteSetTables(leads),
                                   ByteSetTables(seconds), canStart.data(), filterLead,
                                   beginsWithFilter, marks, row, fieldStart, rankField);
    } else if (hasAvx2) {
        from += forFirstWordsAvx2(begin, rows_.size(), ByteSetTables(mayStart), canStart.data(),
                                  row, fieldStart, rankField);
    }
#endif
    // The rest, or all without AVX2.
    for (const unsigned char* at = from; at < end; ++at) {
        if (fieldStart && *at > 1) {
            const unsigned char* number = at;
            const std::uint32_t id = readCode(number);
            if ((canStart[id / 64] >> (id % 64)) & 1u) {
                rankField(at, row);
            }
        }
        fieldStart = *at <= 1;
        row += *at == 0 ? 1 : 0;
    }
}

void MeaningColumn::collect(std::int64_t key, const MeaningTexts& texts) {
    std::array<std::string, meaningCount> foldedTexts;
    arrivalStarts_.push_back(static_cast<std::uint32_t>(arrived_.size()));
    for (std::size_t field = 0; field < meaningCount; ++field) {
        foldedTexts[field] = lookup::folded(texts[field]);
    }
    for (std::size_t place = 0; place < meaningCount; ++place) {
        const std::string& text = foldedTexts[fieldInRow[place]];
        if (place + 1 == meaningCount && text.empty()) {
            break;
        }
        if (place > 0) {
            arrived_.push_back(fieldEnd);
        }
        forEachWord(text, [this](std::string_view each) {
            const auto [at, isNew] = provisional_.try_emplace(
                std::string(each), static_cast<std::uint32_t>(counts_.size()));
            if (isNew) {
                counts_.push_back(0);
                provisionalWords_.push_back(at->first);
            }
            ++counts_[at->second];
            arrived_.push_back(at->second);
        });
    }
    arrived_.push_back(rowEnd);
    remember(key, texts, foldedTexts);
}

MeaningColumn MeaningColumn::laidOut(std::span<const std::uint32_t> arrivalOfRow) {
    MeaningColumn result;
    // The most frequent words get the shortest numbers.
    std::vector<std::uint32_t> byCount(counts_.size());
    std::iota(byCount.begin(), byCount.end(), 0u);
    std::sort(byCount.begin(), byCount.end(), [this](std::uint32_t a, std::uint32_t b) {
        return counts_[a] != counts_[b] ? counts_[a] > counts_[b]
                                        : provisionalWords_[a] < provisionalWords_[b];
    });
    std::vector<std::uint32_t> finalOf(counts_.size());
    for (std::uint32_t id = 0; id < byCount.size(); ++id) {
        finalOf[byCount[id]] = id;
        result.appendWord(provisionalWords_[byCount[id]]);
    }
    const auto arrivals = static_cast<std::uint32_t>(arrivalStarts_.size());
    result.rows_.reserve(arrivalOfRow.size() * 3 + arrived_.size() * 2);
    for (const std::uint32_t arrival : arrivalOfRow) {
        if (arrival >= arrivals) {
            result.rows_.append("\x01", 2);
        } else {
            for (std::size_t at = arrivalStarts_[arrival];; ++at) {
                const std::uint32_t id = arrived_[at];
                if (id == rowEnd) {
                    break;
                }
                if (id == fieldEnd) {
                    result.rows_ += fieldEndByte;
                } else {
                    appendCode(finalOf[id], result.rows_);
                }
            }
            result.rows_ += '\0';
        }
        checkSize(result.rows_.size());
    }
    result.rows_.shrink_to_fit();
    result.rowCount_ = static_cast<std::uint32_t>(arrivalOfRow.size());
    result.rebuildCheckpoints();
    result.originals_ = std::move(originals_);
    *this = MeaningColumn();
    return result;
}

void MeaningColumn::appendWord(std::string_view each) {
    checkSize(words_.size() + each.size() + 1);
    wordStarts_.push_back(static_cast<std::uint32_t>(words_.size()));
    words_.append(each);
    words_ += '\0';
}

std::uint32_t MeaningColumn::numberOf(std::string_view each) {
    // Changes are few: a pass over the vocabulary finds a word without a table kept for it.
    for (std::uint32_t id = 0; id < wordCount(); ++id) {
        if (word(id) == each) {
            return id;
        }
    }
    appendWord(each);
    return wordCount() - 1;
}

void MeaningColumn::encodeRow(const std::array<std::string, meaningCount>& foldedTexts,
                              std::string& out) {
    for (std::size_t place = 0; place < meaningCount; ++place) {
        const std::string& text = foldedTexts[fieldInRow[place]];
        if (place + 1 == meaningCount && text.empty()) {
            break;
        }
        if (place > 0) {
            out += fieldEndByte;
        }
        forEachWord(text, [&](std::string_view each) { appendCode(numberOf(each), out); });
    }
    out += '\0';
}

void MeaningColumn::rebuildCheckpoints() {
    lastRow_ = std::numeric_limits<std::uint32_t>::max();
    checkpoints_.clear();
    checkpoints_.reserve(rowCount_ / rowsPerCheckpoint + 1);
    std::uint32_t at = 0;
    for (std::uint32_t row = 0; row < rowCount_; ++row) {
        if (row % rowsPerCheckpoint == 0) {
            checkpoints_.push_back(at);
        }
        at = static_cast<std::uint32_t>(
                 static_cast<const char*>(std::memchr(rows_.data() + at, '\0', rows_.size() - at)) -
                 rows_.data()) +
             1;
    }
}

void MeaningColumn::remember(std::int64_t key, const MeaningTexts& texts,
                             const std::array<std::string, meaningCount>& foldedTexts) {
    bool differs = false;
    for (std::size_t field = 0; field < meaningCount; ++field) {
        differs = differs || cutAtNul(texts[field]) != foldedTexts[field];
    }
    if (!differs) {
        return;
    }
    std::array<std::string, meaningCount> stored;
    for (std::size_t field = 0; field < meaningCount; ++field) {
        stored[field] = std::string(cutAtNul(texts[field]));
    }
    const auto at =
        std::lower_bound(originals_.begin(), originals_.end(), key,
                         [](const auto& pair, std::int64_t value) { return pair.first < value; });
    if (at != originals_.end() && at->first == key) {
        at->second = std::move(stored);
    } else {
        originals_.insert(at, {key, std::move(stored)});
    }
}

void MeaningColumn::forget(std::int64_t key) {
    const auto at =
        std::lower_bound(originals_.begin(), originals_.end(), key,
                         [](const auto& pair, std::int64_t value) { return pair.first < value; });
    if (at != originals_.end() && at->first == key) {
        originals_.erase(at);
    }
}

void MeaningColumn::insert(std::uint32_t row, std::int64_t key, const MeaningTexts& texts) {
    std::array<std::string, meaningCount> foldedTexts;
    for (std::size_t field = 0; field < meaningCount; ++field) {
        foldedTexts[field] = lookup::folded(texts[field]);
    }
    std::string bytes;
    encodeRow(foldedTexts, bytes);
    checkSize(rows_.size() + bytes.size());
    const std::uint32_t at =
        row < rowCount_ ? rowStart(row) : static_cast<std::uint32_t>(rows_.size());
    rows_.insert(at, bytes);
    ++rowCount_;
    rebuildCheckpoints();
    remember(key, texts, foldedTexts);
}

void MeaningColumn::erase(std::span<const std::uint32_t> rows, const KeyColumn& keys) {
    if (rows.empty() || rowCount_ == 0) {
        return;
    }
    std::string kept;
    kept.reserve(rows_.size());
    std::size_t next = 0;
    std::size_t at = 0;
    for (std::uint32_t row = 0; row < rowCount_; ++row) {
        const std::size_t end = rows_.find('\0', at) + 1;
        if (next < rows.size() && rows[next] == row) {
            forget(keys[row]);
            ++next;
        } else {
            kept.append(rows_, at, end - at);
        }
        at = end;
    }
    rows_ = std::move(kept);
    rowCount_ -= static_cast<std::uint32_t>(rows.size());
    rebuildCheckpoints();
}

} // namespace lookup
