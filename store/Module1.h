#pragma once

#include "store/Connection.h"

#include <memory>
#include <string>
#include <string_view>

// What the whole program shares: its one database connection and the quoting of text for SQL
// literals.
namespace Module1 {

// The program-wide connection to the dictionary; opened at start-up, lives for the whole run.
extern std::unique_ptr<store::Connection> gConnection;

// Doubles every apostrophe, so that the text can stand inside an apostrophe-delimited SQL literal.
std::string EscapeQuotes(std::string_view text);

} // namespace Module1
