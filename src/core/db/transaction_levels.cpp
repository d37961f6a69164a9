#include "core/db/transaction_levels.h"

#include <algorithm>

namespace morvel {

namespace {

void append(TransactionLevels::Actions& to, const TransactionLevels::Actions& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

TransactionLevels::Level TransactionLevels::leaveCommitted()
{
    Level done = std::move(levels.back());
    levels.pop_back();
    if (!levels.empty()) {
        append(levels.back().afterCommit, done.afterCommit);
        append(levels.back().afterRollback, done.afterRollback);
        done.afterCommit.clear();
        done.afterRollback.clear();
    }
    return done;
}

TransactionLevels::Level TransactionLevels::leaveUndone()
{
    Level undone = std::move(levels.back());
    levels.pop_back();
    return undone;
}

bool TransactionLevels::anySavepoint() const
{
    return std::ranges::any_of(levels, [](const Level& level) { return level.savepoint; });
}

} // namespace morvel
