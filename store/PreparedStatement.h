#pragma once

#include "store/Connection.h"

#include <memory>
#include <string_view>

struct sqlite3_stmt;

namespace store {

// One statement compiled once and run as often as needed, each time with new bound values.
class PreparedStatement {
public:
    PreparedStatement(Connection& connection, std::string_view sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // Binds the values to ?1, ?2, ... in order, replacing those of the last run.
    void bind(std::initializer_list<Parameter> parameters);
    // Steps to the next result row; false when there is none left.
    bool step();
    // Runs a statement that changes data to its end and returns the number of rows it changed;
    // the statement is ready to run again afterwards.
    int run(std::initializer_list<Parameter> parameters);

    sqlite3_stmt* handle() const noexcept { return statement_; }

private:
    Connection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace store
