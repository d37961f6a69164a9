#include "core/db/schema.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "support/core/core_rig.h"
#include "support/core/test_failures.h"

namespace morvel {
namespace {

using Diagnostics = RigTest<CoreRig>;

TEST_F(Diagnostics, AnUnknownColumnOrTableIsAProgrammingError)
{
    bool read = false;
    db.forEach("SELECT 1 AS known", {}, [&](const Row& found) {
        EXPECT_EQ(found["KNOWN"].integer(), 1);
        EXPECT_THROW(found["unknown"], ProgramError);
        read = true;
    });
    EXPECT_TRUE(read);
    EXPECT_THROW(tableNamed("tbl_nothing"), ProgramError);
}

TEST_F(Diagnostics, AFailingActionAfterACommitIsLoggedAndTheOthersStillRun)
{
    bool laterRan = false;
    const std::vector<std::string> failures = failuresOf([&] {
        Transaction transaction(db);
        db.insert("tbl_config", {{"Setting", "stored"}, {"Value", "1"}});
        db.afterCommit([] { throw Failure("Der Bon konnte nicht gedruckt werden."); });
        db.afterCommit([&] { laterRan = true; });
        transaction.commit();
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("after a commit"), std::string::npos) << failures[0];
    EXPECT_TRUE(laterRan);
    EXPECT_TRUE(db.exists("SELECT 1 FROM tbl_config WHERE Setting = 'stored'"));
}

} // namespace
} // namespace morvel
