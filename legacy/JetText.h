#pragma once

#include <string>
#include <string_view>

namespace legacy {

// Turns the bytes Jet keeps for a text value into UTF-8, exactly. Both throw ConversionError for
// bytes that are not text in the format they claim.
class JetText {
public:
    // Jet 4 keeps text as UTF-16 (little-endian), or "compressed": after the marker FF FE, runs of
    // characters below U+0100 take one byte each, a zero byte switching between the two modes.
    static std::string fromJet4(std::string_view stored);
    // Jet 3 keeps text in the Windows code page the database was made with (1252 when unknown).
    static std::string fromCodePage(std::string_view stored, int codePage);
};

} // namespace legacy
