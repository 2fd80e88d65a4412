#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace store {

// A dictionary kept as text: one entry a line, Ngoko, Krama Madya and Krama Inggil separated by
// tabs, in UTF-8.
struct TsvEntry {
    std::string word;
    std::string kramaMadya;
    std::string kramaInggil;
};

// Reads every entry; a line without exactly three fields fails with its line number.
std::vector<TsvEntry> readTsvDictionary(std::istream& in);

} // namespace store
