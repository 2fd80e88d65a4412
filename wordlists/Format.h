#pragma once

#include <optional>
#include <string_view>

namespace wordlists {

// The two ways a word list is kept as text.
enum class Format {
    Tsv, // tab-separated, one entry a line, tabs, line breaks and backslashes escaped
    Csv, // comma-separated as spreadsheets write it (RFC 4180)
};

// The format a file name's extension stands for (.tsv, .tab, .txt, .csv), if any.
std::optional<Format> formatForFileName(std::string_view fileName);
// "tsv" or "csv", in any case.
std::optional<Format> formatNamed(std::string_view name);

} // namespace wordlists
