#pragma once

#include <stdexcept>
#include <string>

namespace wordlists {

// A word list that cannot be read at all; the message says why and what to do about it.
class WordListError : public std::runtime_error {
public:
    explicit WordListError(const std::string& message);
};

} // namespace wordlists
