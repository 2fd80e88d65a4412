#include "legacy/ConversionError.h"

namespace legacy {

ConversionError::ConversionError(const char* description)
    : std::runtime_error(description) {}

ConversionError::ConversionError(const std::string& description)
    : std::runtime_error(description) {}

ConversionError::ConversionError(const QString& description)
    : std::runtime_error(description.toStdString()) {}

} // namespace legacy
