#include "wordlists/WordListError.h"

namespace wordlists {

WordListError::WordListError(const std::string& message)
    : std::runtime_error(message) {}

} // namespace wordlists
