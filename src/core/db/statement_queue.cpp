#include "core/db/statement_queue.h"

namespace morvel {

void StatementQueue::open(const QStringList& statements, RowHandler use)
{
    for (const QString& statement : statements)
        waiting.push_back({statement, {}, {}});
    waiting.back().use = std::move(use);
    opens = true;
    openingSize = waiting.size();
}

StatementQueue::Taken StatementQueue::take()
{
    Taken taken{std::move(waiting), std::exchange(opens, false)};
    waiting.clear();
    return taken;
}

std::pair<StatementQueue::Taken, Link::Statement> StatementQueue::takeWithLast()
{
    Link::Statement last = std::move(waiting.back());
    waiting.pop_back();
    return {take(), std::move(last)};
}

void StatementQueue::clear()
{
    waiting.clear();
    opens = false;
}

} // namespace morvel
