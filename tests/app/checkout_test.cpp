#include "core/records/open_tables.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "support/fiscal/journal_check.h"

namespace morvel {
namespace {

using testing::IsEmpty;

class CheckoutInTheProgram : public EngineTest<AppRig> {
protected:
    void tap(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            click(window(), key);
    }
};
ON_BOTH_ENGINES(CheckoutInTheProgram);

TEST_P(CheckoutInTheProgram, ATableIsPaidInTwoBillsAndThenFree)
{
    loadSample();
    login("5555");
    tap({"btn(3)", "cmdCat1(1)", "cmdArtikel(1)", "cmdArtikel(2)", "cmdRechnung"});
    snapshot(window(), "checkout_in_program");
    clickRow(window(), "MSFlexDefault", 0);
    tap({"cmdBonPrint", "cmdExit"});
    EXPECT_EQ(rowsOf(window(), "LvWare").size(), 1);

    settings().SetINIValue(setting::LogoffAfterBon, "1");
    tap({"cmdBestellSplitt2", "cmdBBonPrint"});
    EXPECT_EQ(currentScreen(), "Login");
    EXPECT_EQ(spooler.jobs.size(), 2U);
    EXPECT_THAT(allOpenTables(db()), IsEmpty());
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
    expectSoundJournal(db());
}

} // namespace
} // namespace morvel
