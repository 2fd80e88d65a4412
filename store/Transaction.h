#pragma once

namespace store {

class Connection;

// A write transaction that takes the write lock at once, so what is read inside it cannot be
// changed by another program before it commits. Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool open_ = true;
};

} // namespace store
