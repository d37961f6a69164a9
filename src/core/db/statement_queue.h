#pragma once

#include "core/db/link.h"

#include <QStringList>

#include <vector>

namespace morvel {

/// The statements of the open transaction that wait to go to the server with the next one, in one round trip; the
/// first of them may be those that open the transaction, which then has not reached the server yet.
class StatementQueue {
public:
    struct Taken {
        std::vector<Link::Statement> statements;
        bool opens = false; ///< they open the transaction
    };

    /// Queues the statements that open a transaction; the rows of the last go to `use`.
    void open(const QStringList& statements, RowHandler use);
    void add(Link::Statement statement) { waiting.push_back(std::move(statement)); }

    /// All that waits, which then waits no longer.
    Taken take();
    /// All that waits but the last, which is handed out alone.
    std::pair<Taken, Link::Statement> takeWithLast();

    /// Forgets what waits, when the transaction is given up before it reached the server.
    void clear();

    bool empty() const { return waiting.empty(); }
    bool opening() const { return opens; }
    /// Whether nothing waits but the statements that open the transaction.
    bool onlyOpening() const { return opens && waiting.size() == openingSize; }

private:
    std::vector<Link::Statement> waiting;
    bool opens = false;
    std::size_t openingSize = 0;
};

} // namespace morvel
