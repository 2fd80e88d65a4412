#pragma once

#include <stdexcept>
#include <string>

namespace legacy {

// Why an old dictionary file cannot be converted; the text names the file and what is wrong
// with it, in words a user can act on. Nothing has been written when it is thrown.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& description);
};

} // namespace legacy
