#include "store/Transaction.h"

#include "store/Connection.h"

#include <sqlite3.h>

namespace store {

Transaction::Transaction(Connection& connection)
    : connection_(connection) {
    // Takes the write lock at once, so another program's write cannot slip in half-way.
    connection_.runScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (open_) {
        // Nothing to report from here; the failure that brought us here is already on its way.
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    connection_.runScript("COMMIT");
    open_ = false;
}

} // namespace store
