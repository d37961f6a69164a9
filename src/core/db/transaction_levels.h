#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

namespace morvel {

/// The open transactions of a connection, outermost first, each with what is to run once the work is stored or
/// undone.
class TransactionLevels {
public:
    using Actions = std::vector<std::function<void()>>;

    struct Level {
        Actions afterCommit;
        Actions afterRollback;
        bool savepoint = false;
        qint64 writesBefore = 0; ///< how many statements had written when it began
    };

    void enter(bool savepoint, qint64 writesBefore) { levels.push_back({{}, {}, savepoint, writesBefore}); }
    /// Ends the innermost; a committed one inside another hands its actions to that one.
    Level leaveCommitted();
    Level leaveUndone();

    bool empty() const { return levels.empty(); }
    std::size_t depth() const { return levels.size(); }
    const Level& innermost() const { return levels.back(); }
    const Level& outermost() const { return levels.front(); }
    /// Whether the failure of a statement must be seen at once, by a caller that catches it.
    bool anySavepoint() const;

    void afterCommit(std::function<void()> action) { levels.back().afterCommit.push_back(std::move(action)); }
    void afterRollback(std::function<void()> action) { levels.back().afterRollback.push_back(std::move(action)); }

private:
    std::vector<Level> levels;
};

} // namespace morvel
