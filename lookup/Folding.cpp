#include "lookup/Folding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace lookup {
namespace {

struct Fold {
    std::uint32_t from;
    std::uint32_t to; // 0: the character is dropped
};

constexpr Fold foldingTable[] = {
#include "lookup/FoldingTable.inc"
};

static_assert(std::is_sorted(std::begin(foldingTable), std::end(foldingTable),
                             [](const Fold& a, const Fold& b) { return a.from < b.from; }));

// The code point of a well-formed UTF-8 sequence at the start of text and its length, or a
// length of 0 when the bytes there are not one.
std::pair<std::uint32_t, std::size_t> decode(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1Fu, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0Fu, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07u, smallest = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return {0, 0};
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {0, 0};
    }
    return {codePoint, length};
}

void appendUtf8(std::uint32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::string_view cutAtNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

void appendFolded(std::string_view text, std::string& out) {
    text = cutAtNul(text);
    std::size_t i = 0;
    while (i < text.size()) {
        // Most dictionary text is ASCII: take a run of it at once.
        const std::size_t asciiStart = i;
        while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
        }
        if (i > asciiStart) {
            const std::size_t at = out.size();
            out.append(text, asciiStart, i - asciiStart);
            for (std::size_t k = at; k < out.size(); ++k) {
                if (out[k] >= 'A' && out[k] <= 'Z') {
                    out[k] = static_cast<char>(out[k] + ('a' - 'A'));
                }
            }
            continue;
        }
        const auto [codePoint, length] = decode(text.substr(i));
        if (length == 0) {
            out += text[i++];
            continue;
        }
        const auto found = std::lower_bound(
            std::begin(foldingTable), std::end(foldingTable), codePoint,
            [](const Fold& fold, std::uint32_t value) { return fold.from < value; });
        if (found != std::end(foldingTable) && found->from == codePoint) {
            if (found->to != 0) {
                appendUtf8(found->to, out);
            }
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
}

std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendFolded(text, out);
    return out;
}

} // namespace lookup
