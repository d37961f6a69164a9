#include "core/setting_keys.h"
#include "support/app/app_rig.h"

namespace morvel {
namespace {

using Reports = RigTest<AppRig>;

TEST_F(Reports, EveryEntryOfTheReportsMenuOpensInTheSampleRestaurant)
{
    loadSample();
    settings().SetINIValue(setting::TischFunktion, "1");
    login("2222");
    const char* entries[] = {"mnuZJournal",      "mnuBedienerabr",        "mnuMonat",
                             "mnuVerkArt",       "mnuArtikelbericht",     "mnuKJ",
                             "mnuStornobericht", "mnuTischBericht",       "mnuEbenebericht",
                             "mnuPProtokoll",    "mnuPersonalMonitoring", "mnuWarenbestand"};
    for (const char* entry : entries) {
        chooseMenu(entry);
        EXPECT_THAT(dialogs.takePrompts(), testing::IsEmpty()) << entry;
        snapshot(window(), QString("reports_") + entry);
    }
}

} // namespace
} // namespace morvel
