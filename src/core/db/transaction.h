#pragma once

#include "core/db/database.h"

namespace morvel {

/// Rolls back unless committed. While it lasts no other register is inside a transaction, on either engine, so what
/// it has read stays true until it commits. One inside another undoes only its own work, and is durable only with
/// the outermost. Never process events or ask the operator while one is open.
class Transaction {
public:
    explicit Transaction(Database& db) : db(db) { db.begin(); }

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
