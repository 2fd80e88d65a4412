#pragma once

#include <string>
#include <string_view>

namespace lookup {

// Text as the search and the list order see it: every letter in lower case and without its
// accents ("WÉTAN" -> "wetan"). Each character folds to one character or, for a loose accent, to
// none; other scripts, digits and signs stay as they are, and so do bytes that are not UTF-8.
// The text is cut at an embedded NUL, as the engine's LIKE reads it.
void appendFolded(std::string_view text, std::string& out);
std::string folded(std::string_view text);

// The text up to its first NUL.
std::string_view cutAtNul(std::string_view text);

} // namespace lookup
