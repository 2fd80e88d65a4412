#pragma once

#include "wordlists/WordEntry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace wordlists {

// A row read from a word list, with the line of the file it starts on (counted from 1).
struct ReadRow {
    std::size_t line;
    WordEntry entry;
};

// A row that cannot become an entry, and why.
struct RejectedRow {
    std::size_t line;
    std::string reason;
};

// Everything a word list file holds: its rows, in file order, and the rows it rejects.
struct WordListContents {
    std::vector<ReadRow> rows;
    std::vector<RejectedRow> rejected;
};

} // namespace wordlists
