#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace legacy {

// Why an old dictionary file cannot be converted; the text names the file and what is wrong
// with it, in words a user can act on, in the user's language (what a damaged file holds
// wrongly stays in the reader's own words). Nothing has been written when it is thrown.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const char* description);
    explicit ConversionError(const std::string& description);
    explicit ConversionError(const QString& description);
};

} // namespace legacy
