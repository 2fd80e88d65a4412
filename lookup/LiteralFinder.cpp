#include "lookup/LiteralFinder.h"

#include "lookup/TextsWithHits.h"
#include "lookup/VectorWidth.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define LORVANI_X86_SCAN 1
#include <immintrin.h>
#endif

namespace lookup {
namespace {

#ifdef LORVANI_X86_SCAN

// The test of 32 positions at once: a candidate is a position whose first byte and whose last
// byte (length - 1 further on) agree with the needle's; only candidates are compared in full.
struct EdgeBytes {
    std::size_t length;
    __m256i first;
    __m256i last;
};

__attribute__((target("avx2"))) EdgeBytes edgeBytesOf(const std::string& needle) {
    return {needle.size(), _mm256_set1_epi8(needle.front()), _mm256_set1_epi8(needle.back())};
}

// The candidates among the 32 positions from at, as bits.
__attribute__((target("avx2"))) inline std::uint32_t candidates(const EdgeBytes& edges,
                                                                const char* at) {
    const __m256i starts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i ends =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + edges.length - 1));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_and_si256(
        _mm256_cmpeq_epi8(starts, edges.first), _mm256_cmpeq_epi8(ends, edges.last))));
}

__attribute__((target("avx2"))) const char* findAvx2(const char* from, const char* end,
                                                     const std::string& needle) {
    const EdgeBytes edges = edgeBytesOf(needle);
    const char* at = from;
    for (; at + edges.length - 1 + 32 <= end; at += 32) {
        for (std::uint32_t mask = candidates(edges, at); mask != 0; mask &= mask - 1) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(at + bit + 1, needle.data() + 1, edges.length - 2) == 0) {
                return at + bit;
            }
        }
    }
    return static_cast<const char*>(
        memmem(at, static_cast<std::size_t>(end - at), needle.data(), edges.length));
}

// The NULs among 32 bytes, as bits.
__attribute__((target("avx2"))) inline std::uint32_t nulsAt(const char* at) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_setzero_si256())));
}

// The same test, 64 bytes at a time, with the NULs among them counted so that each hit's text is
// known at once. Whether a hit ends its text is looked at only when that sets another bit.
template <bool endingApart>
__attribute__((target("avx2,popcnt,bmi"))) const char*
markAvx2(const char* from, const char* end, const std::string& needle, std::uint8_t bit,
         std::uint8_t endingBit, std::uint8_t* marks, std::uint32_t& textReached) {
    // Kept in a register: the marks, being bytes, could otherwise be the count itself.
    std::uint32_t text = textReached;
    const EdgeBytes edges = edgeBytesOf(needle);
    const std::size_t length = edges.length;
    const char* at = from;
    for (; at + length - 1 + 64 <= end; at += 64) {
        const std::uint64_t nuls = nulsAt(at) | (static_cast<std::uint64_t>(nulsAt(at + 32)) << 32);
        std::uint64_t hits =
            candidates(edges, at) | (static_cast<std::uint64_t>(candidates(edges, at + 32)) << 32);
        while (hits != 0) {
            const int place = __builtin_ctzll(hits);
            // Runs of one or two bytes are settled by the two compared bytes.
            if (length <= 2 || std::memcmp(at + place + 1, needle.data() + 1, length - 2) == 0) {
                const std::uint64_t before = (std::uint64_t{1} << place) - 1;
                const char* const after = at + place + length;
                marks[text + static_cast<std::uint32_t>(__builtin_popcountll(nuls & before))] |=
                    endingApart && after < end && *after == '\0' ? endingBit : bit;
                // The text is marked: pass over its other hits, up to the NUL that ends it.
                const std::uint64_t laterNuls = nuls & ~before & ~(std::uint64_t{1} << place);
                hits &= laterNuls == 0 ? 0 : ~((laterNuls & (0 - laterNuls)) - 1);
                continue;
            }
            hits &= hits - 1;
        }
        text += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    textReached = text;
    return at;
}

// For a run of one or two bytes without a NUL, whose hits may be in most texts: 64 bytes at a
// time, with no step a hit. Subtracting the hits from the NULs clears the NUL of each text ending
// in the chunk that holds a hit (the borrow of a text's hits stops at its own NUL), and only
// those texts take a step.
__attribute__((target("avx2,popcnt,bmi,lzcnt"))) const char*
markDenseAvx2(const char* from, const char* end, const std::string& needle, std::uint8_t bit,
              std::uint8_t* marks, std::uint32_t& textReached) {
    std::uint32_t text = textReached;
    const EdgeBytes edges = edgeBytesOf(needle);
    // Which texts hold a hit, chunk after chunk.
    TextsWithHits texts;
    const char* at = from;
    for (; at + edges.length - 1 + 64 <= end; at += 64) {
        const std::uint64_t nuls = nulsAt(at) | (static_cast<std::uint64_t>(nulsAt(at + 32)) << 32);
        const std::uint64_t hits =
            candidates(edges, at) | (static_cast<std::uint64_t>(candidates(edges, at + 32)) << 32);
        TextsWithHits::mark(marks + text, texts.endedIn(nuls, hits), nuls, bit);
        text += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    if (texts.pending()) {
        marks[text] |= bit;
    }
    textReached = text;
    return at;
}

const bool hasAvx2 = allowedVectorWidth() >= VectorWidth::avx2 && __builtin_cpu_supports("avx2");

// For a run of one or two bytes without a NUL, whose hits may be in most texts: 64 bytes at a
// time, with no step a hit. The texts ending in the chunk that hold a hit are told at once:
// subtracting the hits from the NULs clears the NUL of each such text (the borrow of a text's
// hits stops at its own NUL), and those marks are set by one masked store.
__attribute__((target("avx512f,avx512bw,popcnt,bmi,bmi2,lzcnt"))) const char*
markDenseAvx512(const char* from, const char* end, const std::string& needle, std::uint8_t bit,
                std::uint8_t* marks, std::uint32_t& textReached) {
    std::uint32_t text = textReached;
    const std::size_t length = needle.size();
    const __m512i first = _mm512_set1_epi8(needle.front());
    const __m512i last = _mm512_set1_epi8(needle.back());
    const __m512i bits = _mm512_set1_epi8(static_cast<char>(bit));
    // Which texts hold a hit, chunk after chunk.
    TextsWithHits texts;
    const char* at = from;
    for (; at + length - 1 + 64 <= end; at += 64) {
        const __m512i bytes = _mm512_loadu_si512(at);
        const std::uint64_t nuls = _mm512_testn_epi8_mask(bytes, bytes);
        const std::uint64_t hits =
            _mm512_cmpeq_epi8_mask(bytes, first) &
            _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(at + length - 1), last);
        const auto marked = static_cast<__mmask64>(_pext_u64(texts.endedIn(nuls, hits), nuls));
        if (marked != 0) {
            const __m512i before = _mm512_maskz_loadu_epi8(marked, marks + text);
            _mm512_mask_storeu_epi8(marks + text, marked, _mm512_or_si512(before, bits));
        }
        text += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    if (texts.pending()) {
        marks[text] |= bit;
    }
    textReached = text;
    return at;
}

const bool hasAvx512 = allowedVectorWidth() >= VectorWidth::avx512 &&
                       __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("bmi2");

#endif

} // namespace

LiteralFinder::LiteralFinder(std::string_view needle)
    : needle_(needle) {}

const char* LiteralFinder::find(const char* from, const char* end) const {
    const std::size_t length = needle_.size();
    if (length == 0 || from >= end || static_cast<std::size_t>(end - from) < length) {
        return length == 0 && from <= end ? from : nullptr;
    }
    if (length == 1) {
        return static_cast<const char*>(
            std::memchr(from, needle_.front(), static_cast<std::size_t>(end - from)));
    }
#ifdef LORVANI_X86_SCAN
    if (hasAvx2) {
        return findAvx2(from, end, needle_);
    }
#endif
    return static_cast<const char*>(
        memmem(from, static_cast<std::size_t>(end - from), needle_.data(), length));
}

void LiteralFinder::markTexts(std::string_view block, std::uint8_t bit, std::uint8_t* marks) const {
    markTexts(block, bit, marks, bit);
}

void LiteralFinder::markTexts(std::string_view block, std::uint8_t bit, std::uint8_t* marks,
                              std::uint8_t endingBit) const {
    const std::size_t length = needle_.size();
    const char* at = block.data();
    const char* const end = at + block.size();
    std::uint32_t text = 0;
    if (length == 0 || block.size() < length) {
        return;
    }
#ifdef LORVANI_X86_SCAN
    if (hasAvx512 && endingBit == bit && length <= 2 && needle_.find('\0') == std::string::npos) {
        at = markDenseAvx512(at, end, needle_, bit, marks, text);
    } else if (hasAvx2 && endingBit == bit && length <= 2 &&
               needle_.find('\0') == std::string::npos) {
        at = markDenseAvx2(at, end, needle_, bit, marks, text);
    } else if (hasAvx2) {
        at = endingBit == bit ? markAvx2<false>(at, end, needle_, bit, endingBit, marks, text)
                              : markAvx2<true>(at, end, needle_, bit, endingBit, marks, text);
    }
#endif
    // The rest, or all without AVX2: from hit to hit, counting the NULs passed.
    while (const char* hit = find(at, end)) {
        text += static_cast<std::uint32_t>(std::count(at, hit, '\0'));
        const char* const after = hit + length;
        marks[text] |= after < end && *after == '\0' ? endingBit : bit;
        // The run holds no NUL: the next text starts after the NUL that ends this one.
        const void* textEnd = std::memchr(hit, '\0', static_cast<std::size_t>(end - hit));
        if (textEnd == nullptr) {
            return;
        }
        at = static_cast<const char*>(textEnd) + 1;
        ++text;
    }
}

bool LiteralFinder::occursIn(std::string_view text) const {
    // Texts are short: a plain loop beats setting up memmem for each.
    const std::size_t length = needle_.size();
    if (text.size() < length) {
        return false;
    }
    const char first = needle_.front();
    if (length == 1) {
        return std::memchr(text.data(), first, text.size()) != nullptr;
    }
    const std::size_t lastStart = text.size() - length;
    for (std::size_t at = 0; at <= lastStart; ++at) {
        if (text[at] == first &&
            std::memcmp(text.data() + at + 1, needle_.data() + 1, length - 1) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace lookup
