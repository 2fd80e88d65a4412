#pragma once

#include <cstdint>

namespace lookup {

// Which texts (each ended by a NUL) hold a hit, told a chunk of 64 bytes at a time: given the
// chunk's NULs and its hits, a bit a byte, subtracting the hits from the NULs clears the NUL of
// every text ending in the chunk that holds a hit (the borrow of a text's hits stops at its own
// NUL). A text running on past the chunk carries whether it holds one into the next.
class TextsWithHits {
public:
    // The NULs of the chunk that end a text holding a hit.
    std::uint64_t endedIn(std::uint64_t nuls, std::uint64_t hits) {
        if (nuls == 0) {
            pending_ = pending_ || hits != 0;
            return 0;
        }
        std::uint64_t ended = nuls & ~(nuls - hits);
        if (pending_) {
            ended |= nuls & (0 - nuls);
        }
        const int lastNul = 63 - __builtin_clzll(nuls);
        pending_ = lastNul < 63 && (hits >> (lastNul + 1)) != 0;
        return ended;
    }
    // Whether the text running on past the last chunk holds a hit.
    bool pending() const noexcept { return pending_; }

    // Sets bit in the marks of the texts whose NULs `ended` picks out of the chunk's; marks[0] is
    // the mark of the first text ending in the chunk.
    static void mark(std::uint8_t* marks, std::uint64_t ended, std::uint64_t nuls,
                     std::uint8_t bit) {
        for (; ended != 0; ended &= ended - 1) {
            const std::uint64_t before = (ended & (0 - ended)) - 1;
            marks[__builtin_popcountll(nuls & before)] |= bit;
        }
    }

private:
    bool pending_ = false;
};

} // namespace lookup
