#include "legacy/ConversionError.h"

namespace legacy {

ConversionError::ConversionError(const std::string& description)
    : std::runtime_error(description) {}

} // namespace legacy
