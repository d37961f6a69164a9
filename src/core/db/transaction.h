#pragma once

#include "core/db/database.h"

namespace morvel {

/// Rolls back unless committed. From its first statement until it ends no other register is inside a transaction, on
/// either engine, so what it has read stays true until it commits. One inside another is durable only with the
/// outermost. Rolled back, it takes the outermost with it, unless it was opened with `Nesting::UndoesItsOwn` for a
/// caller that catches its failure and goes on; only that one costs a savepoint. Never process events or ask the
/// operator while one is open.
class Transaction {
public:
    explicit Transaction(Database& db, Nesting nesting = Nesting::FailsAll) : db(db) { db.begin(nesting); }

    ~Transaction()
    {
        if (!committed)
            db.rollBack();
    }

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        committed = true; // a commit that fails has rolled back already
        db.commit();
    }

private:
    Database& db;
    bool committed = false;
};

} // namespace morvel
