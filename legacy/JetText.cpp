#include "legacy/JetText.h"

#include "legacy/ConversionError.h"

#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <vector>

namespace legacy {
namespace {

void appendUtf8(std::string& out, std::uint32_t codePoint) {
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

std::vector<std::uint16_t> codeUnits(std::string_view stored) {
    const auto byte = [&stored](std::size_t i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(stored[i]));
    };
    std::vector<std::uint16_t> units;
    const bool compressed = stored.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE;
    if (!compressed) {
        if (stored.size() % 2 != 0) {
            throw ConversionError("a text value has an odd number of bytes for UTF-16");
        }
        for (std::size_t i = 0; i < stored.size(); i += 2) {
            units.push_back(static_cast<std::uint16_t>(byte(i) | (byte(i + 1) << 8)));
        }
        return units;
    }
    bool oneByte = true;
    for (std::size_t i = 2; i < stored.size();) {
        if (byte(i) == 0) {
            oneByte = !oneByte;
            ++i;
        } else if (oneByte) {
            units.push_back(byte(i));
            ++i;
        } else if (i + 1 < stored.size()) {
            units.push_back(static_cast<std::uint16_t>(byte(i) | (byte(i + 1) << 8)));
            i += 2;
        } else {
            throw ConversionError("a compressed text value ends in the middle of a character");
        }
    }
    return units;
}

struct IconvCloser {
    iconv_t handle;
    ~IconvCloser() { iconv_close(handle); }
};

} // namespace

std::string JetText::fromJet4(std::string_view stored) {
    const std::vector<std::uint16_t> units = codeUnits(stored);
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            throw ConversionError("a text value holds half of a UTF-16 surrogate pair");
        } else {
            appendUtf8(text, unit);
        }
    }
    return text;
}

std::string JetText::fromCodePage(std::string_view stored, int codePage) {
    const std::string name = "CP" + std::to_string(codePage == 0 ? 1252 : codePage);
    const iconv_t handle = iconv_open("UTF-8", name.c_str());
    if (handle == reinterpret_cast<iconv_t>(-1)) {
        throw ConversionError("the database's code page " + std::to_string(codePage) +
                              " is not known on this system");
    }
    const IconvCloser closer{handle};
    std::string text(stored.size() * 4, '\0');
    auto* in = const_cast<char*>(stored.data());
    std::size_t inLeft = stored.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    if (iconv(handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        throw ConversionError("a text value has bytes that are not text in code page " +
                              std::to_string(codePage));
    }
    text.resize(text.size() - outLeft);
    return text;
}

} // namespace legacy
