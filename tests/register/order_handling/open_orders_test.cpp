#include "register/order_handling/open_orders.h"

#include "core/records/floor_plans.h"
#include "core/records/order_total.h"
#include "core/records/staff.h"
#include "register/order_entry/whole_order_payment.h"
#include "sending_rig.h"

#include <QSignalSpy>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OpenOrdersAtExit : public EngineTest<SendingRig> {
protected:
    void askToExit()
    {
        dialogs.answer("ja");
        click(screen, "btnPicExit");
        dialogs.takePrompts();
    }

    /// Each as "total|operator|eaten in|table".
    QStringList bills()
    {
        QStringList texts;
        for (const Row& bill : db.rows("SELECT * FROM tbl_bestellungen WHERE (TischText LIKE 'Tische%' OR TischText "
                                       "LIKE 'Außer%') ORDER BY ID"))
            texts << QStringList{formatAmount(bill["Summe"].number()), bill["PersonalID"].text(),
                                 bill["INHAUS"].flag() ? "im Haus" : "außer Haus", bill["TischText"].text()}
                         .join('|');
        return texts;
    }
};
ON_BOTH_ENGINES(OpenOrdersAtExit);

TEST_P(OpenOrdersAtExit, AWaiterCanOnlyGoBackOrLeaveThemOpen)
{
    seatOrder(4, sample::jonas);
    seatOrder(5, sample::lena, "2");
    QSignalSpy exit(screen, &OrderScreen::exitRequested);
    logIn(sample::anna);
    askToExit();
    EXPECT_THAT(rowsOf(screen, "lvOpenOrder"), ElementsAre("1|Tische|4|20,00|Jonas"));
    EXPECT_EQ(LoadOpenOrderList(reg, OrderScope::AllRegisters).size(), 2);
    clickRow(screen, "lvOpenOrder", 0);
    EXPECT_FALSE(isEnabled(screen, "cmdBonSave"));
    EXPECT_FALSE(isEnabled(screen, "cmdAllBonSave"));

    click(screen, "cmdExit");
    EXPECT_THAT(exit, IsEmpty());
    askToExit();
    click(screen, "cmdNext");
    EXPECT_EQ(exit.size(), 1);
    EXPECT_TRUE(findOpenOrder(db, 4));
}

TEST_P(OpenOrdersAtExit, TheAdministratorSettlesThemInCashWithoutReceipts)
{
    const Voucher voucher = sellVoucher(5);
    seatOrder(4, sample::jonas);
    seatOrder(131, sample::lena, "1", OrderKind::TakeAway);
    startAtTable(3, administratorId);
    book(drink("Pils", 4, 2.5));
    book(voucherLine(voucher, 5));
    grantDiscount(10);
    askToExit();
    EXPECT_THAT(columnOf(screen, "lvOpenOrder", 3), ElementsAre("20,00", "20,00", "4,00"));
    EXPECT_FALSE(isEnabled(screen, "cmdBonSave"));

    clickRow(screen, "lvOpenOrder", 2);
    snapshot(screen, "open_orders");
    click(screen, "cmdBonSave");
    EXPECT_FALSE(order.isOpen());
    EXPECT_FALSE(isEnabled(screen, "cmdBonSave"));
    click(screen, "cmdAllBonSave");

    EXPECT_THAT(bills(), ElementsAre("4,00|2|im Haus|Tische, 3", "20,00|4|im Haus|Tische, 4",
                                     "20,00|5|außer Haus|Außer Haus, 1"));
    EXPECT_THAT(rowsOf(screen, "lvOpenOrder"), IsEmpty());
    EXPECT_THAT(allOpenTables(db), IsEmpty());
    EXPECT_THAT(spooler.jobs, IsEmpty());
    expectSoundJournal(db);
}

TEST_P(OpenOrdersAtExit, NeitherAFailedBookingNorTheNextGuestsLoseTheirOrder)
{
    seatOrder(4, sample::jonas);
    logIn(administratorId);
    askToExit();
    failStatementsWith(db, "INSERT INTO tbl_vwaren");
    click(screen, "cmdAllBonSave");
    db.observe({});
    EXPECT_EQ(dialogs.takePrompts().size(), 1);
    EXPECT_THAT(columnOf(screen, "lvOpenOrder", 3), ElementsAre("20,00"));

    payWholeOrder(till, 4, "anderswo");
    seatOrder(4, sample::lena, "2");
    click(screen, "cmdAllBonSave");
    EXPECT_THAT(bills(), IsEmpty());
    EXPECT_TRUE(orderHasLines(db, 4));
    expectSoundJournal(db);
}

TEST_P(OpenOrdersAtExit, AServerListsManyOrdersInAsManyRoundTripsAsOne)
{
    settings.SetINIValue(setting::TischFunktion, "1"); // the places named by their floor plans
    const auto listed = [this](qint64& trips) {
        const Traffic before = db.traffic();
        std::vector<ListedOrder> list = LoadOpenOrderList(reg, OrderScope::AllRegisters, OrderPlaces::Stored);
        trips = (db.traffic() - before).roundTrips;
        return list;
    };
    seatOrder(4, sample::jonas);
    qint64 tripsOfOne = 0;
    ASSERT_EQ(listed(tripsOfOne).size(), 1);

    seatOrder(5, sample::lena, "2");
    seatOrder(131, sample::lena, "1", OrderKind::TakeAway);
    db.execute("UPDATE tbl_tische SET KundenRabatt = 10 WHERE BonNr = 5");
    qint64 trips = 0;
    const std::vector<ListedOrder> list = listed(trips);
    ASSERT_EQ(list.size(), 3);
    for (const ListedOrder& each : list) {
        EXPECT_EQ(each.area, GetEbeneName(db, each.order.level));
        EXPECT_EQ(each.table, GetEbeneDetailName(db, each.order.table));
        EXPECT_EQ(each.total, totalOfOrder(db, each.order.orderNumber).totalCents());
    }
    if (server) {
        EXPECT_EQ(trips, tripsOfOne);
    }
}

TEST_P(OpenOrdersAtExit, APlanRowWithoutANumberNamesNoOrderOfLevelOrTableNought)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    db.execute("INSERT INTO TBL_TISCH_EBENE (E_OID, E_NAME) VALUES (NULL, 'Garten')");
    db.execute("INSERT INTO TBL_EBENE_DETAILS (ED_OID, E_ID, ED_NAME) VALUES (NULL, 0, 'Laube')");
    seatOrder(4, sample::jonas);
    db.execute("UPDATE tbl_tische SET TischNr = 0, EbeneID = 0 WHERE BonNr = 4");
    const std::vector<ListedOrder> list = LoadOpenOrderList(reg, OrderScope::AllRegisters, OrderPlaces::Stored);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].area, GetEbeneName(db, 0));
    EXPECT_EQ(list[0].table, GetEbeneDetailName(db, 0));
}

} // namespace
} // namespace morvel
