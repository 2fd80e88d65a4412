#include "lookup/LiteralFinder.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define LORVANI_X86_SCAN 1
#include <immintrin.h>
#endif

namespace lookup {
namespace {

#ifdef LORVANI_X86_SCAN

// Checks 32 positions per step: a candidate is a position whose first byte and whose last byte
// (length - 1 further on) agree with the needle's; only candidates are compared in full.
__attribute__((target("avx2"))) const char* findAvx2(const char* from, const char* end,
                                                     const std::string& needle) {
    const std::size_t length = needle.size();
    const __m256i first = _mm256_set1_epi8(needle.front());
    const __m256i last = _mm256_set1_epi8(needle.back());
    const char* at = from;
    for (; at + length - 1 + 32 <= end; at += 32) {
        const __m256i starts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i ends = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + length - 1));
        auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi8(starts, first), _mm256_cmpeq_epi8(ends, last))));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(at + bit + 1, needle.data() + 1, length - 2) == 0) {
                return at + bit;
            }
            mask &= mask - 1;
        }
    }
    return static_cast<const char*>(
        memmem(at, static_cast<std::size_t>(end - at), needle.data(), length));
}

const bool hasAvx2 = __builtin_cpu_supports("avx2");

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

} // namespace lookup
