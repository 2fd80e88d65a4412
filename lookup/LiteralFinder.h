#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lookup {

// Finds a fixed run of bytes in a block of text, many times over. With AVX2 it compares the first
// and the last byte of the run against 32 bytes of text at once and checks the rest only where
// both agree, which passes over text that does not match far faster than memmem (used elsewhere).
class LiteralFinder {
public:
    explicit LiteralFinder(std::string_view needle);

    // The first place at or after from where the run starts and ends before end, or nullptr.
    const char* find(const char* from, const char* end) const;
    // Whether one short text holds the run; the run must not be empty.
    bool occursIn(std::string_view text) const;
    // For a block of texts each ended by a NUL (text t follows the t-th NUL), sets bit in
    // marks[t] for every text that holds the run. One pass over the block, counting the NULs on
    // the way, so no text's place needs looking up.
    void markTexts(std::string_view block, std::uint8_t bit, std::uint8_t* marks) const;
    // For the same block, sets beginBit in marks[t] for every text t that begins with the run,
    // and exactBit as well where the text is the run. The run holds no NUL.
    void markBeginnings(std::string_view block, std::uint8_t beginBit, std::uint8_t exactBit,
                        std::uint8_t* marks) const;

private:
    std::string needle_;
};

} // namespace lookup
