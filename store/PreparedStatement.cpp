#include "store/PreparedStatement.h"

#include <sqlite3.h>

namespace store {

PreparedStatement::PreparedStatement(Connection& connection, std::string_view sql)
    : connection_(connection) {
    if (sqlite3_prepare_v2(connection_.handle(), sql.data(), static_cast<int>(sql.size()),
                           &statement_, nullptr) != SQLITE_OK) {
        connection_.fail();
    }
}

PreparedStatement::~PreparedStatement() {
    sqlite3_finalize(statement_);
}

void PreparedStatement::bind(std::initializer_list<Parameter> parameters) {
    sqlite3_reset(statement_);
    int index = 1;
    for (const Parameter& parameter : parameters) {
        int code = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
            code = sqlite3_bind_int64(statement_, index, *number);
        } else {
            const auto text = std::get<std::string_view>(parameter);
            // Not copied: every caller keeps its values alive until the statement has run.
            code = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                                       SQLITE_UTF8);
        }
        if (code != SQLITE_OK) {
            connection_.fail();
        }
        ++index;
    }
}

bool PreparedStatement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        connection_.fail();
    }
    return false;
}

int PreparedStatement::run(std::initializer_list<Parameter> parameters) {
    bind(parameters);
    while (step()) {
    }
    const int changed = sqlite3_changes(connection_.handle());
    sqlite3_reset(statement_);
    return changed;
}

} // namespace store
