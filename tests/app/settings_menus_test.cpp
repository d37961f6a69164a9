#include "core/db/config_table.h"
#include "core/records/register_data.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"

#include <QMenu>

namespace morvel {
namespace {

using testing::ElementsAre;

using SettingsMenus = RigTest<AppRig>;

TEST_F(SettingsMenus, TheSettingsScreensOpenFromTheirMenuAndTheCompanyScreenIsHidden)
{
    const struct {
        const char* entry;
        const char* screen;
        const char* status;
    } screens[] = {
        {"mnuProgrammDarstellung", "of_frmSettProgramm", "Einstellungen|Darstellung"},
        {"mnuFunktion", "of_frmSettFunktion", "Funktion - Einstellungen| "},
        {"mnuSondernzeichen", "of_frmSettSondernzeichen", "Sonderzeichen|"},
        {"mnuKommunikation", "of_frmKommunikation", " Kommunikation|"},
    };
    loadSample();
    login("2222");
    for (const auto& screen : screens) {
        chooseMenu(screen.entry);
        EXPECT_TRUE(window()->findChild<QWidget*>(screen.screen)) << screen.entry;
        EXPECT_EQ(textOf(window(), "StatusPanel1") + "|" + textOf(window(), "StatusPanel2"), screen.status);
        snapshot(window(), screen.entry);
    }
    EXPECT_THROW(chooseMenu("mnuFirmendaten"), std::runtime_error);
    EXPECT_TRUE(dialogs.takePrompts().isEmpty());
}

TEST_F(SettingsMenus, TheProgramSettingsWaitForThisRegistersOpenOrders)
{
    loadSample();
    login("2222");
    db().insert("tbl_tische", {{"BonNr", 7}, {"TischNr", 7}, {"aktive", 1}, {"KassenID", session().strKassenID}});
    chooseMenu("mnuProgrammDarstellung");
    EXPECT_TRUE(isShown(window(), "of_frmOpenOrder")) << "they are offered to be settled first";
    EXPECT_FALSE(window()->findChild<QWidget*>("of_frmSettProgramm"));
}

TEST_F(SettingsMenus, ANewRegisterIsSetUpWithTheMouseAlone)
{
    loadSample();
    db().execute("DELETE FROM Stamm_Kassen");
    db().execute("DELETE FROM Stamm_Orte");
    login("2222");
    chooseMenu("mnuProgrammDarstellung");
    click(window(), "cmdTab2");
    typeCompanyData(window());
    click(window(), "cmdStyleSave");
    click(window(), "cmdTab4");
    type(window(), "txtK_Brand", "Kelvora");
    type(window(), "txtK_Modell", "K1");
    type(window(), "txtK_SN", "4711");
    click(window(), "cmdStyleSave");
    EXPECT_EQ(GetKasseSeriennr(db()), "4711");
    EXPECT_EQ(settings().GetINIValue(setting::firma::Firma), "Zur Post");
    EXPECT_EQ(configValue(db(), "F_NAME"), "Zur Post");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Ihre Daten wurden erfolgreich gespeichert!",
                                                   "Ihre Daten wurden erfolgreich gespeichert!"));
}

TEST_F(SettingsMenus, InTrainingTheyShowEverythingAndSaveNothing)
{
    loadSample();
    login("2222");
    session().blnTrainingMode = true;
    chooseMenu("mnuFunktion");
    EXPECT_TRUE(isShown(window(), "lblNurLesen"));
    EXPECT_FALSE(isEnabled(window(), "cmdAllSettingsSave"));
    EXPECT_FALSE(isEnabled(window(), "cmdKBKorrektur"));
    chooseMenu("mnuProgrammDarstellung");
    click(window(), "cmdTab6");
    EXPECT_FALSE(isEnabled(window(), "cmdTSECheck"));
    click(window(), "cmdTab1");
    EXPECT_FALSE(isEnabled(window(), "cmdStyleSave"));
}

} // namespace
} // namespace morvel
