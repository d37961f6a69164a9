#include "core/records/open_tables.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "support/fiscal/journal_check.h"

namespace morvel {
namespace {

using SendingInTheProgram = RigTest<AppRig>;

TEST_F(SendingInTheProgram, ASentOrderOutlastsTheEndOfTheProgram)
{
    loadSample();
    settings().SetINIValue(setting::DBsave, "1");
    login("5555");
    for (const char* key : {"btn(3)", "cmdCat1(1)", "cmdArtikel(1)", "cmdSaldo"})
        click(window(), key);
    EXPECT_EQ(spooler.jobs.size(), 1U);

    dialogs.answer("ja");
    click(window(), "btnPicExit");
    click(window(), "cmdNext");
    ASSERT_TRUE(isShown(window(), "frmEndMessage"));
    pressKey(window(), Qt::Key_Escape);
    EXPECT_FALSE(finished);

    settings().SetINIValue(setting::DBsave, "0");
    click(window(), "cmdNext");
    EXPECT_TRUE(finished);
    EXPECT_TRUE(findOpenOrder(db(), 3));
    expectSoundJournal(db());
}

} // namespace
} // namespace morvel
