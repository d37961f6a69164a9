#include "core/audit_log.h"
#include "core/db/transaction.h"
#include "core/failure.h"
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
        EXPECT_TRUE(hasRight(services, right));
        EXPECT_FALSE(hasRight(services, Right::Office));
    }
    session.strPersonalID.clear();
    EXPECT_FALSE(hasRight(services, Right::Office));
}

TEST_P(StaffRecords, ClearPasswordsAreHashedByTheFirstLookUpAndStillWork)
{
    const Id waiter = db.insert("tbl_personal", {{"Password", "4711"}});
    const Id deleted = db.insert("tbl_personal", {{"Password", "0815"}, {"aktiv", 0}});

    EXPECT_FALSE(findOperatorByPassword(services, "")) << "operators 1 and 2 have no password yet";
    for (const Id id : {waiter, deleted})
        EXPECT_TRUE(isPasswordHash(db.value("SELECT Password FROM tbl_personal WHERE PersonalID = ?", {id}).text()));
    EXPECT_EQ(findOperatorByPassword(services, "4711").value().id, waiter);
    EXPECT_FALSE(findOperatorByPassword(services, "0815"));
    const QString hash = db.value("SELECT Password FROM tbl_personal WHERE PersonalID = ?", {waiter}).text();
    EXPECT_FALSE(findOperatorByPassword(services, hash));
}

TEST_P(StaffRecords, TheFirstOperatorTakenWithAPasswordIsFoundAndThoseInClearAfterHimAreStillHashed)
{
    // Imported staff may share a password.
    const Id first = db.insert("tbl_personal", {{"Password", "1234"}});
    const Id switchedOff = db.insert("tbl_personal", {{"Password", "1234"}, {"aktiv", 0}});
    const Id second = db.insert("tbl_personal", {{"Password", "1234"}});
    hashPasswordsInClear(services);
    const Id inClear = db.insert("tbl_personal", {{"Password", "0815"}});

    const auto anyone = [](const Operator&) { return true; };
    EXPECT_EQ(firstOperatorWithPassword(services, "1234", anyone).value().id, first);
    EXPECT_TRUE(isPasswordHash(db.value("SELECT Password FROM tbl_personal WHERE PersonalID = ?", {inClear}).text()));
    for (const Id taken : {first, second})
        EXPECT_EQ(firstOperatorWithPassword(
                      services, "1234",
                      [&](const Operator& person) { return person.id == taken || person.id == switchedOff; })
                      .value()
                      .id,
                  taken);
    EXPECT_FALSE(firstOperatorWithPassword(services, "1234", [](const Operator&) { return false; }));
    EXPECT_FALSE(firstOperatorWithPassword(services, "4321", anyone));
    EXPECT_EQ(firstOperatorWithPassword(services, "0815", anyone).value().id, inClear);
}

TEST_P(StaffRecords, AnOperatorSwitchedOffWhileLoggedInHasNoRightLeft)
{
    const Id waiter = insertOperator(services, {.rights = {Right::CancelBill}});
    actAs(int(waiter));
    EXPECT_TRUE(hasRight(services, Right::CancelBill));
    db.execute("UPDATE tbl_personal SET aktiv = 0 WHERE PersonalID = ?", {waiter});
    EXPECT_FALSE(hasRight(services, Right::CancelBill));
    EXPECT_THROW(requireRight(services, Right::CancelBill), Failure);
}

TEST_P(StaffRecords, AnApprovalIsSpentByTheCommitOfOneActionAndSurvivesAFailedOne)
{
    setPassword(services, insertOperator(services, {.rights = {Right::CancelBill}}), "3333");
    actAs(int(insertOperator(services, {})));
    EXPECT_FALSE(approveByPass(services, "0000", Right::CancelBill));
    ASSERT_TRUE(approveByPass(services, "3333", Right::CancelBill));
    const QString approver = session.approval->approver;
    EXPECT_THROW(requireRight(services, Right::Settings), Failure) << "an approval is for its right only";
    {
        const Transaction failed(db);
        requireRight(services, Right::CancelBill);
    }
    EXPECT_TRUE(hasApproval(services, Right::CancelBill));
    Transaction transaction(db);
    requireRight(services, Right::CancelBill);
    WriteAuswertung(services, "Storno");
    WriteAuswertung(services, "Druck");
    transaction.commit();
    EXPECT_THAT(services.audit.actions(),
                testing::IsSupersetOf({"Storno | freigegeben von Bediener " + approver, QString("Druck")}));
    EXPECT_THROW(requireRight(services, Right::CancelBill), Failure);
}

TEST_P(StaffRecords, ATrainingOperatorGrantsRightsInTrainingOnly)
{
    setPassword(services, trainingOperatorId, "1111");
    setPassword(services, insertOperator(services, {.rights = {Right::HappyHour}}), "3333");

    EXPECT_TRUE(CheckUserRightByPass(services, "3333", Right::HappyHour));
    EXPECT_FALSE(CheckUserRightByPass(services, "3333", Right::CancelBill));
    EXPECT_FALSE(CheckUserRightByPass(services, "1111", Right::CancelBill));
    session.blnTrainingMode = true;
    EXPECT_TRUE(CheckUserRightByPass(services, "1111", Right::CancelBill));
}

} // namespace
} // namespace morvel
