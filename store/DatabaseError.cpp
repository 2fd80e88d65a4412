#include "store/DatabaseError.h"

namespace store {

DatabaseError::DatabaseError(int number, const std::string& description)
    : std::runtime_error(description)
    , number_(number) {}

} // namespace store
