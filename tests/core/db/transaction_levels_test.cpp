#include "core/db/transaction_levels.h"

#include <gtest/gtest.h>

namespace morvel {
namespace {

void run(const TransactionLevels::Actions& actions)
{
    for (const auto& action : actions)
        action();
}

TEST(TransactionLevels, AnInnerCommitHandsItsActionsToTheOuterOneAndAnInnerRollbackKeepsItsOwn)
{
    QStringList done;
    TransactionLevels levels;
    levels.enter(false, 0);
    levels.afterCommit([&] { done << "außen"; });
    levels.enter(true, 3);
    EXPECT_TRUE(levels.anySavepoint());
    levels.afterCommit([&] { done << "innen"; });
    levels.afterRollback([&] { done << "innen zurück"; });
    const TransactionLevels::Level inner = levels.leaveCommitted();
    EXPECT_TRUE(inner.afterCommit.empty()) << "they run with the outermost";
    EXPECT_EQ(inner.writesBefore, 3);
    EXPECT_FALSE(levels.anySavepoint());

    levels.enter(false, 5);
    levels.afterCommit([&] { done << "verworfen"; });
    levels.afterRollback([&] { done << "zurück"; });
    run(levels.leaveUndone().afterRollback);
    EXPECT_EQ(done, QStringList{"zurück"});

    ASSERT_EQ(levels.depth(), 1U);
    const TransactionLevels::Level outer = levels.leaveCommitted();
    EXPECT_TRUE(levels.empty());
    run(outer.afterCommit);
    EXPECT_EQ(done, (QStringList{"zurück", "außen", "innen"}));
    EXPECT_EQ(outer.afterRollback.size(), 1U) << "the inner one's, should the outermost be undone";
}

} // namespace
} // namespace morvel
