#pragma once

#include "wordlists/Format.h"

#include <iosfwd>
#include <string_view>

namespace wordlists {

// Writes a word list: the header line first, then one row per entry, so that every value reads
// back byte for byte.
class WordListWriter {
public:
    WordListWriter(std::ostream& out, Format format);

    void write(std::string_view word, std::string_view kramaMadya, std::string_view kramaInggil);

private:
    void writeTsvField(std::string_view value);
    void writeCsvField(std::string_view value);

    std::ostream& out_;
    Format format_;
};

} // namespace wordlists
