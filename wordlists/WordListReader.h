#pragma once

#include "wordlists/Format.h"
#include "wordlists/WordListContents.h"

#include <string_view>

namespace wordlists {

// Reads a whole word list file. A header line (ngoko, krama_madya, krama_inggil) is skipped, and
// so are empty lines. A row that is not three forms, or not UTF-8, is rejected with its line; the
// rest are still read. A file that cannot be read as a word list at all (another encoding, a quote
// that is never closed) fails with a WordListError that says why.
WordListContents readWordList(std::string_view bytes, Format format);

} // namespace wordlists
