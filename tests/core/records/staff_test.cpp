#include "core/records/staff.h"

#include "core/password.h"
#include "support/core/core_rig.h"

namespace morvel {
namespace {

using StaffRecords = EngineTest<CoreRig>;
ON_BOTH_ENGINES(StaffRecords);

TEST(OperatorCodes, OnlyALeadingPrefixWithDigitsAfterItIsStripped)
{
    const std::tuple<const char*, OperatorCode, Id> cases[] = {
        {"1", 182, 2}, {"1", 1818, 18}, {"12", 12840000, 40000}, {"1", 18, 18}, {"1", 2185, 2185}, {"0", 85, 85}};
    for (const auto& [registerId, code, personalId] : cases)
        EXPECT_EQ(StripKassenPrefix(registerId, code), personalId) << code;
    EXPECT_EQ(operatorCode("12", 40000), 12840000);
}

TEST_P(StaffRecords, RightsFromTenOnLiveInColumnsOfOtherNumbers)
{
    const std::pair<const char*, Right> cases[] = {
        {"UserSetting9", Right::Vouchers},    {"tischFree", Right::ServeAllTables},
        {"UserSetting10", Right::VoidAtOnce}, {"UserSetting11", Right::VoidAfterSaldo},
        {"UserSetting12", Right::MoveItems},  {"tischFreeView", Right::ViewAllTables}};
    for (const auto& [column, right] : cases) {
        const Id id = db.insert("tbl_personal", {{column, 1}});
        actAs(int(id));
        EXPECT_EQ(findOperator(db, id)->rights, std::set{right}) << column;
        EXPECT_TRUE(GetUserSetting(services, right));
        EXPECT_FALSE(GetUserSetting(services, Right::Office));
    }
    session.strPersonalID.clear();
    EXPECT_FALSE(GetUserSetting(services, Right::Office));
}

TEST_P(StaffRecords, ClearPasswordsAreHashedByTheFirstLookUpAndStillWork)
{
    const Id waiter = db.insert("tbl_personal", {{"Password", "4711"}});
    const Id deleted = db.insert("tbl_personal", {{"Password", "0815"}, {"aktiv", 0}});

    EXPECT_FALSE(findOperatorByPassword(db, "")) << "operators 1 and 2 have no password yet";
    for (const Id id : {waiter, deleted})
        EXPECT_TRUE(isPasswordHash(db.value("SELECT Password FROM tbl_personal WHERE PersonalID = ?", {id}).text()));
    EXPECT_EQ(findOperatorByPassword(db, "4711").value().id, waiter);
    EXPECT_FALSE(findOperatorByPassword(db, "0815"));
    const QString hash = db.value("SELECT Password FROM tbl_personal WHERE PersonalID = ?", {waiter}).text();
    EXPECT_FALSE(findOperatorByPassword(db, hash));
}

TEST_P(StaffRecords, ATrainingOperatorGrantsRightsInTrainingOnly)
{
    setPassword(db, trainingOperatorId, "1111");
    setPassword(db, insertOperator(services, {.rights = {Right::HappyHour}}), "3333");

    EXPECT_TRUE(CheckUserRightByPass(services, "3333", Right::HappyHour));
    EXPECT_FALSE(CheckUserRightByPass(services, "3333", Right::CancelBill));
    EXPECT_FALSE(CheckUserRightByPass(services, "1111", Right::CancelBill));
    session.blnTrainingMode = true;
    EXPECT_TRUE(CheckUserRightByPass(services, "1111", Right::CancelBill));
}

} // namespace
} // namespace morvel
