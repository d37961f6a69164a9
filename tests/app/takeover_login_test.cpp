#include "backoffice/exchange/takeover.h"
#include "support/app/app_rig.h"
#include "support/core/old_restaurant.h"

namespace morvel {
namespace {

class TakenOverStaff : public EngineTest<AppRig> {};
ON_BOTH_ENGINES(TakenOverStaff);

TEST_P(TakenOverStaff, LogInWithTheirOldPasswords)
{
    loadSample(); // a register set up, that has not traded yet
    for (const TakeoverVariant variant : {TakeoverVariant::Release34, TakeoverVariant::Release35}) {
        SCOPED_TRACE(int(variant));
        const QString path = home.filePath("alt.mdb");
        writeJetDatabase(path, oldRestaurant(variant == TakeoverVariant::Release35));
        takeOverOldDatabase(services(), path, variant);

        login("1111");
        EXPECT_EQ(session().strPersonalID, "182"); // the old first operator is now the master login
        EXPECT_FALSE(session().blnTrainingMode);
        app->showLogin();
        login("3859");
        EXPECT_TRUE(session().blnTrainingMode);
        app->showLogin();
        login("4711"); // shared by two, so taken over as none
        EXPECT_EQ(session().strPersonalID, "");
    }
}

} // namespace
} // namespace morvel
