#include "core/setting_keys.h"
#include "support/app/app_rig.h"

namespace morvel {
namespace {

/// What the waiter's taps cost in round trips to the database. A server takes the reads of a tap together.
class TapRoundTrips : public EngineTest<AppRig> {
protected:
    TapRoundTrips() { loadSample(); }

    qint64 tripsOf(const char* key)
    {
        const Traffic before = db().traffic();
        click(window(), key);
        return (db().traffic() - before).roundTrips;
    }

    struct Trips {
        qint64 open = 0;
        qint64 saldo = 0;
        qint64 reopen = 0;
    };

    Trips roundOn(const char* table)
    {
        login("5555");
        Trips trips;
        trips.open = tripsOf(table);
        for (const char* key : {"cmdCat1(1)", "cmdArtikel(1)", "cmdArtikel(2)"})
            click(window(), key);
        trips.saldo = tripsOf("cmdSaldo");
        EXPECT_EQ(spooler.take().size(), 1U) << "the kitchen's slip";
        trips.reopen = tripsOf(table);
        EXPECT_EQ(rowsOf(window(), "LvWare").size(), 2);
        return trips;
    }
};
ON_BOTH_ENGINES(TapRoundTrips);

TEST_P(TapRoundTrips, ATableOpensInTwoAndSaldoTakesThreeOnAFloorPlan)
{
    const Trips trips = roundOn("btn(3)");
    EXPECT_EQ(trips.open, server ? 2 : 4);
    EXPECT_EQ(trips.saldo, server ? 3 : 10);
    EXPECT_EQ(trips.reopen, server ? 2 : 4);
}

TEST_P(TapRoundTrips, ATableOpensInTwoAndSaldoTakesThreeOnTheGrid)
{
    settings().SetINIValue(setting::TischFunktion, "0");
    const Trips trips = roundOn("lblSTische(2)");
    EXPECT_EQ(trips.open, server ? 2 : 5) << "with the table's name";
    EXPECT_EQ(trips.saldo, server ? 3 : 10);
    EXPECT_EQ(trips.reopen, server ? 2 : 5);
}

} // namespace
} // namespace morvel
