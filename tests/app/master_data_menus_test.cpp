#include "support/app/app_rig.h"

namespace morvel {
namespace {

using MasterDataMenus = RigTest<AppRig>;

TEST_F(MasterDataMenus, EachEntryOpensItsScreenOnTheSampleRestaurant)
{
    const struct {
        const char* entry;
        const char* list;
        const char* row;
        const char* status;
    } screens[] = {
        {"mnuPersonal", "LvPersonal", "Admin", "Personalverwaltung| "},
        {"mnuZahlungen", "lvZahlung", "EC-Karte", "Einstellungen| Zahlungsmethoden"},
        {"mnuStornogruende", "lvStorno", "Reklamation", "Einstellungen|Stornogründen"},
        {"mnuZutaten", "lvZutaten", "Speck", "Zutaten|Speisen"},
        {"mnuBeilage", "lvBeilage", "Bratkartoffeln", "Beilagen| "},
        {"mnuHappyHour", "TvwBestell", "Cocktails", "Happy-Hour|"},
    };
    loadSample();
    login("2222");
    for (const auto& screen : screens) {
        chooseMenu(screen.entry);
        clickRow(window(), screen.list, screen.row);
        EXPECT_EQ(textOf(window(), "StatusPanel1") + "|" + textOf(window(), "StatusPanel2"), screen.status);
        snapshot(window(), screen.entry);
    }
    EXPECT_TRUE(dialogs.takePrompts().isEmpty());
}

TEST_F(MasterDataMenus, AWaiterAddedInTheOfficeCanLogIn)
{
    loadSample();
    login("2222");
    chooseMenu("mnuPersonal");
    type(window(), "txtPersonalName", "Nora Neu");
    type(window(), "txtPersonalLogin", "Nora");
    type(window(), "txtPersonalPass", "9090");
    click(window(), "cmdPersonalSave");
    const QString number = columnOf(window(), "LvPersonal", 0).last();

    chooseMenu("mnuAbmelden");
    login("9090");
    EXPECT_EQ(session().strPersonalID, "18" + number);
}

} // namespace
} // namespace morvel
