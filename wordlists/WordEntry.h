#pragma once

#include <string>

namespace wordlists {

// The three forms of one dictionary entry, as UTF-8 text.
struct WordEntry {
    std::string word;        // Ngoko
    std::string kramaMadya;  // Krama Madya
    std::string kramaInggil; // Krama Inggil

    friend bool operator==(const WordEntry&, const WordEntry&) = default;
};

} // namespace wordlists
