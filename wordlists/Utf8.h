#pragma once

#include <cstddef>
#include <string_view>

// Checks of UTF-8 text as the standard defines it: no overlong forms, no surrogates, nothing
// above U+10FFFF.
namespace wordlists::utf8 {

// Where the first byte that is not part of valid UTF-8 stands, or npos when all are.
std::size_t firstInvalidByte(std::string_view text);
inline bool isValid(std::string_view text) {
    return firstInvalidByte(text) == std::string_view::npos;
}
// True when the text holds at least one valid character of two or more bytes.
bool hasMultibyteCharacter(std::string_view text);

} // namespace wordlists::utf8
