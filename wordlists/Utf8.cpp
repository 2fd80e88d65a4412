#include "wordlists/Utf8.h"

namespace wordlists::utf8 {
namespace {

// The length of the valid character at the start of the text, or 0 when it is not one.
std::size_t characterLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::size_t firstInvalidByte(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t length = characterLength(text.substr(position));
        if (length == 0) {
            return position;
        }
        position += length;
    }
    return std::string_view::npos;
}

bool hasMultibyteCharacter(std::string_view text) {
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (static_cast<unsigned char>(text[position]) >= 0xC2 &&
            characterLength(text.substr(position)) > 1) {
            return true;
        }
    }
    return false;
}

} // namespace wordlists::utf8
