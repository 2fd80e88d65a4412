#include "store/Transaction.h"

#include "store/Connection.h"

namespace store {

Transaction::Transaction(Connection& connection)
    : connection_(connection) {
    connection_.runScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (open_) {
        connection_.rollBack();
    }
}

void Transaction::commit() {
    connection_.runScript("COMMIT");
    open_ = false;
}

} // namespace store
