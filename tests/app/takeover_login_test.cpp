#include "backoffice/exchange/takeover.h"
#include "support/app/app_rig.h"
#include "support/core/old_restaurant.h"

namespace morvel {
namespace {

class TakenOverStaff : public EngineTest<AppRig> {
protected:
    TakenOverStaff() { loadSample(); } // a register set up, that has not traded yet

    QString oldFile(bool laterRelease)
    {
        const QString path = home.filePath("alt.mdb");
        writeJetDatabase(path, oldRestaurant(laterRelease));
        return path;
    }

    /// The old operators' passwords let them in as their new numbers, and the shared one nobody.
    void expectOldOperatorsLogIn()
    {
        login("1111");
        EXPECT_EQ(session().strPersonalID, "182"); // the old first operator is now the master login
        EXPECT_FALSE(session().blnTrainingMode);
        app->showLogin();
        login("3859");
        EXPECT_TRUE(session().blnTrainingMode);
        app->showLogin();
        login("4711");
        EXPECT_EQ(session().strPersonalID, "");
    }
};
ON_BOTH_ENGINES(TakenOverStaff);

TEST_P(TakenOverStaff, OnlyTheMasterLoginOnTheMainDatabaseTakesAFileOverAndIsLoggedOffAfterwards)
{
    db().execute("UPDATE tbl_personal SET Status = 1, UserSetting7 = 1 WHERE PersonalID = 3");
    for (const char* notMaster : {"3333", "1111"}) { // an operator with office rights, a trainee
        login(notMaster);
        app->showOffice();
        EXPECT_THROW(chooseMenu("mnuImportDB"), std::runtime_error) << notMaster;
        app->showLogin();
    }
    dialogs.takePrompts(); // the trainee's greeting

    login("2222");
    chooseMenu("mnuImportDB");
    click(window(), "cmdDBImport2");
    dialogs.answerPath(oldFile(true));
    click(window(), "cmdDBImportsearch");
    click(window(), "cmdDBImportDone");
    EXPECT_THAT(dialogs.takePrompts().join("\n").toStdString(),
                testing::StartsWith("Daten wurden erfolgreich importiert."));
    EXPECT_EQ(currentScreen(), "Login");
    expectOldOperatorsLogIn();
}

TEST_P(TakenOverStaff, OfTheEarlierReleaseLogInWithTheirOldPasswords)
{
    takeOverOldDatabase(services(), oldFile(false), TakeoverVariant::Release34);
    expectOldOperatorsLogIn();
}

} // namespace
} // namespace morvel
