#pragma once

namespace store {

class Connection;

// Changes made while it lives take effect together on commit(), or not at all: leaving without
// commit() rolls every one of them back.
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
