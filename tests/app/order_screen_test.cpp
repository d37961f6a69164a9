#include "core/db/config_table.h"
#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"

namespace morvel {
namespace {

using testing::IsEmpty;

class OrderScreenInTheProgram : public RigTest<AppRig> {
protected:
    OrderScreenInTheProgram() { loadSample(); }

    qsizetype leavings() { return services().audit.actions().filter("abmelden Bediener").size(); }
};

TEST_F(OrderScreenInTheProgram, WaitersAndTheOfficeTakeTurns)
{
    login("3333");
    click(window(), "btn(3)");
    click(window(), "btnLogoff");
    EXPECT_EQ(currentScreen(), "Login");

    login("2222");
    chooseMenu("mnuKasse");
    EXPECT_EQ(textOf(window(), "lblBediener"), "Bediener: Admin");
    EXPECT_TRUE(isShown(window(), "btn(3)"));

    click(window(), "btnOffice");
    settings().SetINIValue(setting::TischFunktion, "0");
    chooseMenu("mnuKasse");
    click(window(), "cmdOrderTheke");
    click(window(), "btnOffice");
    EXPECT_THAT(allOpenTables(db()), IsEmpty());
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
}

TEST_F(OrderScreenInTheProgram, TheOperatorsLoginIsShownOnOneLine)
{
    db().update("tbl_personal", {{"Login", "Ad\nmin"}}, "PersonalID = ?", {administratorId});
    login("2222");
    EXPECT_THAT(textOf(window(), "lblBediener").toStdString(), testing::EndsWith("Bediener: Ad min"));
    chooseMenu("mnuKasse");
    EXPECT_EQ(textOf(window(), "lblBediener"), "Bediener: Ad min");
}

TEST_F(OrderScreenInTheProgram, TheOfficeKeysAskTheOfficesRightWhenTapped)
{
    db().execute("UPDATE tbl_personal SET UserSetting7 = 1 WHERE PersonalID = 3");
    login("3333");
    ASSERT_TRUE(isShown(window(), "btnOffice"));
    db().execute("UPDATE tbl_personal SET UserSetting7 = 0 WHERE PersonalID = 3");
    for (const char* key : {"btnOffice", "btnKassenOffice"}) {
        click(window(), key);
        EXPECT_EQ(dialogs.last().prompt, "Dafür fehlt Ihnen die Berechtigung.") << key;
        dialogs.takeMessages();
        EXPECT_EQ(currentScreen(), "frmMain") << key;
    }
}

TEST_F(OrderScreenInTheProgram, LeavingIsRecordedOnlyWhenTheProgramEnds)
{
    settings().SetINIValue(setting::DBsave, "1");
    login("3333");
    dialogs.answer("nein");
    click(window(), "btnPicExit");
    dialogs.answer("ja");
    click(window(), "btnPicExit");
    ASSERT_TRUE(isShown(window(), "frmEndMessage"));
    pressKey(window(), Qt::Key_Escape);
    EXPECT_EQ(leavings(), 0);

    settings().SetINIValue(setting::DBsave, "0");
    dialogs.answer("ja");
    click(window(), "btnPicExit");
    EXPECT_TRUE(finished);
    EXPECT_EQ(leavings(), 1);
}

TEST_F(OrderScreenInTheProgram, RefreshLimitShowsTheRestartWindow)
{
    login("3333");
    session().intRefreshCount = Session::refreshLimit;
    click(window(), "btnPic1");
    EXPECT_EQ(currentScreen(), "frmReloadForm");
}

TEST_F(OrderScreenInTheProgram, TellsOfTrainingAndOfAMissingSerialNumber)
{
    login("1111");
    EXPECT_EQ(dialogs.last().title, "Training...");
    click(window(), "btnLogoff");

    db().execute("UPDATE Stamm_Kassen SET KASSE_SERIENNR = ''");
    dialogs.answer("Abbrechen");
    login("3333");
    EXPECT_EQ(dialogs.last().title, "Seriennummer...");
    EXPECT_TRUE(isShown(window(), "btn(1)"));
}

TEST_F(OrderScreenInTheProgram, VatSwitchIsOfferedUntilItIsAccepted)
{
    start();
    setConfigValue(db(), config_row::version, "3.5.12");
    db().execute("UPDATE tbl_Tax SET Tax = 16 WHERE UST_SCHLUESSEL = 1");
    db().execute("UPDATE tbl_artikel SET ProdTax = 16 WHERE ProdTax = 19");
    const auto reducedRatesLeft = [this] { return db().exists("SELECT 1 FROM tbl_artikel WHERE ProdTax = 16"); };

    dialogs.answer("Abbrechen");
    login("3333");
    EXPECT_TRUE(reducedRatesLeft());

    dialogs.answer("OK");
    app->showOrderScreen();
    EXPECT_FALSE(reducedRatesLeft());
    EXPECT_EQ(dialogs.takePrompts().last(), "Mehrwertsteuer-Umstellung erfolgreich!");
    app->showOrderScreen();
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
}

} // namespace
} // namespace morvel
