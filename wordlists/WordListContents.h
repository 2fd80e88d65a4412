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

// Why a row cannot become an entry.
enum class Rejection {
    NotUtf8,       // the row's bytes are not UTF-8
    OnlyNgoko,     // one field: no Krama Madya and no Krama Inggil
    NoKramaInggil, // two fields
    TooManyFields, // more fields than the columns
};

// A row that cannot become an entry, and why; the texts are made where they are shown.
struct RejectedRow {
    std::size_t line;
    Rejection reason;
    std::size_t fields = 0;  // for TooManyFields: how many the row has
    std::size_t columns = 0; // for TooManyFields: how many the header names, or three without one
};

// Everything a word list file holds: its rows, in file order, and the rows it rejects.
struct WordListContents {
    std::vector<ReadRow> rows;
    std::vector<RejectedRow> rejected;
};

} // namespace wordlists
