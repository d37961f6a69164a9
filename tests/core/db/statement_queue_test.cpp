#include "core/db/statement_queue.h"

#include <gtest/gtest.h>

namespace morvel {
namespace {

QStringList textsOf(const std::vector<Link::Statement>& statements)
{
    QStringList texts;
    for (const Link::Statement& statement : statements)
        texts << statement.sql;
    return texts;
}

TEST(StatementQueue, TheOpeningStatementsGoFirstAndOnlyOnce)
{
    StatementQueue queue;
    QString seen;
    queue.open({"BEGIN", "SELECT txid_current()"}, [&](const Row& row) { seen = row.at(0).text(); });
    EXPECT_TRUE(queue.onlyOpening());
    queue.add({"INSERT INTO tbl_temp (tpBonID) VALUES (?)", {1}, {}});
    EXPECT_FALSE(queue.onlyOpening());

    auto [before, last] = queue.takeWithLast();
    EXPECT_TRUE(before.opens);
    EXPECT_EQ(textsOf(before.statements), (QStringList{"BEGIN", "SELECT txid_current()"}));
    EXPECT_EQ(last.sql, "INSERT INTO tbl_temp (tpBonID) VALUES (?)");
    before.statements.back().use(Row(std::make_shared<Row::Names>(Row::Names{"id"}), {"42"}));
    EXPECT_EQ(seen, "42");
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.opening());

    queue.add({"UPDATE tbl_temp SET tpBonID = 2", {}, {}});
    const StatementQueue::Taken later = queue.take();
    EXPECT_FALSE(later.opens) << "the transaction is on the server already";
    EXPECT_EQ(textsOf(later.statements), QStringList{"UPDATE tbl_temp SET tpBonID = 2"});
}

TEST(StatementQueue, AGivenUpTransactionLeavesNothingWaiting)
{
    StatementQueue queue;
    queue.open({"BEGIN"}, {});
    queue.add({"DELETE FROM tbl_temp", {}, {}});
    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.opening());
    EXPECT_FALSE(queue.onlyOpening());
    EXPECT_TRUE(queue.take().statements.empty());
}

} // namespace
} // namespace morvel
