#pragma once

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace lookup {

// Sets a bit in the marks of rows found a chunk at a time, gathering them as bits for a window of
// 64 rows and writing each window once. Writing each chunk's marks at once (a masked load and
// store of the 64 marks from its first row) made the next chunk's load, which overlaps that store,
// wait for it to reach the cache: a masked store is not forwarded to a later load.
class MarkWindow {
public:
    // Rows before firstRow are not marked.
    MarkWindow(std::uint8_t* marks, std::uint32_t firstRow, std::uint8_t bit)
        : marks_(marks)
        , start_(firstRow & ~63u)
        , bit_(bit) {}

    // Marks row + i for each bit i of rows; row is never less than the one before (or firstRow).
    __attribute__((target("avx512f,avx512bw"))) void mark(std::uint32_t row, std::uint64_t rows) {
        if (rows == 0) {
            return;
        }
        if (row - start_ >= 64) {
            // Past the window: it is written, and so is the next when the row is past that too.
            write(start_, low_);
            if (row - start_ >= 128) {
                write(start_ + 64, high_);
                high_ = 0;
            }
            low_ = high_;
            high_ = 0;
            start_ = row & ~63u;
        }
        const std::uint32_t offset = row - start_;
        low_ |= rows << offset;
        // rows >> (64 - offset), with no shift by 64 when offset is 0.
        high_ |= (rows >> 1) >> (63 - offset);
    }
    // Writes what is left; the window is not used after.
    __attribute__((target("avx512f,avx512bw"))) void finish() {
        write(start_, low_);
        write(start_ + 64, high_);
        low_ = 0;
        high_ = 0;
    }

private:
    __attribute__((target("avx512f,avx512bw"))) void write(std::uint32_t row,
                                                           std::uint64_t rows) const {
        if (rows == 0) {
            return;
        }
        const auto picked = static_cast<__mmask64>(rows);
        const __m512i before = _mm512_maskz_loadu_epi8(picked, marks_ + row);
        _mm512_mask_storeu_epi8(marks_ + row, picked,
                                _mm512_or_si512(before, _mm512_set1_epi8(static_cast<char>(bit_))));
    }

    std::uint8_t* marks_;
    std::uint32_t start_;
    std::uint8_t bit_;
    std::uint64_t low_ = 0;  // rows start_ to start_ + 63
    std::uint64_t high_ = 0; // the 64 rows after those
};

} // namespace lookup

#endif
