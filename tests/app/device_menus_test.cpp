#include "support/app/app_rig.h"

namespace morvel {
namespace {

using DeviceMenus = RigTest<AppRig>;

TEST_F(DeviceMenus, OpenTheDeviceAndLayoutSettingsAndLockThemInTraining)
{
    loadSample();
    login("2222");
    chooseMenu("mnuHardware");
    EXPECT_EQ(textOf(window(), "StatusPanel1"), "Geräte-Einstellungen");
    EXPECT_TRUE(isEnabled(window(), "cmdPrintSettingsSave"));
    snapshot(window(), "office-devices");
    chooseMenu("mnuBonRechnung");
    EXPECT_EQ(textOf(window(), "StatusPanel1"), "Bon-Einstellungen");
    click(window(), "cmdBonSettings");
    snapshot(window(), "office-formulas");
    click(window(), "cmdlBonCancel1");
    EXPECT_TRUE(isShown(window(), "txtBonHeader")) << "the layout screen is back";

    session().blnTrainingMode = true;
    chooseMenu("mnuHardware");
    EXPECT_FALSE(isEnabled(window(), "cmdPrintSettingsSave"));
    chooseMenu("mnuBonRechnung");
    EXPECT_FALSE(isEnabled(window(), "cmdSaveBonFooter"));
    EXPECT_TRUE(dialogs.takePrompts().isEmpty());
}

} // namespace
} // namespace morvel
