#include "core/db/training.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "support/core/database_checks.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

namespace morvel {
namespace {

class Logins : public RigTest<AppRig> {
protected:
    Logins() { loadSample(); }
};

TEST_F(Logins, ThePasswordDecidesWhoComesAndWhere)
{
    login("3333");
    EXPECT_EQ(currentScreen(), "frmMain");
    EXPECT_EQ(session().strPersonalID, "183");
    EXPECT_EQ(session().strPersonalPass, "3333");

    app->showLogin();
    EXPECT_EQ(session().strPersonalID + session().strPersonalPass, "");
    typeKeys(window(), "2222\n"); // as a waiter's key types it
    EXPECT_EQ(currentScreen(), "of_mdiMain");
}

TEST_F(Logins, AWrongPasswordOrADeletedOperatorIsTurnedAway)
{
    db().execute("UPDATE tbl_personal SET aktiv = 0 WHERE PersonalID = 4");
    for (const char* pin : {"333", "4444"}) {
        login(pin);
        EXPECT_EQ(textOf(window(), "lblMessage"), "Passwort ist falsch!");
        EXPECT_EQ(textOf(window(), "txtPass"), "");
        EXPECT_EQ(markOf(findControl(window(), "txtPass")), colours::wrongValue);
        EXPECT_EQ(session().strPersonalID, "");
    }
    snapshot(window(), "login");
}

TEST_F(Logins, ATraineeWorksOnTheTrainingDatabaseUntilLogOff)
{
    login("1111");
    EXPECT_TRUE(session().blnTrainingMode);
    EXPECT_TRUE(isShown(window(), "lblTraining"));
    snapshot(window(), "training");
    EXPECT_EQ(db().source().name, trainingSource(services()).name);
    db().execute("DELETE FROM tbl_artikel");
    app->showOffice();
    EXPECT_THROW(chooseMenu("mnuDatenbank"), std::runtime_error);

    chooseMenu("mnuAbmelden");
    EXPECT_FALSE(session().blnTrainingMode);
    EXPECT_TRUE(db().exists("SELECT 1 FROM tbl_artikel"));
}

TEST_F(Logins, ADatabaseFailureAdmitsNobodyAndTheNextAttemptWorks)
{
    start();
    failStatementsWith(db(), "tbl_personal");
    login("2222");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(session().strPersonalID, "");
    db().observe({});
    login("2222");
    EXPECT_EQ(currentScreen(), "of_mdiMain");
}

TEST_F(Logins, SingleOperatorModeAdmitsOnlyTheAdministratorAndOpensTheRegister)
{
    settings().SetINIValue(setting::Operationstatus, "1");
    login("3333");
    EXPECT_EQ(currentScreen(), "Login");
    login("2222");
    EXPECT_EQ(currentScreen(), "frmMain");

    settings().SetINIValue(setting::Operationlogin, "0");
    app->start();
    EXPECT_EQ(currentScreen(), "frmMain");
    EXPECT_EQ(session().strPersonalID, "182");
    EXPECT_EQ(session().strPersonalPass, "");
}

TEST_F(Logins, OnlyTheRightToTheOfficeOpensItAtTheLoginAndAnAdministratorSwitchedOffIsNobody)
{
    db().execute("UPDATE tbl_personal SET Status = 1, UserSetting7 = 0 WHERE PersonalID = 3");
    login("3333");
    EXPECT_EQ(currentScreen(), "frmMain");

    settings().SetINIValues({{setting::Operationstatus, "1"}, {setting::Operationlogin, "0"}});
    db().execute("UPDATE tbl_personal SET aktiv = 0 WHERE PersonalID = 2");
    dialogs.expectError();
    app->start();
    EXPECT_EQ(session().strPersonalID, "");
    EXPECT_EQ(currentScreen(), "Login");
}

TEST_F(Logins, TwentyWrongPinsInARowAreSlowedDownAndEachLeavesAnAuditRow)
{
    start();
    const auto tries = [&] { return services().audit.actions().filter("Anmeldung abgelehnt").size(); };
    for (int attempt = 0; attempt < 20; ++attempt)
        login("9999");
    EXPECT_EQ(tries(), 3) << "from the third on, the next try waits";
    EXPECT_EQ(textOf(window(), "lblMessage"), "Bitte warten Sie noch 1 Sekunde.");
    qsizetype taken = 3;
    for (const int wait : {1, 2, 4, 8, 16, 30, 30}) {
        clock.advance(std::chrono::seconds(wait - 1));
        login("9999");
        EXPECT_EQ(tries(), taken) << wait;
        clock.advance(std::chrono::seconds(1));
        EXPECT_EQ(textOf(window(), "lblMessage"), "") << "the count-down has run out";
        login("9999");
        EXPECT_EQ(tries(), ++taken) << wait;
    }
    EXPECT_EQ(textOf(window(), "lblMessage"), "Bitte warten Sie noch 30 Sekunden.");
    EXPECT_THAT(services().audit.actions().filter("9999"), testing::IsEmpty());

    clock.advance(std::chrono::seconds(30));
    login("3333");
    EXPECT_EQ(currentScreen(), "frmMain");
    app->showLogin();
    for (int attempt = 0; attempt < 3; ++attempt)
        login("9999");
    EXPECT_EQ(tries(), taken + 3) << "a success starts the count again";
}

TEST_F(Logins, ARestartGivesNoFreshTries)
{
    start();
    const auto tries = [&] { return services().audit.actions().filter("Anmeldung abgelehnt").size(); };
    for (int attempt = 0; attempt < 3; ++attempt)
        login("9999");
    restart();
    login("9999");
    EXPECT_EQ(textOf(window(), "lblMessage"), "Bitte warten Sie noch 1 Sekunde.");
    EXPECT_EQ(tries(), 3);

    clock.advance(std::chrono::seconds(1));
    login("9999");
    restart();
    login("3333");
    EXPECT_EQ(tries(), 4);
    EXPECT_EQ(textOf(window(), "lblMessage"), "Bitte warten Sie noch 2 Sekunden.") << "the count went on";

    clock.advance(std::chrono::seconds(2));
    login("3333");
    EXPECT_EQ(currentScreen(), "frmMain");
    restart();
    for (int attempt = 0; attempt < 3; ++attempt)
        login("9999");
    EXPECT_EQ(tries(), 7) << "the success started the count again";
}

TEST_F(Logins, TheWaiterLockModeIsSettledAtTheLogin)
{
    const struct {
        const char* lock;
        const char* key;
        WaiterLockMode mode;
    } cases[] = {{"1", "pass", WaiterLockMode::LoginPassword},
                 {"1", "out", WaiterLockMode::FixedKey},
                 {"0", "pass", WaiterLockMode::Off}};
    for (const auto& [lock, key, mode] : cases) {
        settings().SetINIValues({{setting::KS, lock}, {setting::KSOUT, key}});
        login("2222");
        EXPECT_EQ(session().intKellnerSchlossMode, mode) << lock << key;
        chooseMenu("mnuAbmelden");
    }
}

TEST_F(Logins, AtTheRefreshLimitTheRestartWindowTakesItsPlace)
{
    login("2222");
    session().intRefreshCount = Session::refreshLimit;
    chooseMenu("mnuAbmelden");
    EXPECT_EQ(currentScreen(), "frmReloadForm");
    snapshot(window(), "restart");
    click(window(), "cmdOK");
    EXPECT_TRUE(finished);
    EXPECT_EQ(session().intRefreshCount, 0);
}

} // namespace
} // namespace morvel
