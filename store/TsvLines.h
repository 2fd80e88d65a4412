#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace store {

// The three fields of a line of tab-separated text.
using TsvFields = std::array<std::string, 3>;

// Hands over the three fields of each line of tab-separated text (UTF-8; a line may end in CRLF),
// with the line's number. Blank lines are passed over, and so are lines starting with '#' when
// comments are allowed. A line with fewer than two tabs fails with lineError(source, its number,
// malformed); the third field keeps any further tabs.
void forEachTsvLine(std::istream& in, std::string_view source, std::string_view malformed,
                    bool commentsAllowed,
                    const std::function<void(int lineNumber, TsvFields& fields)>& onLine);

// A fault on a line of a text file: "<source>, line <n>: <why>", or "line <n>: <why>" without a
// source.
std::runtime_error lineError(std::string_view source, int lineNumber, std::string_view why);

} // namespace store
