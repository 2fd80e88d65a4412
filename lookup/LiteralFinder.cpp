#include "lookup/LiteralFinder.h"

#include "lookup/MarkWindow.h"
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
// known at once.
__attribute__((target("avx2,popcnt,bmi"))) const char*
markAvx2(const char* from, const char* end, const std::string& needle, std::uint8_t bit,
         std::uint8_t* marks, std::uint32_t& textReached) {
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
                marks[text + static_cast<std::uint32_t>(__builtin_popcountll(nuls & before))] |=
                    bit;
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

// Of the places found among 64 from `at`, whose first three bytes and last byte agree with the
// needle's, those where the bytes between (a needle longer than four) agree too.
std::uint64_t middleAlike(const char* at, const std::string& needle, std::uint64_t found) {
    const std::size_t length = needle.size();
    if (length <= 4) {
        return found;
    }
    for (std::uint64_t left = found; left != 0; left &= left - 1) {
        const int place = __builtin_ctzll(left);
        if (std::memcmp(at + place + 3, needle.data() + 3, length - 4) != 0) {
            found &= ~(std::uint64_t{1} << place);
        }
    }
    return found;
}

// The bytes among 32 that are the byte given, as bits.
__attribute__((target("avx2"))) inline std::uint32_t bytesEqual(const char* at, char byte) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), _mm256_set1_epi8(byte))));
}

// The same for 64 bytes.
__attribute__((target("avx2"))) inline std::uint64_t bytesEqual64(const char* at, char byte) {
    return bytesEqual(at, byte) | (static_cast<std::uint64_t>(bytesEqual(at + 32, byte)) << 32);
}

// Where the texts beginning with the needle start among 64 bytes at `at`, given where texts start
// (after a NUL) there: the needle's first bytes and its last one are compared for all 64 places at
// once, and the bytes between, for a needle longer than four, at each place left.
__attribute__((target("avx2,popcnt,bmi"))) inline std::uint64_t
beginningsAvx2(const char* at, const std::string& needle, std::uint64_t starts) {
    const std::size_t length = needle.size();
    std::uint64_t found = starts & bytesEqual64(at, needle.front());
    if (found == 0) {
        return 0;
    }
    found &= bytesEqual64(at + length - 1, needle.back());
    for (std::size_t each = 1; each < std::min<std::size_t>(length - 1, 3) && found != 0; ++each) {
        found &= bytesEqual64(at + each, needle[each]);
    }
    return middleAlike(at, needle, found);
}

// The texts beginning with the needle, 64 bytes at a time, a step each.
__attribute__((target("avx2,popcnt,bmi"))) const char*
markBeginningsAvx2(const char* from, const char* end, const std::string& needle,
                   std::uint8_t beginBit, std::uint8_t exactBit, std::uint8_t* marks,
                   std::uint32_t& textReached, bool& atStart) {
    std::uint32_t text = textReached;
    std::uint64_t carry = atStart ? 1 : 0;
    const std::size_t length = needle.size();
    const char* at = from;
    for (; at + length + 64 <= end; at += 64) {
        const std::uint64_t nuls = nulsAt(at) | (static_cast<std::uint64_t>(nulsAt(at + 32)) << 32);
        const std::uint64_t starts = (nuls << 1) | carry;
        carry = nuls >> 63;
        for (std::uint64_t found = beginningsAvx2(at, needle, starts); found != 0;
             found &= found - 1) {
            const int place = __builtin_ctzll(found);
            const std::uint64_t before = (std::uint64_t{1} << place) - 1;
            marks[text + static_cast<std::uint32_t>(__builtin_popcountll(nuls & before))] |=
                at[place + static_cast<std::ptrdiff_t>(length)] == '\0' ? beginBit | exactBit
                                                                        : beginBit;
        }
        text += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    textReached = text;
    atStart = carry != 0;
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
    // Which texts hold a hit, chunk after chunk.
    TextsWithHits texts;
    MarkWindow window(marks, text, bit);
    const char* at = from;
    for (; at + length - 1 + 64 <= end; at += 64) {
        const __m512i bytes = _mm512_loadu_si512(at);
        const std::uint64_t nuls = _mm512_testn_epi8_mask(bytes, bytes);
        const std::uint64_t hits =
            _mm512_cmpeq_epi8_mask(bytes, first) &
            _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(at + length - 1), last);
        window.mark(text, _pext_u64(texts.endedIn(nuls, hits), nuls));
        text += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
    }
    window.finish();
    if (texts.pending()) {
        marks[text] |= bit;
    }
    textReached = text;
    return at;
}

// The bytes among 64 that are the byte given, as bits.
__attribute__((target("avx512f,avx512bw"))) inline std::uint64_t bytesEqual512(const char* at,
                                                                               char byte) {
    return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(at), _mm512_set1_epi8(byte));
}

// The texts beginning with the needle, 64 bytes at a time, with no step a text: the places found
// are picked out of the places where texts start, which number the texts from the first starting
// in the chunk, and a mark window sets them.
__attribute__((target("avx512f,avx512bw,popcnt,bmi,bmi2"))) const char*
markBeginningsAvx512(const char* from, const char* end, const std::string& needle,
                     std::uint8_t beginBit, std::uint8_t exactBit, std::uint8_t* marks,
                     std::uint32_t& textReached, bool& atStart) {
    std::uint32_t text = textReached;
    std::uint64_t carry = atStart ? 1 : 0;
    const std::size_t length = needle.size();
    MarkWindow beginning(marks, text, beginBit);
    MarkWindow exact(marks, text, exactBit);
    const char* at = from;
    for (; at + length + 64 <= end; at += 64) {
        const __m512i bytes = _mm512_loadu_si512(at);
        const std::uint64_t nuls = _mm512_testn_epi8_mask(bytes, bytes);
        const std::uint64_t starts = (nuls << 1) | carry;
        // The first text starting here: the one after the NUL before the chunk, or after its
        // first NUL.
        const std::uint32_t firstText = text + 1 - static_cast<std::uint32_t>(carry);
        carry = nuls >> 63;
        text += static_cast<std::uint32_t>(__builtin_popcountll(nuls));
        std::uint64_t found =
            starts & _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(needle.front()));
        if (found == 0) {
            continue;
        }
        found &= bytesEqual512(at + length - 1, needle.back());
        for (std::size_t each = 1; each < std::min<std::size_t>(length - 1, 3); ++each) {
            found &= bytesEqual512(at + each, needle[each]);
        }
        found = middleAlike(at, needle, found);
        const __m512i after = _mm512_loadu_si512(at + length);
        const std::uint64_t ended = found & _mm512_testn_epi8_mask(after, after);
        beginning.mark(firstText, _pext_u64(found, starts));
        exact.mark(firstText, _pext_u64(ended, starts));
    }
    beginning.finish();
    exact.finish();
    textReached = text;
    atStart = carry != 0;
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
    const std::size_t length = needle_.size();
    const char* at = block.data();
    const char* const end = at + block.size();
    std::uint32_t text = 0;
    if (length == 0 || block.size() < length) {
        return;
    }
#ifdef LORVANI_X86_SCAN
    if (hasAvx512 && length <= 2 && needle_.find('\0') == std::string::npos) {
        at = markDenseAvx512(at, end, needle_, bit, marks, text);
    } else if (hasAvx2 && length <= 2 && needle_.find('\0') == std::string::npos) {
        at = markDenseAvx2(at, end, needle_, bit, marks, text);
    } else if (hasAvx2) {
        at = markAvx2(at, end, needle_, bit, marks, text);
    }
#endif
    // The rest, or all without AVX2: from hit to hit, counting the NULs passed.
    while (const char* hit = find(at, end)) {
        text += static_cast<std::uint32_t>(std::count(at, hit, '\0'));
        marks[text] |= bit;
        // The run holds no NUL: the next text starts after the NUL that ends this one.
        const void* textEnd = std::memchr(hit, '\0', static_cast<std::size_t>(end - hit));
        if (textEnd == nullptr) {
            return;
        }
        at = static_cast<const char*>(textEnd) + 1;
        ++text;
    }
}

void LiteralFinder::markBeginnings(std::string_view block, std::uint8_t beginBit,
                                   std::uint8_t exactBit, std::uint8_t* marks) const {
    const std::size_t length = needle_.size();
    const char* at = block.data();
    const char* const end = at + block.size();
    std::uint32_t text = 0;
    bool atStart = true;
    if (length == 0 || needle_.find('\0') != std::string::npos) {
        return;
    }
#ifdef LORVANI_X86_SCAN
    if (hasAvx512) {
        at = markBeginningsAvx512(at, end, needle_, beginBit, exactBit, marks, text, atStart);
    } else if (hasAvx2) {
        at = markBeginningsAvx2(at, end, needle_, beginBit, exactBit, marks, text, atStart);
    }
#endif
    // The rest, or all without AVX2: text by text.
    while (at < end) {
        if (!atStart) {
            const void* nul = std::memchr(at, '\0', static_cast<std::size_t>(end - at));
            if (nul == nullptr) {
                return;
            }
            at = static_cast<const char*>(nul) + 1;
            ++text;
        }
        atStart = false;
        const auto room = static_cast<std::size_t>(end - at);
        if (room >= length && std::memcmp(at, needle_.data(), length) == 0) {
            marks[text] |= room > length && at[length] == '\0' ? beginBit | exactBit : beginBit;
        }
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
