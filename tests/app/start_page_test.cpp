#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "support/core/stored_bills.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

using StartPage = RigTest<AppRig>;

TEST_F(StartPage, TheOfficeOpensOnItWithOnePanelPerTabWhenNarrowAndAllWhenWide)
{
    loadSample();
    storeBill(services(), {.lines = {{2, 5.95}, {1, 2.14, 7, "1", 2, 0, 2}}});
    login("2222");
    ASSERT_EQ(currentScreen(), "of_mdiMain");
    ASSERT_TRUE(isShown(window(), "of_frm_Start"));
    EXPECT_THAT(rowsOf(window(), "lvStat1"), IsSupersetOf({"Umsatz brutto:|14,04 EUR", "Brutto zu 7%: |2,14 EUR"}));
    EXPECT_THAT(rowsOf(window(), "lvStat2"), Contains("|Gesamt brutto:|14,04 EUR"));
    EXPECT_TRUE(textOf(window(), "lblIP").startsWith("IP-Adresse: "));
    EXPECT_TRUE(textOf(window(), "lblDateTime").endsWith(". Kalenderwoche"))
        << textOf(window(), "lblDateTime").toStdString();

    app->window().resize(800, 600);
    settle();
    EXPECT_TRUE(isShown(window(), "lvStat1"));
    EXPECT_FALSE(isShown(window(), "MSChart1"));
    click(window(), "cmdStat2");
    EXPECT_TRUE(isShown(window(), "MSChart1"));
    EXPECT_FALSE(isShown(window(), "lvStat1"));
    click(window(), "cmdStat5");
    EXPECT_TRUE(isShown(window(), "lvOpenOrder"));
    snapshot(window(), "start_page_orders");
    click(window(), "cmdStat1");

    app->window().resize(1920, 1080);
    settle();
    for (const char* panel : {"lvStat1", "lvStat2", "MSChart1", "MSChart2", "lvOpenOrder", "MSChart3"})
        EXPECT_TRUE(isShown(window(), panel)) << panel;
    EXPECT_FALSE(isShown(window(), "cmdStat1"));
    snapshot(window(), "start_page");

    // Opened again from the reports menu, it reads the period anew.
    storeBill(services(), {.lines = {{1, 10}}});
    chooseMenu("mnuStart");
    EXPECT_THAT(rowsOf(window(), "lvStat1"), Contains("Umsatz brutto:|24,04 EUR"));
    click(window(), "cmdReload");
    EXPECT_THAT(rowsOf(window(), "lvStat1"), Contains("Umsatz brutto:|24,04 EUR"));
}

} // namespace
} // namespace morvel
