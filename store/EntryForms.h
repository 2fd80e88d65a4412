#pragma once

#include <string>

namespace store {

// The three forms of one entry, exactly as stored (UTF-8, untrimmed).
struct EntryForms {
    std::string word;        // Istilah, the Ngoko word
    std::string kramaMadya;  // IstilahDesc
    std::string kramaInggil; // IstilahDes

    bool operator==(const EntryForms&) const = default;
};

} // namespace store
