#pragma once

#include <stdexcept>
#include <string>

namespace store {

// A failure reported by the database engine: its error number and its own description.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int number, const std::string& description);

    int number() const noexcept { return number_; }

private:
    int number_;
};

} // namespace store
